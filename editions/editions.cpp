// The edition tables: every value and text in which the Japanese and the English plug-in differ.
#include "editions/editions.h"
#include "editions/release_texts.h"

namespace {

// Counts the binding list's names that an edition binds; EnglishOnly names only count in English.
#define PELMORA_COUNT_JAPANESE(name, editions, use) +static_cast<int>(kJapaneseBinds##editions)
#define PELMORA_COUNT_ALL(name, editions, use) +1
constexpr int kJapaneseHostFunctionCount = 0 PELMORA_HOST_FUNCTION_LIST(PELMORA_COUNT_JAPANESE);
constexpr int kEnglishHostFunctionCount = 0 PELMORA_HOST_FUNCTION_LIST(PELMORA_COUNT_ALL);
#undef PELMORA_COUNT_JAPANESE
#undef PELMORA_COUNT_ALL
static_assert(kJapaneseHostFunctionCount == 140, "the Japanese host interface has 140 functions");
static_assert(kEnglishHostFunctionCount == 169, "the English host interface has 169 functions");

}  // namespace

// The Shift-JIS bytes stand beside the texts they spell, one text a line.
// clang-format off
const EditionTable kJapaneseEdition = {
    Japanese,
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

const EditionTable kEnglishEdition = {
    English,
    0x3101,
    0x311,
    "Duredu ver.2.10 (en 1.1)    " PELMORA_AUTHORSHIP,
    "Duredu",
    {
        "Archimedean Duredu",
        "Parabolic Duredu",
        "Hyperbolic Duredu",
        "Lituus",
        "Logarithmic Duredu",
        "Special 1",
        "Special 2",
        "Special 3",
        "Special 4",
        "Special 5",
        "Special 6",
        "Special 7",
        "Special 8",
    },
    kEnglishHostFunctionCount,
};

const EditionTable& EditionTableOf(Edition edition) {
  return edition == Japanese ? kJapaneseEdition : kEnglishEdition;
}
