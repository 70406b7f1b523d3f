// The decimal text rules of the dialog's fields: the number's extent scanned here and its digits
// converted by std::from_chars, so that the full stop is the decimal point whatever C locale the
// host has set, and so that both targets round alike.
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "dialog/decimal_text.h"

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
// optional complete exponent), by the C++ library's locale-free conversion. A value too large
// for a double gives infinity and one too small gives 0, `atLeastOne` telling which way the
// library found it out of range.
double NearestDouble(const char* first, const char* last, bool atLeastOne) {
#if defined(__i386__)
  // The 32-bit x86 library takes a short cut for short numbers, one product on the x87 unit; under
  // the 64-bit precision that MinGW's start-up code sets, that product is rounded twice (to 64
  // bits, then to 53) and can end a unit off, as 100578265603617e8 does. At 53 bits it is rounded
  // once; the caller's precision is restored after.
  uint16_t callerControl;
  __asm__ volatile("fnstcw %0" : "=m"(callerControl) : : "memory");
  const uint16_t doubleControl = static_cast<uint16_t>((callerControl & ~0x0300u) | 0x0200u);
  __asm__ volatile("fldcw %0" : : "m"(doubleControl) : "memory");
#endif
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(first, last, value, std::chars_format::general);
#if defined(__i386__)
  __asm__ volatile("fldcw %0" : : "m"(callerControl) : "memory");
#endif
  // Out of range, the library leaves `value` as it was.
  if (result.ec == std::errc::result_out_of_range) {
    value = atLeastOne ? std::numeric_limits<double>::infinity() : 0.0;
  }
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

  // The number's extent by the dialog's grammar, which differs from from_chars's (a '+' that
  // from_chars refuses, no "inf" or "nan" that it takes): the sign is read here, and the
  // conversion gets only the number after it.
  const char* const first = cursor;
  int64_t digits = 0;
  int64_t integerDigits = 0;  // digits before the point
  int64_t firstNonzero = -1;  // digits before the first nonzero one; -1 while there is none
  bool seenPoint = false;
  for (;; ++cursor) {
    if (IsAsciiDigit(*cursor)) {
      if (*cursor != '0' && firstNonzero < 0) firstNonzero = digits;
      ++digits;
      if (!seenPoint) ++integerDigits;
      continue;
    }
    if (*cursor == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    break;
  }
  if (digits == 0) return 0.0f;

  int64_t exponent = 0;
  if (*cursor == 'e' || *cursor == 'E') {
    const char* mark = cursor + 1;
    bool exponentNegative = false;
    if (*mark == '+' || *mark == '-') exponentNegative = *mark++ == '-';
    if (IsAsciiDigit(*mark)) {
      // No text is long enough for digits to outweigh an exponent of 10^15; stop counting there.
      constexpr int64_t kExponentCap = 1000000000000000;
      int64_t written = 0;
      for (; IsAsciiDigit(*mark); ++mark) {
        if (written < kExponentCap) written = written * 10 + (*mark - '0');
      }
      exponent = exponentNegative ? -written : written;
      cursor = mark;
    }
  }
  // The first nonzero digit stands at 10^(integerDigits - 1 - firstNonzero + exponent).
  const bool atLeastOne = firstNonzero >= 0 && integerDigits - 1 - firstNonzero + exponent >= 0;
  const double magnitude = NearestDouble(first, cursor, atLeastOne);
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
