// The texts of dialog template 101 in both editions, and the default texts of its six fields.
//
// Read by the resource script as well as by C++: the template texts are plain macros of UTF-8
// string literals (the script is compiled with code page 65001 and stores them as UTF-16), and
// PELMORA_EDITION_JAPANESE or PELMORA_EDITION_ENGLISH picks the PELMORA_DIALOG_* set of the build.
// Texts that both editions share are spelled once.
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

#if defined(PELMORA_EDITION_JAPANESE)
#define PELMORA_DIALOG_CAPTION PELMORA_JAPANESE_DIALOG_CAPTION
#define PELMORA_DIALOG_CANCEL_TEXT PELMORA_JAPANESE_DIALOG_CANCEL_TEXT
#define PELMORA_DIALOG_TURNS_LABEL PELMORA_JAPANESE_DIALOG_TURNS_LABEL
#define PELMORA_DIALOG_DIVISIONS_LABEL PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL
#define PELMORA_DIALOG_PARAMETER_GROUP PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP
#define PELMORA_DIALOG_TYPE_GROUP PELMORA_JAPANESE_DIALOG_TYPE_GROUP
#elif defined(PELMORA_EDITION_ENGLISH)
#define PELMORA_DIALOG_CAPTION PELMORA_ENGLISH_DIALOG_CAPTION
#define PELMORA_DIALOG_CANCEL_TEXT PELMORA_ENGLISH_DIALOG_CANCEL_TEXT
#define PELMORA_DIALOG_TURNS_LABEL PELMORA_ENGLISH_DIALOG_TURNS_LABEL
#define PELMORA_DIALOG_DIVISIONS_LABEL PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL
#define PELMORA_DIALOG_PARAMETER_GROUP PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP
#define PELMORA_DIALOG_TYPE_GROUP PELMORA_ENGLISH_DIALOG_TYPE_GROUP
#endif

#if !defined(RC_INVOKED)
// The texts every opening of the dialog puts into its six fields, the same in both editions,
// 8-bit ASCII.
struct DefaultFieldTexts {
  const char* a;
  const char* b;
  const char* c;
  const char* rise;
  const char* turns;
  const char* divisions;
};

constexpr DefaultFieldTexts kDefaultFieldTexts = {"1.50", "1.20", "1.20", "0.00", "4", "16"};
#endif
