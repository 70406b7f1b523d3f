// The English edition's table: its host interface, its ASCII name, menu text and curve list.
#include "editions/editions.h"
#include "editions/host_function_list.h"
#include "editions/release_texts.h"

constexpr EditionTable kEnglishEdition = {
    Edition::English,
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
static_assert(ListsEveryFamily(kEnglishEdition), "a family of the list has no text");
