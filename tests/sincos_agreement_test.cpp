// Whether this target's sincos gives its sin and cos bit for bit at every float angle a spiral can
// form: the condition under which the generator lets one sincos serve both the point and a radius
// formula's sin θ (kSincosSharesSinAndCos). Those angles are 0 and, of either sign, the floats
// from 2^-29 (below 2 kSamplePi / INT32_MAX, the least angle of a first sample) up to 2^23 (above
// 2 kSamplePi kMaxSamples, the largest turn count's last angle): 872 million angles, shared out
// among threads.
//
// Where the target shares, every angle must agree. Where it does not, the test skips, unless
// PELMORA_SINCOS_CHECK_EVERY_TARGET is set: then it counts the angles that differ and prints
// them, which is how each target's libraries were judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "duredu/curve_formulas.h"
#include "tests/float_bits.h"

namespace {

// The sine and cosine of one angle as the generator asks for them, which the compiler turns into
// one sincos call; out of line, so that it is never folded with the separate sin and cos calls
// it is compared to.
[[gnu::noinline]] void SinCosOf(double angle, double* sine, double* cosine) {
  *sine = std::sin(angle);
  *cosine = std::cos(angle);
}

[[gnu::noinline]] double SineOf(double angle) { return std::sin(angle); }
[[gnu::noinline]] double CosineOf(double angle) { return std::cos(angle); }

struct Disagreement {
  uint64_t count = 0;
  float first = 0;  // the first angle that disagrees, when count > 0
};

// Every float of `sign` with its bits in [from, to), compared.
Disagreement CompareRange(uint32_t sign, uint32_t from, uint32_t to) {
  Disagreement found;
  for (uint32_t bits = from; bits < to; ++bits) {
    const double angle = FloatOf(sign | bits);
    double sine, cosine;
    SinCosOf(angle, &sine, &cosine);
    if (BitsOf(sine) != BitsOf(SineOf(angle)) || BitsOf(cosine) != BitsOf(CosineOf(angle))) {
      if (found.count++ == 0) found.first = FloatOf(sign | bits);
    }
  }
  return found;
}

TEST(SincosAgreement, EveryAngleASpiralCanForm) {
  const bool everyTarget = std::getenv("PELMORA_SINCOS_CHECK_EVERY_TARGET") != nullptr;
  if (!kSincosSharesSinAndCos && !everyTarget) {
    GTEST_SKIP() << "this target does not share sincos; set PELMORA_SINCOS_CHECK_EVERY_TARGET to "
                    "compare anyway";
  }
  const uint32_t least = 0x31000000u;   // 2^-29, below the least first angle of any spiral
  const uint32_t beyond = 0x4B000000u;  // 2^23, above the largest angle of any spiral
  static_assert(2.0 * kSamplePi * kMaxSamples < 8388608.0, "2^23 lies beyond every angle");
  ASSERT_LT(FloatOf(least), 2.0 * kSamplePi / INT32_MAX);

  const uint32_t chunk = 1u << 20;
  std::atomic<uint32_t> next{0};
  const uint32_t chunks = 2 * ((beyond - least + chunk - 1) / chunk);
  std::vector<Disagreement> found(chunks);
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (uint32_t i = next++; i < chunks; i = next++) {
        const uint32_t sign = (i % 2) << 31;
        const uint32_t from = least + (i / 2) * chunk;
        found[i] = CompareRange(sign, from, std::min(beyond, from + chunk));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  Disagreement total = CompareRange(0, 0, 1);  // the angle 0
  for (const Disagreement& part : found) {
    if (part.count > 0 && total.count == 0) total.first = part.first;
    total.count += part.count;
  }
  std::printf("angles compared: %llu, sincos differing from sin or cos: %llu\n",
              2ull * (beyond - least) + 1, static_cast<unsigned long long>(total.count));
  if (total.count > 0) std::printf("first differing angle: %.9g\n", total.first);
  if (kSincosSharesSinAndCos) {
    EXPECT_EQ(total.count, 0u) << "first at " << total.first;
  }
}

}  // namespace
