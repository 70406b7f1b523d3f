// The curve families, in the order of the dialog's list: the one list of them. The CurveType
// values, their count and names follow from it, and every table with a row a family is sized by
// that count; tools/main.sh, tools/gallery.sh and tests/CMakeLists.txt count the lines "  X(Name)"
// below, so each family stands on a line of its own.
#pragma once

#include <cstdint>

// clang-format off
#define PELMORA_CURVE_FAMILIES(X) \
  X(Archimedean)                  \
  X(Parabolic)                    \
  X(Hyperbolic)                   \
  X(Lituus)                       \
  X(Logarithmic)                  \
  X(Special1)                     \
  X(Special2)                     \
  X(Special3)                     \
  X(Special4)                     \
  X(Special5)                     \
  X(Special6)                     \
  X(Special7)                     \
  X(Special8)
// clang-format on

// The families numbered from 0 in list order. The enumerators are scoped by the namespace
// (CurveType::Lituus) and are plain 32-bit values, as the parameter block's curveType field holds
// them beside -1 for no selection.
namespace CurveType {
#define PELMORA_CURVE_TYPE_VALUE(name) name,
enum Value : int32_t { PELMORA_CURVE_FAMILIES(PELMORA_CURVE_TYPE_VALUE) };
#undef PELMORA_CURVE_TYPE_VALUE
}  // namespace CurveType

// The families' names as the code spells them, in list order, for reports such as the
// benchmark's rows; the texts a user sees are the edition tables' list texts.
#define PELMORA_CURVE_TYPE_NAME(name) #name,
inline constexpr const char* kCurveTypeNames[] = {PELMORA_CURVE_FAMILIES(PELMORA_CURVE_TYPE_NAME)};
#undef PELMORA_CURVE_TYPE_NAME

constexpr int kCurveTypeCount = sizeof kCurveTypeNames / sizeof kCurveTypeNames[0];
