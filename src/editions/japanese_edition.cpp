// The Japanese edition's table: its host interface, its Shift-JIS name, menu text and curve list.
// The texts are the JAPANESE_ facts of src/editions/facts.txt, which the build writes in
// Shift-JIS (code page 932) as byte escapes into shift_jis_texts.h (src/editions/CMakeLists.txt).
#include "editions/editions.h"
#include "editions/host_function_list.h"
#include "editions/release_texts.h"
#include "shift_jis_texts.h"

constexpr EditionTable kJapaneseEdition = {
    Edition::Japanese,
    0x2400,
    0x240,
    PELMORA_JAPANESE_PLUGIN_NAME_SHIFT_JIS PELMORA_AUTHORSHIP,
    PELMORA_JAPANESE_MENU_TEXT_SHIFT_JIS,
    {
        PELMORA_JAPANESE_LIST_ARCHIMEDEAN_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_PARABOLIC_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_HYPERBOLIC_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_LITUUS_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_LOGARITHMIC_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL1_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL2_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL3_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL4_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL5_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL6_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL7_SHIFT_JIS,
        PELMORA_JAPANESE_LIST_SPECIAL8_SHIFT_JIS,
    },
    kJapaneseHostFunctionCount,
};
static_assert(ListsEveryFamily(kJapaneseEdition), "a family of the list has no text");
