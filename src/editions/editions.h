// The two language editions: what the Japanese and the English plug-in differ in, as one table per
// edition, and the constants both share.
//
// The editions' texts, constants and binding lists live in this folder; the rest of the code reads
// them and never spells an edition's value itself. Two differences are code and stay beside the
// code they change: each edition's formulas and their rounding (src/duredu/curve_formulas.h) and
// the version resource's language (src/plugin/version.rc). Texts the code hands out are 8-bit,
// null-terminated and static: ASCII in English, Shift-JIS (code page 932) in Japanese. Beside
// this header:
//   src/editions/facts.txt             the facts that the scripts and CMake read too: the curve
//                                  families, the dialog's first field texts and its template's
//                                  texts, which the build writes into src/editions/facts.h;
//   src/editions/curve_families.h      the CurveType values and their count, which the tables
//   follow; src/editions/dialog_texts.h        the dialog template's texts of the build's edition;
//   src/editions/host_function_list.h  the host function names each edition binds;
//   src/editions/release_texts.h       the authorship notice, product name and file descriptions;
//   src/editions/formula_texts.h       each edition's formulas r(θ), written out for the release
//   texts; src/editions/build_edition.h       for code built for one edition
//   (PELMORA_EDITION_JAPANESE or
//                                  PELMORA_EDITION_ENGLISH): kBuildEdition, kBuildEditionTable
//                                  and the resource scripts' pick; it stops a build without one.
#pragma once

#include <cstdint>

#include "editions/curve_families.h"

enum class Edition : int32_t { Japanese = 0, English = 1 };

struct EditionTable {
  Edition edition;
  uint32_t leastHostVersion;  // MQCheckVersion accepts this host version and newer ones
  uint32_t interfaceVersion;  // and answers with this one
  const char* plugInName;     // name, separator and authorship notice
  const char* menuText;       // the one Create-menu entry
  const char* listTexts[kCurveTypeCount];  // the curve list, in CurveType order
  int hostFunctionCount;                   // names of the binding list in this edition
};

extern const EditionTable kJapaneseEdition;
extern const EditionTable kEnglishEdition;

// Whether `table` gives a list text to every family: one left out is null. Each edition's file
// asserts it of its table, so that a family added to the list cannot go without its text.
constexpr bool ListsEveryFamily(const EditionTable& table) {
  for (const char* text : table.listTexts) {
    if (text == nullptr) return false;
  }
  return true;
}

// The identifier pair that tells this plug-in apart in the host; the same in both editions.
constexpr uint32_t kPlugInProductId = 0x50454C4Du;  // "PELM"
constexpr uint32_t kPlugInId = 0x4F524131u;         // "ORA1"

// The plug-in's kind for the host: a create plug-in.
constexpr int32_t kPlugInType = 3;
