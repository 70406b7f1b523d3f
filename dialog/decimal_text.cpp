// The decimal text rules of the dialog's fields, written out by hand so that the full stop is the
// decimal point whatever C locale the host has set, and so that both targets round alike.
#include <cstring>
#include <limits>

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

// A non-negative integer of up to kBigWords 32-bit words, least significant word first. The
// largest value the conversion forms is below 2^4800, well inside the 6144 bits held here.
constexpr int kBigWords = 192;

struct BigNumber {
  uint32_t words[kBigWords];
  int size;  // words in use; the top one is not 0
};

void SetSmall(BigNumber* number, uint32_t value) {
  number->words[0] = value;
  number->size = value != 0 ? 1 : 0;
}

void MultiplySmall(BigNumber* number, uint32_t factor) {
  uint64_t carry = 0;
  for (int i = 0; i < number->size; ++i) {
    const uint64_t product = static_cast<uint64_t>(number->words[i]) * factor + carry;
    number->words[i] = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0 && number->size < kBigWords)
    number->words[number->size++] = static_cast<uint32_t>(carry);
  if (factor == 0) number->size = 0;
}

void AddSmall(BigNumber* number, uint32_t value) {
  uint64_t carry = value;
  for (int i = 0; i < number->size && carry != 0; ++i) {
    const uint64_t sum = number->words[i] + carry;
    number->words[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0 && number->size < kBigWords)
    number->words[number->size++] = static_cast<uint32_t>(carry);
}

void Add(BigNumber* number, const BigNumber& other) {
  uint64_t carry = 0;
  const int size = number->size > other.size ? number->size : other.size;
  for (int i = 0; i < size; ++i) {
    const uint64_t left = i < number->size ? number->words[i] : 0;
    const uint64_t right = i < other.size ? other.words[i] : 0;
    const uint64_t sum = left + right + carry;
    number->words[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
  }
  number->size = size;
  if (carry != 0 && number->size < kBigWords)
    number->words[number->size++] = static_cast<uint32_t>(carry);
}

void ShiftLeft(BigNumber* number, int bits) {
  if (number->size == 0 || bits == 0) return;
  const int wordShift = bits / 32;
  const int bitShift = bits % 32;
  int size = number->size + wordShift + 1;
  if (size > kBigWords) size = kBigWords;
  for (int i = size - 1; i >= 0; --i) {
    const int from = i - wordShift;
    uint32_t word = 0;
    if (from >= 0 && from < number->size) word = number->words[from] << bitShift;
    if (bitShift != 0 && from - 1 >= 0 && from - 1 < number->size) {
      word |= number->words[from - 1] >> (32 - bitShift);
    }
    number->words[i] = word;
  }
  number->size = size;
  while (number->size > 0 && number->words[number->size - 1] == 0) --number->size;
}

void MultiplyPowerOfTen(BigNumber* number, int64_t exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(number, 1000000000u);
  static const uint32_t kSmallPowers[9] = {1,      10,      100,      1000,     10000,
                                           100000, 1000000, 10000000, 100000000};
  MultiplySmall(number, kSmallPowers[exponent]);
}

int Compare(const BigNumber& left, const BigNumber& right) {
  if (left.size != right.size) return left.size < right.size ? -1 : 1;
  for (int i = left.size - 1; i >= 0; --i) {
    if (left.words[i] != right.words[i]) return left.words[i] < right.words[i] ? -1 : 1;
  }
  return 0;
}

// Where a decimal value numerator / denominator stands against the midpoint between the positive
// double of bit pattern `bits` and the next one up: -1 below, 0 on it, 1 above.
int CompareWithMidpoint(const BigNumber& numerator, const BigNumber& denominator, uint64_t bits) {
  const int biasedExponent = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  // The double is mantissa * 2^exponent, the midpoint (2 mantissa + 1) * 2^(exponent - 1).
  const uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int exponent = biasedExponent == 0 ? -1074 : biasedExponent - 1075;
  const uint64_t odd = 2 * mantissa + 1;

  BigNumber left, right, high;
  left = numerator;
  if (exponent < 1) ShiftLeft(&left, 1 - exponent);
  right = denominator;
  high = denominator;
  MultiplySmall(&right, static_cast<uint32_t>(odd));
  MultiplySmall(&high, static_cast<uint32_t>(odd >> 32));
  ShiftLeft(&high, 32);
  Add(&right, high);
  if (exponent > 1) ShiftLeft(&right, exponent - 1);
  return Compare(left, right);
}

// The double nearest to the decimal digits[0..count) * 10^exponent (ties to the even one), where
// the first digit is not 0 and 10^-326 <= value < 10^310.
double NearestDouble(const char* digits, int count, int64_t exponent) {
  BigNumber numerator, denominator;
  SetSmall(&numerator, 0);
  for (int i = 0; i < count; ++i) {
    MultiplySmall(&numerator, 10);
    AddSmall(&numerator, static_cast<uint32_t>(digits[i] - '0'));
  }
  SetSmall(&denominator, 1);
  if (exponent > 0) MultiplyPowerOfTen(&numerator, exponent);
  if (exponent < 0) MultiplyPowerOfTen(&denominator, -exponent);

  // The nearest double is the smallest one whose upper midpoint lies above the value, or on it
  // when its mantissa is even; the midpoints rise with the bit pattern, so halve the patterns.
  constexpr uint64_t kInfinityBits = 0x7FF0000000000000u;
  uint64_t low = 0;
  uint64_t high = kInfinityBits;
  while (low < high) {
    const uint64_t middle = low + (high - low) / 2;
    const int order = CompareWithMidpoint(numerator, denominator, middle);
    if (order < 0 || (order == 0 && (middle & 1) == 0)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  double value;
  std::memcpy(&value, &low, sizeof value);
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

  // The significant digits, kept up to kKeptDigits: a midpoint between two doubles has at most
  // 767 significant digits, so a value with more rounds as if every digit past the kept ones
  // were replaced by a single nonzero digit.
  constexpr int kKeptDigits = 800;
  char digits[kKeptDigits + 1];
  int64_t significant = 0;     // digits from the first nonzero one on
  int64_t lastNonzero = 0;     // significant digits up to the last nonzero one
  int64_t fractionDigits = 0;  // digits after the point
  bool anyDigit = false;
  bool seenPoint = false;
  for (;; ++cursor) {
    if (IsAsciiDigit(*cursor)) {
      anyDigit = true;
      if (seenPoint) ++fractionDigits;
      if (*cursor != '0' || significant > 0) {
        if (significant < kKeptDigits) digits[significant] = *cursor;
        ++significant;
        if (*cursor != '0') lastNonzero = significant;
      }
      continue;
    }
    if (*cursor == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    break;
  }
  if (!anyDigit) return 0.0f;

  int64_t exponent = -fractionDigits;
  if (*cursor == 'e' || *cursor == 'E') {
    const char* mark = cursor + 1;
    bool exponentNegative = false;
    if (*mark == '+' || *mark == '-') exponentNegative = *mark++ == '-';
    if (IsAsciiDigit(*mark)) {
      // Beyond a billion the value is zero or infinite anyway; stop counting there.
      int64_t written = 0;
      for (; IsAsciiDigit(*mark); ++mark) {
        if (written < 1000000000) written = written * 10 + (*mark - '0');
      }
      exponent += exponentNegative ? -written : written;
    }
  }

  const float zero = negative ? -0.0f : 0.0f;
  if (lastNonzero == 0) return zero;
  // The value is digits[0..count) * 10^exponent, the digits without trailing zeros, or with one
  // nonzero digit standing for all the digits past the kept ones.
  int count;
  if (lastNonzero <= kKeptDigits) {
    count = static_cast<int>(lastNonzero);
    exponent += significant - lastNonzero;
  } else {
    digits[kKeptDigits] = '1';
    count = kKeptDigits + 1;
    exponent += significant - count;
  }
  // The value lies in [10^scientific, 10^(scientific + 1)).
  const int64_t scientific = exponent + count - 1;
  if (scientific > 309)
    return negative ? -std::numeric_limits<float>::infinity()
                    : std::numeric_limits<float>::infinity();
  if (scientific < -326) return zero;
  const double magnitude = NearestDouble(digits, count, exponent);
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
