// The Japanese edition's table: its host interface, its Shift-JIS name, menu text and curve list.
// The texts are written here in UTF-8 and the compiler stores them as Shift-JIS (code page 932):
// src/editions/CMakeLists.txt compiles this file with -fexec-charset=CP932.
#include "editions/editions.h"
#include "editions/host_function_list.h"
#include "editions/release_texts.h"

// A compiler that kept the texts in UTF-8 stops here: "渦" is 0x89 0x51 in Shift-JIS. clang
// converts to no charset but UTF-8; clang-tidy (rig/scripts/static-checks.sh) reads this file with
// its texts in UTF-8, and only GCC builds it.
#if !defined(__clang__)
static_assert(sizeof("渦") == 3 && "渦"[0] == '\x89' && "渦"[1] == '\x51',
              "the Japanese texts must be compiled to Shift-JIS (-fexec-charset=CP932)");
#endif

constexpr EditionTable kJapaneseEdition = {
    Edition::Japanese,
    0x2400,
    0x240,
    // Four ideographic spaces (0x81 0x40 each) between the name and the authorship notice.
    "Torvane ver.2.10\u3000\u3000\u3000\u3000" PELMORA_AUTHORSHIP,
    "渦巻き",
    {
        "アルキメデス螺旋",
        "放物螺旋",
        "双曲螺旋",
        "リチュース",
        "対数螺旋",
        // The digit of each is a single ASCII byte.
        "オリジナル1",
        "オリジナル2",
        "オリジナル3",
        "オリジナル4",
        "オリジナル5",
        "オリジナル6",
        "オリジナル7",
        "オリジナル8",
    },
    kJapaneseHostFunctionCount,
};
static_assert(ListsEveryFamily(kJapaneseEdition), "a family of the list has no text");
