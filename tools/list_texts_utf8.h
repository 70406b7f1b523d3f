// The curve list's texts of an edition in UTF-8, for the build's native tools that write them
// into files and pictures for people (the Japanese edition keeps them in Shift-JIS).
#pragma once

#include <string>

#include "editions/editions.h"

// The list text of entry `index` (0 to kCurveTypeCount - 1) of `edition`, in UTF-8. Empty when
// the index is outside the list or the text does not convert.
std::string ListTextUtf8(Edition edition, int index);
