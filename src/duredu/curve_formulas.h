// The curve families' radius formulas of both editions and the sample angle, each written once
// and inline: the generator expands them into its loops, one loop a family and edition, and
// PerSamplePoint, the point that the generator's tests, fuzzer and benchmark compare it with, calls
// the same functions sample by sample.
#pragma once

#include <cmath>

#include "duredu/duredu.h"

// The family whose formula a type outside the list takes (a parameter block is not checked).
constexpr CurveType::Value kFallbackCurveType = CurveType::Special8;

// The family whose formula `type` takes: itself when it is one of the list, else the fallback.
[[gnu::always_inline]] inline CurveType::Value FormulaFamilyOf(int32_t type) {
  return type >= 0 && type < kCurveTypeCount ? static_cast<CurveType::Value>(type)
                                             : kFallbackCurveType;
}

// The angle of sample i of a turn cut into `divisions`: (2i * kSamplePi) / divisions in double,
// multiplication first, rounded to a float. divisions 0 gives NaN for i = 0, else an infinity.
[[gnu::always_inline]] inline float SampleAngle(int32_t i, int32_t divisions) {
  // 2.0 * i is exact in double and cannot overflow as a 32-bit 2 * i would.
  return static_cast<float>(2.0 * i * static_cast<double>(kSamplePi) / divisions);
}

// The English edition rounds each function's argument and result to a float.
[[gnu::always_inline]] inline double RoundedToFloat(double value) {
  return static_cast<float>(value);
}

// r of `family` at angle t in double, before its final rounding to a float, by each edition's
// formula; a family missing here is a compiler warning (no default branch).
[[gnu::always_inline]] inline double JapaneseRadius(CurveType::Value family, double t, double a,
                                                    double b, double c) {
  switch (family) {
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
    case CurveType::Special8: return (t + b * std::sin(c * t)) * a;
  }
  __builtin_unreachable();  // FormulaFamilyOf gives only the list's families
}

[[gnu::always_inline]] inline double EnglishRadius(CurveType::Value family, double t, double a,
                                                   double b, double c) {
  switch (family) {
    case CurveType::Archimedean: return (t + b) * a + c;
    case CurveType::Parabolic: return RoundedToFloat(std::sqrt(RoundedToFloat(t + b))) * a + c;
    case CurveType::Hyperbolic: return a / (t + b) + c;
    case CurveType::Lituus: return a / (RoundedToFloat(std::sqrt(t)) + b) + c;
    case CurveType::Logarithmic: return RoundedToFloat(std::pow(a, RoundedToFloat(t + b))) * c;
    case CurveType::Special1: return RoundedToFloat(std::pow(RoundedToFloat(t + b), c)) * a;
    case CurveType::Special2: return a / RoundedToFloat(std::pow(RoundedToFloat(t + b), c));
    case CurveType::Special3: return a * t * (RoundedToFloat(std::sin(RoundedToFloat(t * b))) + c);
    case CurveType::Special4: return RoundedToFloat(std::log(RoundedToFloat(t + b))) * a + c;
    case CurveType::Special5: return a / RoundedToFloat(std::log(RoundedToFloat(t + b))) + c;
    case CurveType::Special6: return std::sqrt(t);
    case CurveType::Special7: return t / (RoundedToFloat(std::sin(t)) + 3.0);
    case CurveType::Special8: return 2.0 * t + 4.0 * RoundedToFloat(std::sin(t));
  }
  __builtin_unreachable();  // FormulaFamilyOf gives only the list's families
}

// The radius of family `type` at angle theta, evaluated in double and rounded to a float, with the
// edition's formula and rounding steps. A type outside the list takes kFallbackCurveType's
// formula. Nothing is checked: NaN and infinities come back as IEEE arithmetic gives them.
[[gnu::always_inline]] inline float CurveRadius(int32_t type, float theta, float a, float b,
                                                float c, Edition edition) {
  const CurveType::Value family = FormulaFamilyOf(type);
  const double r = edition == Edition::Japanese ? JapaneseRadius(family, theta, a, b, c)
                                                : EnglishRadius(family, theta, a, b, c);
  return static_cast<float>(r);
}

// Sample k of `params` by the per-sample functions, the definition of GenerateDuredu's point k:
// SampleAngle's angle θ and CurveRadius's radius r lifted to x = r cos θ, y = rise θ, z = r sin θ,
// each product in double and rounded to a float; the English edition rounds cos and sin to floats
// first. The generator computes the same points a block at a time; its tests, fuzzer and
// benchmark compare with this.
[[gnu::always_inline]] inline DureduPoint PerSamplePoint(const DureduParams& params,
                                                         Edition edition, int32_t k) {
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
