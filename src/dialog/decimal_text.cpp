// The decimal text rules of the dialog's fields: the number's extent scanned here and its digits
// converted by fast_float, so that the full stop is the decimal point whatever C locale the host
// has set, and so that both targets round alike.
#include <cfloat>
#include <cstdint>
#include <limits>

#include <fast_float/fast_float.h>

#include "dialog/decimal_text.h"

// fast_float's short path for short numbers is one product, correctly rounded only when it is
// done in double precision: true of SSE2 arithmetic (-msse2 -mfpmath=sse), not of x87's 64-bit
// intermediates, where that path would round twice and can end a unit off.
static_assert(FLT_EVAL_METHOD == 0, "the decimal conversion needs double arithmetic in doubles");

namespace {

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipAsciiSpace(const char* text) {
  while (IsAsciiSpace(*text)) ++text;
  return text;
}

// The double nearest to the unsigned decimal [first, last) (digits, at most one point, an
// optional complete exponent). A value too large for a double gives infinity and one too small
// gives 0: fast_float rounds those itself, as the nearest doubles.
double NearestDouble(const char* first, const char* last) {
  double value = 0.0;
  fast_float::from_chars(first, last, value, fast_float::chars_format::general);
  return value;
}

// The nearest float to `value`, infinities beyond the float range included.
float NearestFloat(double value) {
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  // Half a unit above the largest float rounds up to infinity, the largest float's mantissa being
  // odd; everything below that rounds to a finite float.
  constexpr double kFloatOverflow = kFloatMax + 0x1p103;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (value >= kFloatOverflow) return kInfinity;
  if (value <= -kFloatOverflow) return -kInfinity;
  return static_cast<float>(value);
}

}  // namespace

float ReadDecimalFloat(const char* text) {
  const char* cursor = SkipAsciiSpace(text);
  bool negative = false;
  if (*cursor == '+' || *cursor == '-') negative = *cursor++ == '-';

  // The number's extent by the dialog's grammar, which differs from fast_float's (a '+' that
  // fast_float refuses, no "inf" or "nan" that it takes): the sign is read here, and the
  // conversion gets only the number after it.
  const char* const first = cursor;
  bool seenDigit = false;
  bool seenPoint = false;
  for (;; ++cursor) {
    if (IsAsciiDigit(*cursor)) {
      seenDigit = true;
      continue;
    }
    if (*cursor == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    break;
  }
  if (!seenDigit) return 0.0f;

  // An exponent counts only with a digit after its letter and sign.
  if (*cursor == 'e' || *cursor == 'E') {
    const char* mark = cursor + 1;
    if (*mark == '+' || *mark == '-') ++mark;
    if (IsAsciiDigit(*mark)) {
      while (IsAsciiDigit(*mark)) ++mark;
      cursor = mark;
    }
  }
  const double magnitude = NearestDouble(first, cursor);
  return NearestFloat(negative ? -magnitude : magnitude);
}

int32_t ReadDecimalInteger(const char* text) {
  const char* cursor = SkipAsciiSpace(text);
  bool negative = false;
  if (*cursor == '+' || *cursor == '-') negative = *cursor++ == '-';
  // Past 2^31 the result is a bound whatever follows; stop growing there.
  constexpr int64_t kBeyond = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; IsAsciiDigit(*cursor); ++cursor) {
    if (magnitude < kBeyond) magnitude = magnitude * 10 + (*cursor - '0');
  }
  if (negative) {
    return magnitude >= kBeyond ? std::numeric_limits<int32_t>::min()
                                : static_cast<int32_t>(-magnitude);
  }
  return magnitude > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(magnitude);
}
