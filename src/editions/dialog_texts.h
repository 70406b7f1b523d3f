// The parameter dialog's texts of the build's edition, for the resource script (which is compiled
// with code page 65001 and stores them as UTF-16) and the code built for one edition: each
// PELMORA_DIALOG_* text that the editions differ in picks the build's edition's
// (src/editions/build_edition.h). The texts themselves, UTF-8 string literals, are the facts
// PELMORA_DIALOG_*, PELMORA_ENGLISH_DIALOG_* and PELMORA_JAPANESE_DIALOG_* of
// src/editions/facts.txt, which the build writes into src/editions/facts.h. Only preprocessor
// directives stand here, so that the resource compiler can read the file.
#pragma once

#include "editions/facts.h"

// The set of the build's edition, which expands only where src/editions/build_edition.h is
// included.
#define PELMORA_DIALOG_CAPTION \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_CAPTION, PELMORA_ENGLISH_DIALOG_CAPTION)
#define PELMORA_DIALOG_CANCEL_TEXT \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_CANCEL_TEXT, PELMORA_ENGLISH_DIALOG_CANCEL_TEXT)
#define PELMORA_DIALOG_TURNS_LABEL \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_TURNS_LABEL, PELMORA_ENGLISH_DIALOG_TURNS_LABEL)
#define PELMORA_DIALOG_DIVISIONS_LABEL                              \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL, \
                           PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL)
#define PELMORA_DIALOG_PARAMETER_GROUP                              \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP, \
                           PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP)
#define PELMORA_DIALOG_TYPE_GROUP \
  PELMORA_OF_BUILD_EDITION(PELMORA_JAPANESE_DIALOG_TYPE_GROUP, PELMORA_ENGLISH_DIALOG_TYPE_GROUP)
