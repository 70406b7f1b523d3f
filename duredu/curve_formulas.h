// The thirteen families' radius formulas of both editions and the sample angle, written once and
// inline: CurveRadius and SampleAngle are their entry points for everyone, and the generator and
// the generator's benchmark expand them into their loops without a call a sample.
#pragma once

#include <cmath>

#include "duredu/duredu.h"

// Whether this target's sincos gives the same bits as its sin and cos for every float angle a
// spiral can form, so that one sincos can serve the point and a radius formula's sin θ.
// tests/sincos_agreement_test.cpp compares every such angle. glibc's sincos runs the code of its
// sin and cos. MinGW's sin and cos are the x87 fsin and fcos instructions and its sincos is
// fsincos: they agreed at every angle on the machine that checked them, but their results are the
// microcode of whichever CPU runs the DLL, which no check on one machine establishes for others,
// so the Windows targets keep a sin call of their own.
#if defined(__GLIBC__)
constexpr bool kSincosSharesSinAndCos = true;
#else
constexpr bool kSincosSharesSinAndCos = false;
#endif

[[gnu::always_inline]] inline float SampleAngleOf(int32_t i, int32_t divisions) {
  // 2.0 * i is exact in double and cannot overflow as a 32-bit 2 * i would.
  return static_cast<float>(2.0 * i * static_cast<double>(kSamplePi) / divisions);
}

// The English edition rounds each function's argument and result to a float.
[[gnu::always_inline]] inline double RoundedToFloat(double value) {
  return static_cast<float>(value);
}

// r of family `type` at angle t in double, before its final rounding to a float. `sineOfT()`
// gives sin t for the formulas that use it: std::sin(t) computed there, or the sine a caller
// already holds from this target's sincos where kSincosSharesSinAndCos says that is the same.
template <typename SineOfT>
[[gnu::always_inline]] inline double JapaneseRadius(int32_t type, double t, double a, double b,
                                                    double c, SineOfT sineOfT) {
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
    case CurveType::Special6: return (std::cos(t * b) + sineOfT() + c) * a * t;
    case CurveType::Special7: return (std::cos(t * b) + b * sineOfT() + c) * a * t;
    default: return (t + b * std::sin(c * t)) * a;
  }
}

template <typename SineOfT>
[[gnu::always_inline]] inline double EnglishRadius(int32_t type, double t, double a, double b,
                                                   double c, SineOfT sineOfT) {
  switch (type) {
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
    case CurveType::Special7: return t / (RoundedToFloat(sineOfT()) + 3.0);
    default: return 2.0 * t + 4.0 * RoundedToFloat(sineOfT());
  }
}

// The radius of `type` at theta as a float, with the edition's formula; see CurveRadius.
template <typename SineOfT>
[[gnu::always_inline]] inline float RadiusOf(Edition edition, int32_t type, float theta, float a,
                                             float b, float c, SineOfT sineOfT) {
  const double r = edition == Edition::Japanese ? JapaneseRadius(type, theta, a, b, c, sineOfT)
                                                : EnglishRadius(type, theta, a, b, c, sineOfT);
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
