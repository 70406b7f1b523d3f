// Sampling a curve family into the polyline of one spiral that climbs along the y axis.
#include <cmath>

#include "duredu/duredu.h"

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

// Sample k lifted into space: x = r cos, y = rise * theta, z = r sin, each product in double and
// rounded to a float; the English edition rounds cos and sin to floats first. Always inlined: a
// call a sample is a tenth of the whole generation for the cheaper families.
[[gnu::always_inline]] inline DureduPoint SamplePoint(const DureduParams& params, Edition edition,
                                                      int32_t k) {
  const float theta = SampleAngle(k, params.divisions);
  const double r = CurveRadius(params.curveType, theta, params.a, params.b, params.c, edition);
  double cosine = std::cos(static_cast<double>(theta));
  double sine = std::sin(static_cast<double>(theta));
  if (edition == Edition::English) {
    cosine = static_cast<float>(cosine);
    sine = static_cast<float>(sine);
  }
  return {static_cast<float>(r * cosine), static_cast<float>(double{params.rise} * theta),
          static_cast<float>(r * sine)};
}

bool IsFinitePoint(const DureduPoint& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

int CheckDureduParams(const DureduParams& params, Edition edition) {
  const int64_t points = CountPoints(params);
  if (points < 0) return 0;
  for (int32_t k = 0; k < points; ++k) {
    if (!IsFinitePoint(SamplePoint(params, edition, k))) return 0;
  }
  return 1;
}

int GenerateDuredu(const DureduParams& params, Edition edition, DureduPolyline* polyline) {
  FreeDureduPolyline(polyline);
  const int64_t points = CountPoints(params);
  if (points < 0) return 0;
  const int64_t segments = points > 0 ? points - 1 : 0;
  if (!SizeDureduPolyline(polyline, static_cast<size_t>(points), static_cast<size_t>(segments))) {
    return 0;
  }
  for (int32_t k = 0; k < points; ++k) {
    const DureduPoint point = SamplePoint(params, edition, k);
    if (!IsFinitePoint(point)) {
      // A refused set hands its memory back rather than leave a large buffer behind.
      FreeDureduPolyline(polyline);
      return 0;
    }
    polyline->points[k] = point;
  }
  for (int32_t k = 0; k + 1 < points; ++k) polyline->segments[k] = {k, k + 1};
  return 1;
}
