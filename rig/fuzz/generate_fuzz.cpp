// Fuzz target: GenerateDuredu, CheckDureduParams and JudgeDureduParams on arbitrary parameter
// blocks of both editions. All must agree; the set must be refused exactly when divisions is 0,
// the 64-bit sample count is above kMaxSamples or a point is not finite, recomputed here, and
// the verdict must name that cause (and the first such point); otherwise the
// polyline holds n + 1 finite points (none for a negative n) and the n segments (k, k + 1).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "duredu/curve_formulas.h"
#include "duredu/duredu.h"
#include "tests/float_bits.h"

namespace {

// Sets with more samples than this are generated only at the bound kMaxSamples itself; above it
// the count alone decides, so that all other inputs run in well under a millisecond.
constexpr int64_t kLargestGenerated = 4096;

bool SameBits(float left, float right) { return BitsOf(left) == BitsOf(right); }

bool IsEmpty(const DureduPolyline& polyline) {
  return polyline.points == nullptr && polyline.pointCount == 0 && polyline.segments == nullptr &&
         polyline.segmentCount == 0;
}

// Traps unless `polyline` and `generated` are what GenerateDuredu must give for `params`.
void ExpectGenerated(const DureduParams& params, Edition edition, int generated,
                     const DureduPolyline& polyline) {
  const int checked = CheckDureduParams(params, edition);
  if (generated != checked) __builtin_trap();
  if (generated != 0 && generated != 1) __builtin_trap();

  const int64_t samples = static_cast<int64_t>(params.turns) * params.divisions;
  const DureduVerdict verdict = JudgeDureduParams(params, edition);
  if (verdict.samples != samples) __builtin_trap();
  if (params.divisions == 0 || samples > kMaxSamples) {
    if (generated != 0 || !IsEmpty(polyline)) __builtin_trap();
    const DureduRefusal cause =
        params.divisions == 0 ? DureduRefusal::DivisionsZero : DureduRefusal::TooManySamples;
    if (verdict.refusal != cause || verdict.sample != -1) __builtin_trap();
    return;
  }

  const int64_t pointCount = samples < 0 ? 0 : samples + 1;
  bool allFinite = true;
  int32_t firstNotFinite = -1;
  for (int32_t k = 0; k < pointCount && allFinite; ++k) {
    const DureduPoint point = PerSamplePoint(params, edition, k);
    allFinite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    if (!allFinite) firstNotFinite = k;
  }
  if (!allFinite) {
    if (generated != 0 || !IsEmpty(polyline)) __builtin_trap();
    if (verdict.refusal != DureduRefusal::PointNotFinite || verdict.sample != firstNotFinite) {
      __builtin_trap();
    }
    return;
  }
  if (verdict.refusal != DureduRefusal::None || verdict.sample != -1) __builtin_trap();

  if (generated != 1) __builtin_trap();
  if (static_cast<int64_t>(polyline.pointCount) != pointCount) __builtin_trap();
  const int64_t segmentCount = samples < 0 ? 0 : samples;
  if (static_cast<int64_t>(polyline.segmentCount) != segmentCount) __builtin_trap();
  for (int32_t k = 0; k < pointCount; ++k) {
    const DureduPoint point = PerSamplePoint(params, edition, k);
    const DureduPoint& got = polyline.points[static_cast<size_t>(k)];
    if (!SameBits(got.x, point.x) || !SameBits(got.y, point.y) || !SameBits(got.z, point.z)) {
      __builtin_trap();
    }
  }
  for (int32_t k = 0; k < segmentCount; ++k) {
    const DureduSegment& segment = polyline.segments[static_cast<size_t>(k)];
    if (segment.first != k || segment.second != k + 1) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DureduParams params;
  if (size < sizeof params + 1) return -1;
  std::memcpy(&params, data, sizeof params);
  const Edition edition = (data[sizeof params] & 1) != 0 ? Edition::English : Edition::Japanese;

  const int64_t samples = static_cast<int64_t>(params.turns) * params.divisions;
  const bool countRefused = params.divisions == 0 || samples > kMaxSamples;
  if (!countRefused && samples > kLargestGenerated && samples != kMaxSamples) return -1;

  DureduPolyline polyline;
  // Filled before, so that the generator must replace it whatever its result.
  if (!SizeDureduPolyline(&polyline, 3, 2)) __builtin_trap();
  const int generated = GenerateDuredu(params, edition, &polyline);
  ExpectGenerated(params, edition, generated, polyline);
  FreeDureduPolyline(&polyline);
  return 0;
}
