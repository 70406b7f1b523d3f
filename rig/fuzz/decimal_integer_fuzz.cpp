// Fuzz target: ReadDecimalInteger against two references of the same rule, a 64-bit accumulation
// clamped to the 32-bit bounds and the C library's strtoll under the "C" locale.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialog/decimal_text.h"

namespace {

int64_t Clamp32(int64_t value) {
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return value;
}

int64_t AccumulatedInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  int64_t sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
  // Any magnitude past 10^12 clamps alike, so the accumulation stops growing there.
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 1000000000000) magnitude = 1000000000000;
  }
  return Clamp32(sign * magnitude);
}

int64_t LibraryInteger(const std::string& text) {
  // strtoll skips the C locale's white space, the same six characters; a text of digits
  // beyond its range comes back as its own bound, which clamps alike.
  return Clamp32(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data),
                         strnlen(reinterpret_cast<const char*>(data), size));
  const int64_t actual = ReadDecimalInteger(text.c_str());
  if (actual != AccumulatedInteger(text)) __builtin_trap();
  if (actual != LibraryInteger(text)) __builtin_trap();
  return 0;
}
