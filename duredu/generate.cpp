// Sampling a curve family into the polyline of one spiral that climbs along the y axis.
#include <cmath>
#include <new>

#include "duredu/duredu.h"

namespace {

bool IsFinitePoint(const DureduPoint& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Fills a polyline whose vectors already hold room for every point and segment.
int SamplePolyline(const DureduParams& params, Edition edition, int32_t n,
                   DureduPolyline* polyline) {
  const double rise = params.rise;
  for (int32_t k = 0; k <= n; ++k) {
    const float theta = SampleAngle(k, params.divisions);
    const double r =
        CurveRadius(params.curveType, theta, params.a, params.b, params.c, edition);
    double cosine = std::cos(static_cast<double>(theta));
    double sine = std::sin(static_cast<double>(theta));
    if (edition == English) {
      cosine = static_cast<float>(cosine);
      sine = static_cast<float>(sine);
    }
    const DureduPoint point = {static_cast<float>(r * cosine), static_cast<float>(rise * theta),
                               static_cast<float>(r * sine)};
    if (!IsFinitePoint(point)) return 0;
    polyline->points.push_back(point);
  }
  for (int32_t k = 0; k < n; ++k) polyline->segments.push_back({k, k + 1});
  return 1;
}

}  // namespace

int GenerateDuredu(const DureduParams& params, Edition edition, DureduPolyline* polyline) {
  polyline->points.clear();
  polyline->segments.clear();
  if (params.divisions == 0) return 0;
  // Formed in 64 bits: turns * divisions overflows 32 bits long before it reaches the bound.
  const int64_t samples = static_cast<int64_t>(params.turns) * params.divisions;
  if (samples > kMaxSamples) return 0;
  if (samples < 0) return 1;
  const int32_t n = static_cast<int32_t>(samples);
  int built = 0;
  try {
    polyline->points.reserve(static_cast<size_t>(n) + 1);
    polyline->segments.reserve(static_cast<size_t>(n));
    built = SamplePolyline(params, edition, n, polyline);
  } catch (const std::bad_alloc&) {
    built = 0;
  }
  // A refused set hands its memory back rather than leave a large buffer behind.
  if (!built) *polyline = DureduPolyline();
  return built;
}
