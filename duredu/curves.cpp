// The thirteen curve families and the sample angle, with each edition's order of evaluation and
// rounding, as the out-of-line functions everyone but the generator calls.
#include "duredu/curve_formulas.h"

float SampleAngle(int32_t i, int32_t divisions) { return SampleAngleOf(i, divisions); }

float CurveRadius(int32_t type, float theta, float a, float b, float c, Edition edition) {
  return RadiusOf(edition, type, theta, a, b, c,
                  [theta] { return std::sin(static_cast<double>(theta)); });
}
