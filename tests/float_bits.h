// The bit patterns of floats and doubles, for the tests, fuzzers and benchmarks that compare
// results bit for bit (a NaN equals itself there, and -0 differs from +0).
#pragma once

#include <cstdint>
#include <cstring>

inline uint32_t BitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline uint64_t BitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline float FloatOf(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
