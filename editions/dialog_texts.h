// The parameter dialog's texts per edition, as macros of UTF-8 string literals: the resource
// script reads them (it is compiled with code page 65001 and stores them as UTF-16), and the
// build's edition (editions/build_edition.h) picks the PELMORA_DIALOG_* set of a build.
// Only preprocessor directives stand here, so that the resource compiler can read the file.
#pragma once

// The face of the dialog's font: full-width "ＭＳ", one half-width space, then katakana.
#define PELMORA_DIALOG_FONT_FACE "ＭＳ Ｐゴシック"

#define PELMORA_DIALOG_OK_TEXT "OK"
#define PELMORA_DIALOG_A_LABEL "a"
#define PELMORA_DIALOG_B_LABEL "b"
#define PELMORA_DIALOG_C_LABEL "c"
#define PELMORA_DIALOG_RISE_LABEL "y="
#define PELMORA_DIALOG_THETA_LABEL "θ"  // the Greek small letter theta

#define PELMORA_ENGLISH_DIALOG_CAPTION "Duredu"
#define PELMORA_ENGLISH_DIALOG_CANCEL_TEXT "Cancel"
#define PELMORA_ENGLISH_DIALOG_TURNS_LABEL "Turns"
#define PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL "Division"
#define PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP "Parameter"
#define PELMORA_ENGLISH_DIALOG_TYPE_GROUP "Type"

#define PELMORA_JAPANESE_DIALOG_CAPTION "Torvane"
#define PELMORA_JAPANESE_DIALOG_CANCEL_TEXT "ｷｬﾝｾﾙ"  // half-width katakana
#define PELMORA_JAPANESE_DIALOG_TURNS_LABEL "回転数"
#define PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL "分割数"
#define PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP "数式"
#define PELMORA_JAPANESE_DIALOG_TYPE_GROUP "種類"

// The set of the build's edition, which expands only where editions/build_edition.h is included.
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
