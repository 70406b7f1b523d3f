// The parameter dialog's six fields in one table, portable: each field's edit control, its member
// of DureduParams, whether its text reads as a decimal or a whole number, and the first text that
// every opening puts into it. The dialog's opening and its OK, the stand-in host and the tests
// take the fields, their order and their first texts from here.
#pragma once

#include <cstdint>
#include <iterator>

#include "dialog/dialog_resources.h"
#include "duredu/duredu.h"
#include "editions/facts.h"

// How a field's text becomes its number (src/dialog/decimal_text.h): Decimal by ReadDecimalFloat
// into a float member, Whole by ReadDecimalInteger into an int32_t member.
enum class FieldNumber { Decimal, Whole };

struct ParameterField {
  const char* name;  // the member's name, by which the stand-in host's actions name the field
  int control;       // the edit control
  FieldNumber number;
  float DureduParams::*decimal;  // a Decimal field's member; null for a Whole one
  int32_t DureduParams::*whole;  // a Whole field's member; null for a Decimal one
  const char* firstText;         // 8-bit ASCII, the same in both editions (src/editions/facts.txt)
};

constexpr ParameterField DecimalField(const char* name, int control, float DureduParams::*member,
                                      const char* firstText) {
  return {name, control, FieldNumber::Decimal, member, nullptr, firstText};
}

constexpr ParameterField WholeField(const char* name, int control, int32_t DureduParams::*member,
                                    const char* firstText) {
  return {name, control, FieldNumber::Whole, nullptr, member, firstText};
}

// The bytes of a field's text that OK reads, its first ones: the rest of a longer text is not
// read.
constexpr int kFieldTextBytes = 63;

// In the order an opening fills the fields and OK reads them.
inline constexpr ParameterField kParameterFields[] = {
    DecimalField("a", kFieldA, &DureduParams::a, PELMORA_FIRST_A),
    DecimalField("b", kFieldB, &DureduParams::b, PELMORA_FIRST_B),
    DecimalField("c", kFieldC, &DureduParams::c, PELMORA_FIRST_C),
    DecimalField("rise", kFieldRise, &DureduParams::rise, PELMORA_FIRST_RISE),
    WholeField("turns", kFieldTurns, &DureduParams::turns, PELMORA_FIRST_TURNS),
    WholeField("divisions", kFieldDivisions, &DureduParams::divisions, PELMORA_FIRST_DIVISIONS),
};

constexpr int kParameterFieldCount = static_cast<int>(std::size(kParameterFields));
static_assert(kParameterFieldCount == 6,
              "the dialog has six fields: a, b, c, rise, turns, divisions");

// Whether no two fields share a control or a member.
constexpr bool EachFieldHasItsOwn() {
  for (int i = 0; i < kParameterFieldCount; ++i) {
    for (int j = i + 1; j < kParameterFieldCount; ++j) {
      const ParameterField& one = kParameterFields[i];
      const ParameterField& other = kParameterFields[j];
      if (one.control == other.control) return false;
      if (one.decimal != nullptr && one.decimal == other.decimal) return false;
      if (one.whole != nullptr && one.whole == other.whole) return false;
    }
  }
  return true;
}
static_assert(EachFieldHasItsOwn(), "two fields share a control or a member");

// Converts `text` by the rule of `field` and stores the number into the field's member of
// `params`, the other members left as they were.
void StoreFieldText(const ParameterField& field, const char* text, DureduParams* params);
