// The curve families, in the order of the dialog's list: the CurveType values and their count,
// from the one list of them, the FAMILY lines of src/editions/facts.txt, which the build writes
// into the X-list PELMORA_CURVE_FAMILIES(X) of src/editions/facts.h. Every table with a row a
// family is sized by that count.
#pragma once

#include <cstdint>

#include "editions/facts.h"

// The families numbered from 0 in list order. The enumerators are scoped by the namespace
// (CurveType::Lituus) and are plain 32-bit values, as the parameter block's curveType field holds
// them beside -1 for no selection.
namespace CurveType {
#define PELMORA_CURVE_TYPE_VALUE(name) name,
enum Value : int32_t { PELMORA_CURVE_FAMILIES(PELMORA_CURVE_TYPE_VALUE) };
#undef PELMORA_CURVE_TYPE_VALUE
}  // namespace CurveType

#define PELMORA_COUNT_CURVE_TYPE(name) +1
constexpr int kCurveTypeCount = 0 PELMORA_CURVE_FAMILIES(PELMORA_COUNT_CURVE_TYPE);
#undef PELMORA_COUNT_CURVE_TYPE
