// Sampling a curve family into the polyline of one spiral that climbs along the y axis, a block
// of samples at a time.
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "duredu/curve_formulas.h"

namespace {

// The point count: n + 1 for the n = turns * divisions samples, none for a negative n, and -1
// for a set that cannot be built (divisions 0, more than kMaxSamples samples). n is formed in 64
// bits: turns * divisions overflows 32 bits long before it reaches the bound.
int64_t CountPoints(const DureduParams& params) {
  if (params.divisions == 0) return -1;
  const int64_t samples = static_cast<int64_t>(params.turns) * params.divisions;
  if (samples > kMaxSamples) return -1;
  return samples < 0 ? 0 : samples + 1;
}

// Samples are worked in blocks, each step a pass of its own over the block's small arrays: the
// angles, one sincos a sample, the radii, the coordinates with their finiteness, then the points
// laid out. Done sample by sample, each step waits for the one before it and the core keeps few
// samples in flight; in passes the math calls of a block follow each other, and the passes of
// plain arithmetic are loops the compiler does two or four samples at a time. The sincos pass
// and the radius pass stay apart: in one loop the compiler would take a formula's sin θ from the
// one sincos call it makes of the point's sine and cosine, on the Windows targets the x87 fsincos
// in place of the fsin of their sin. 256 samples keep a block's arrays (9 KB) in the first-level
// cache.
constexpr int32_t kBlockSamples = 256;

struct alignas(16) SampleBlock {
  float angles[kBlockSamples];
  double cosines[kBlockSamples];
  double sines[kBlockSamples];
  float radii[kBlockSamples];
  float xs[kBlockSamples], ys[kBlockSamples], zs[kBlockSamples];  // the points' coordinates
};

// The radii of a block by family `kType` of `kEdition`, one loop a family and edition so that the
// choice is made once a spiral, not once a sample.
template <int32_t kType, Edition kEdition>
void FillRadii(const DureduParams& params, SampleBlock* block) {
  for (int32_t j = 0; j < kBlockSamples; ++j) {
    block->radii[j] = CurveRadius(kType, block->angles[j], params.a, params.b, params.c, kEdition);
  }
}

using RadiusPass = void (*)(const DureduParams&, SampleBlock*);

template <Edition kEdition, int32_t... kTypes>
RadiusPass RadiusPassOf(int32_t type, std::integer_sequence<int32_t, kTypes...>) {
  static constexpr RadiusPass kPasses[] = {&FillRadii<kTypes, kEdition>...};
  return kPasses[FormulaFamilyOf(type)];
}

// 1 for an infinity or a NaN (all exponent bits set), 0 for a finite value: an integer test that
// the coordinates' pass does for four values at once, where a floating-point one would stop it.
uint32_t NotFinite(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & 0x7F800000u) == 0x7F800000u;
}

// Points[0 .. count - 1] from the block's coordinates. Where SSE is at hand, four points at a time
// go out as three 16-byte stores in place of eight of 4 and 8 bytes: this pass waits on its stores
// into lines of the polyline not yet in the cache, and fewer stores keep more of those lines in
// flight. The values are only moved, so every target lays out the same bits.
void LayOutPoints(const SampleBlock& block, int32_t count, DureduPoint* points) {
  int32_t j = 0;
#if defined(__SSE__)
  static_assert(sizeof(DureduPoint) == 3 * sizeof(float), "points are three packed floats");
  float* out = &points[0].x;
  for (; j + 4 <= count; j += 4, out += 12) {
    const __m128 x = _mm_load_ps(block.xs + j), y = _mm_load_ps(block.ys + j);
    const __m128 z = _mm_load_ps(block.zs + j);
    const __m128 xy01 = _mm_unpacklo_ps(x, y), xy23 = _mm_unpackhi_ps(x, y);  // x0 y0 x1 y1, x2 ..
    const __m128 z0x1 = _mm_shuffle_ps(z, x, _MM_SHUFFLE(1, 1, 0, 0));        // z0 z0 x1 x1
    const __m128 y1z1 = _mm_shuffle_ps(y, z, _MM_SHUFFLE(1, 1, 1, 1));        // y1 y1 z1 z1
    const __m128 z2z3 = _mm_shuffle_ps(z, xy23, _MM_SHUFFLE(3, 2, 3, 2));     // z2 z3 x3 y3
    _mm_storeu_ps(out, _mm_shuffle_ps(xy01, z0x1, _MM_SHUFFLE(2, 0, 1, 0)));  // x0 y0 z0 x1
    _mm_storeu_ps(out + 4, _mm_shuffle_ps(y1z1, xy23, _MM_SHUFFLE(1, 0, 2, 0)));  // y1 z1 x2 y2
    _mm_storeu_ps(out + 8, _mm_shuffle_ps(z2z3, z2z3, _MM_SHUFFLE(1, 3, 2, 0)));  // z2 x3 y3 z3
  }
#endif
  for (; j < count; ++j) points[j] = {block.xs[j], block.ys[j], block.zs[j]};
}

// Samples k = first .. first + count - 1 (count 1 to kBlockSamples) into points[0 .. count - 1]:
// (r cos, rise * theta, r sin), each product in double and rounded to a float; the English
// edition rounds cos and sin to floats first. Returns whether every coordinate is finite.
template <Edition kEdition>
bool SampleBlockInto(const DureduParams& params, RadiusPass radii, int32_t first, int32_t count,
                     SampleBlock* block, DureduPoint* points) {
  // The passes of plain arithmetic cover the whole block, also past `count`: loops of a fixed
  // length, which the compiler does two or four samples at a time. Only the sincos calls stop at
  // `count`. Past it, in the last block, the slots hold copies of the block's last sample, so
  // that no arithmetic raises a flag the set's own samples do not: the angles beyond the spiral's
  // end reach radii that overflow or divide by zero.
  for (int32_t j = 0; j < kBlockSamples; ++j) {
    block->angles[j] = SampleAngle(first + j, params.divisions);
  }
  for (int32_t j = 0; j < count; ++j) {
    const double theta = block->angles[j];
    block->cosines[j] = std::cos(theta);
    block->sines[j] = std::sin(theta);
  }
  for (int32_t j = count; j < kBlockSamples; ++j) {
    block->angles[j] = block->angles[count - 1];
    block->cosines[j] = block->cosines[count - 1];
    block->sines[j] = block->sines[count - 1];
  }
  radii(params, block);
  const double rise = params.rise;
  uint32_t notFinite = 0;
  for (int32_t j = 0; j < kBlockSamples; ++j) {
    double cosine = block->cosines[j];
    double sine = block->sines[j];
    if (kEdition == Edition::English) {
      cosine = static_cast<float>(cosine);
      sine = static_cast<float>(sine);
    }
    const double r = block->radii[j];
    const float x = static_cast<float>(r * cosine);
    const float y = static_cast<float>(rise * block->angles[j]);
    const float z = static_cast<float>(r * sine);
    notFinite |= (NotFinite(x) | NotFinite(y) | NotFinite(z)) & static_cast<uint32_t>(j < count);
    block->xs[j] = x;
    block->ys[j] = y;
    block->zs[j] = z;
  }
  LayOutPoints(*block, count, points);
  return notFinite == 0;
}

// The index of the first of the block's `count` samples with a coordinate that is not finite.
int32_t FirstNotFinite(const SampleBlock& block, int32_t count) {
  int32_t j = 0;
  while (j < count && !(NotFinite(block.xs[j]) | NotFinite(block.ys[j]) | NotFinite(block.zs[j]))) {
    ++j;
  }
  return j;
}

// Samples the `pointCount` points of `params` block by block into `points` and writes the
// pointCount - 1 segments (k, k + 1) into `segments`; with both null it only checks. Returns -1
// when every point is finite, else the index of the first sample that is not, at the first block
// that holds one.
template <Edition kEdition>
int32_t SampleSpiral(const DureduParams& params, int32_t pointCount, DureduPoint* points,
                     DureduSegment* segments) {
  const RadiusPass radii = RadiusPassOf<kEdition>(
      params.curveType, std::make_integer_sequence<int32_t, kCurveTypeCount>());
  SampleBlock block;
  DureduPoint scratch[kBlockSamples];
  for (int32_t first = 0; first < pointCount; first += kBlockSamples) {
    const int32_t count = pointCount - first < kBlockSamples ? pointCount - first : kBlockSamples;
    DureduPoint* out = points ? points + first : scratch;
    if (!SampleBlockInto<kEdition>(params, radii, first, count, &block, out)) {
      return first + FirstNotFinite(block, count);
    }
    if (segments) {
      // A block with points after it has all its kBlockSamples segments, a loop of fixed length
      // that the compiler does several segments at a time; the last block one fewer than points.
      DureduSegment* blockSegments = segments + first;
      const int32_t segmentCount =
          first + kBlockSamples < pointCount ? kBlockSamples : pointCount - 1 - first;
      if (segmentCount == kBlockSamples) {
        for (int32_t j = 0; j < kBlockSamples; ++j) blockSegments[j] = {first + j, first + j + 1};
      } else {
        for (int32_t j = 0; j < segmentCount; ++j) blockSegments[j] = {first + j, first + j + 1};
      }
    }
  }
  return -1;
}

int32_t SampleSpiral(const DureduParams& params, Edition edition, int32_t pointCount,
                     DureduPoint* points, DureduSegment* segments) {
  return edition == Edition::Japanese
             ? SampleSpiral<Edition::Japanese>(params, pointCount, points, segments)
             : SampleSpiral<Edition::English>(params, pointCount, points, segments);
}

}  // namespace

DureduVerdict JudgeDureduParams(const DureduParams& params, Edition edition) {
  DureduVerdict verdict;
  verdict.samples = static_cast<int64_t>(params.turns) * params.divisions;
  if (params.divisions == 0) {
    verdict.refusal = DureduRefusal::DivisionsZero;
  } else if (verdict.samples > kMaxSamples) {
    verdict.refusal = DureduRefusal::TooManySamples;
  } else {
    const int64_t points = CountPoints(params);
    verdict.pointCount = points;
    verdict.sample = SampleSpiral(params, edition, static_cast<int32_t>(points), nullptr, nullptr);
    if (verdict.sample >= 0) verdict.refusal = DureduRefusal::PointNotFinite;
  }
  return verdict;
}

int CheckDureduParams(const DureduParams& params, Edition edition) {
  return JudgeDureduParams(params, edition).refusal == DureduRefusal::None;
}

int GenerateDuredu(const DureduParams& params, Edition edition, DureduPolyline* polyline) {
  FreeDureduPolyline(polyline);
  const int64_t points = CountPoints(params);
  if (points < 0) return 0;
  const int64_t segments = points > 0 ? points - 1 : 0;
  if (!SizeDureduPolyline(polyline, static_cast<size_t>(points), static_cast<size_t>(segments))) {
    return 0;
  }
  if (SampleSpiral(params, edition, static_cast<int32_t>(points), polyline->points,
                   polyline->segments) >= 0) {
    // A refused set hands its memory back rather than leave a large buffer behind.
    FreeDureduPolyline(polyline);
    return 0;
  }
  return 1;
}
