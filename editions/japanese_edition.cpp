// The Japanese edition's table: its host interface, its Shift-JIS name, menu text and curve list.
#include "editions/editions.h"
#include "editions/host_function_list.h"
#include "editions/release_texts.h"

// The Shift-JIS bytes stand beside the texts they spell, one text a line.
// clang-format off
const EditionTable kJapaneseEdition = {
    Edition::Japanese,
    0x2400,
    0x240,
    // "Torvane ver.2.10", four ideographic spaces (0x81 0x40 each), the authorship notice.
    "Torvane ver.2.10\x81\x40\x81\x40\x81\x40\x81\x40" PELMORA_AUTHORSHIP,
    "\x89\x51\x8A\xAA\x82\xAB",  // 渦巻き
    {
        "\x83\x41\x83\x8B\x83\x4C\x83\x81\x83\x66\x83\x58\x97\x86\x90\xF9",  // アルキメデス螺旋
        "\x95\xFA\x95\xA8\x97\x86\x90\xF9",                                  // 放物螺旋
        "\x91\x6F\x8B\xC8\x97\x86\x90\xF9",                                  // 双曲螺旋
        "\x83\x8A\x83\x60\x83\x85\x81\x5B\x83\x58",                          // リチュース
        "\x91\xCE\x90\x94\x97\x86\x90\xF9",                                  // 対数螺旋
        // オリジナル1 to オリジナル8: the digit is a single ASCII byte.
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "1",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "2",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "3",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "4",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "5",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "6",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "7",
        "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B" "8",
    },
    kJapaneseHostFunctionCount,
};
// clang-format on
