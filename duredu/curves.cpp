// The thirteen curve families and the sample angle, with each edition's order of evaluation and
// rounding.
#include <cmath>

#include "duredu/duredu.h"

float SampleAngle(int32_t i, int32_t divisions) {
  // 2.0 * i is exact in double and cannot overflow as a 32-bit 2 * i would.
  return static_cast<float>(2.0 * i * static_cast<double>(kSamplePi) / divisions);
}

namespace {

// The English edition rounds each function's argument and result to a float.
double Rounded(double value) { return static_cast<float>(value); }

double JapaneseRadius(int32_t type, double t, double a, double b, double c) {
  switch (type) {
    case CurveType::Archimedean: return (t + b) * a + c;
    case CurveType::Parabolic: return std::sqrt(t + b) * a + c;
    case CurveType::Hyperbolic: return a / (t + b) + c;
    case CurveType::Lituus: return a / (std::sqrt(t) + b) + c;
    case CurveType::Logarithmic: return std::pow(a, t + b) * c;
    case CurveType::Special1: return std::pow(t + b, c) * a;
    case CurveType::Special2: return a / std::pow(t + b, c);
    case CurveType::Special3: return (std::sin(t * b) + c) * a * t;
    case CurveType::Special4: return std::log(t + b) * a + c;
    case CurveType::Special5: return a / std::log(t + b) + c;
    case CurveType::Special6: return (std::cos(t * b) + std::sin(t) + c) * a * t;
    case CurveType::Special7: return (std::cos(t * b) + b * std::sin(t) + c) * a * t;
    default: return (t + b * std::sin(c * t)) * a;
  }
}

double EnglishRadius(int32_t type, double t, double a, double b, double c) {
  switch (type) {
    case CurveType::Archimedean: return (t + b) * a + c;
    case CurveType::Parabolic: return Rounded(std::sqrt(Rounded(t + b))) * a + c;
    case CurveType::Hyperbolic: return a / (t + b) + c;
    case CurveType::Lituus: return a / (Rounded(std::sqrt(t)) + b) + c;
    case CurveType::Logarithmic: return Rounded(std::pow(a, Rounded(t + b))) * c;
    case CurveType::Special1: return Rounded(std::pow(Rounded(t + b), c)) * a;
    case CurveType::Special2: return a / Rounded(std::pow(Rounded(t + b), c));
    case CurveType::Special3: return a * t * (Rounded(std::sin(Rounded(t * b))) + c);
    case CurveType::Special4: return Rounded(std::log(Rounded(t + b))) * a + c;
    case CurveType::Special5: return a / Rounded(std::log(Rounded(t + b))) + c;
    case CurveType::Special6: return std::sqrt(t);
    case CurveType::Special7: return t / (Rounded(std::sin(t)) + 3.0);
    default: return 2.0 * t + 4.0 * Rounded(std::sin(t));
  }
}

}  // namespace

float CurveRadius(int32_t type, float theta, float a, float b, float c, Edition edition) {
  double r = edition == Edition::Japanese ? JapaneseRadius(type, theta, a, b, c)
                                          : EnglishRadius(type, theta, a, b, c);
  return static_cast<float>(r);
}
