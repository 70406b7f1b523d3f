// The decimal text rules of the parameter dialog's fields: portable, free of locale and window
// code, so that both targets convert alike and the rules are tested natively too.
#pragma once

#include <cstdint>

// The decimal-text-to-float rule of the a, b, c and rise fields: leading ASCII white space
// skipped, then the longest prefix of the form [+-] digits [. digits] [(e|E) [+-] digits] (at
// least one digit before or after the point; the full stop is the point whatever the locale),
// converted to the nearest double and then the nearest float. Text that does not begin with a
// number gives 0; a number beyond the float range gives an infinity of its sign.
float ReadDecimalFloat(const char* text);

// The decimal-text-to-integer rule of the turns and divisions fields: leading ASCII white space
// skipped, an optional sign and the longest run of digits after it. Without a digit the result
// is 0; a number beyond the signed 32-bit range gives the nearer 32-bit bound.
int32_t ReadDecimalInteger(const char* text);
