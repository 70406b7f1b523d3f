// The curve list's and the edition tables' texts in UTF-8, for the build's native tools that write
// them into files and pictures for people (the Japanese edition keeps them in Shift-JIS).
#pragma once

#include <string>

#include "editions/editions.h"

// An 8-bit text of `edition` (ASCII, or Shift-JIS in the Japanese edition) in UTF-8. Empty when
// it does not convert.
std::string EditionTextUtf8(Edition edition, const char* text);

// The list text of entry `index` (0 to kCurveTypeCount - 1) of `edition`, in UTF-8. Empty when
// the index is outside the list or the text does not convert.
std::string ListTextUtf8(Edition edition, int index);
