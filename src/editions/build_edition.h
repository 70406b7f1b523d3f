// The edition a library is built for, picked by the build's definition PELMORA_EDITION_JAPANESE
// or PELMORA_EDITION_ENGLISH: PELMORA_OF_BUILD_EDITION, by which the resource scripts take the
// edition's texts and language, and in C++ the edition and its table. Only the code built for one
// edition includes it (the dialog's procedure and template, the exports, the version resource, the
// dialog's tests); the code that serves both editions reads src/editions/editions.h and names the
// edition it means. A build that defines no edition stops at the first file that includes this
// one, with the #error's message. The resource compiler reads the macro only.
#pragma once

// PELMORA_OF_BUILD_EDITION(japanese, english): the one of the two that belongs to the build's
// edition. Without an edition the build fails here; the English pick after the #error only keeps
// its message the one error.
#if defined(PELMORA_EDITION_JAPANESE)
#define PELMORA_OF_BUILD_EDITION(japanese, english) japanese
#elif defined(PELMORA_EDITION_ENGLISH)
#define PELMORA_OF_BUILD_EDITION(japanese, english) english
#else
#error "no edition: define PELMORA_EDITION_JAPANESE or PELMORA_EDITION_ENGLISH"
#define PELMORA_OF_BUILD_EDITION(japanese, english) english
#endif

#ifndef RC_INVOKED
#include "editions/editions.h"

// The build's edition and its table: a library that reads them links that edition's table and
// texts only.
constexpr Edition kBuildEdition = PELMORA_OF_BUILD_EDITION(Edition::Japanese, Edition::English);
inline constexpr const EditionTable& kBuildEditionTable =
    PELMORA_OF_BUILD_EDITION(kJapaneseEdition, kEnglishEdition);
#endif
