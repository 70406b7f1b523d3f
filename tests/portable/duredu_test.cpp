// The curve families, the sample angle and the polyline generator, natively and as a Windows
// program of each architecture: all must agree with the same tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "duredu/curve_formulas.h"
#include "duredu/duredu.h"
#include "standin-host/plugin_tables.h"
#include "tests/owned_polyline.h"
#include "tests/float_bits.h"

// CMake and the scripts count the FAMILY lines of src/editions/facts.txt; the code must count as
// many.
static_assert(kCurveTypeCount == PELMORA_LISTED_FAMILY_COUNT,
              "the code counts other families than the FAMILY lines of src/editions/facts.txt");

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr double kQuarterTurn = 1.5707950592041016;  // SampleAngle(4, 16), kSamplePi / 2

// Agreement to `digits` significant digits, the precision the reference values are given to.
::testing::AssertionResult AgreesTo(int digits, double actual, double expected) {
  if (expected == 0.0) {
    if (actual == 0.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not 0";
  }
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  if (std::fabs(actual - expected) <= unit / 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(10) << actual << " differs from "
                                       << expected << " at " << digits << " digits";
}

TEST(SampleAngle, FormsTheAngleFromTheDecimalPiMultiplyingFirst) {
  struct Case {
    int32_t i, divisions;
    double expected;
  };
  const Case cases[] = {
      {0, 16, 0.0},
      {4, 16, 1.5707950592041016},   // kSamplePi / 2, not pi / 2
      {64, 16, 25.132720947265625},  // 8 kSamplePi, not 8 pi
      {-4, 4, -6.2831802368164062},
      {1, 3, 2.0943934917449951},
      {kMaxSamples, 1, 6283180.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SampleAngle(c.i, c.divisions), static_cast<float>(c.expected))
        << c.i << "/" << c.divisions;
  }
  uint32_t bits;
  std::memcpy(&bits, &kSamplePi, sizeof bits);
  EXPECT_EQ(bits, 0x40490FD0u);
}

TEST(SampleAngle, DividesByZeroDivisionsAsIeeeArithmeticDoes) {
  EXPECT_TRUE(std::isnan(SampleAngle(0, 0)));
  EXPECT_EQ(SampleAngle(1, 0), kInfinity);
  EXPECT_EQ(SampleAngle(-1, 0), -kInfinity);
}

// r for a = 1.5, b = c = 1.2 at three angles, in both editions, computed independently from the
// formulas with each edition's rounding steps. The editions differ in their last digits for the
// families whose function arguments and results the English edition rounds.
struct RadiusCase {
  double theta;
  int32_t type;
  double japanese, english;
};

const RadiusCase kRadiusCases[] = {
    {0.0, CurveType::Archimedean, 3, 3},
    {0.0, CurveType::Parabolic, 2.84316778, 2.84316778},
    {0.0, CurveType::Hyperbolic, 2.45000005, 2.45000005},
    {0.0, CurveType::Lituus, 2.45000005, 2.45000005},
    {0.0, CurveType::Logarithmic, 1.95204926, 1.95204926},
    {0.0, CurveType::Special1, 1.86684728, 1.86684716},
    {0.0, CurveType::Special2, 1.20524061, 1.20524061},
    {0.0, CurveType::Special3, 0, 0},
    {0.0, CurveType::Special4, 1.47348249, 1.47348249},
    {0.0, CurveType::Special5, 9.42722034, 9.4272213},
    {0.0, CurveType::Special6, 0, 0},
    {0.0, CurveType::Special7, 0, 0},
    {0.0, CurveType::Special8, 0, 0},
    {kQuarterTurn, CurveType::Archimedean, 5.35619259, 5.35619259},
    {kQuarterTurn, CurveType::Parabolic, 3.69685578, 3.69685602},
    {kQuarterTurn, CurveType::Hyperbolic, 1.7413609, 1.7413609},
    {kQuarterTurn, CurveType::Lituus, 1.81141794, 1.81141794},
    {kQuarterTurn, CurveType::Logarithmic, 3.69057512, 3.69057536},
    {kQuarterTurn, CurveType::Special1, 5.09584951, 5.09584904},
    {kQuarterTurn, CurveType::Special2, 0.44153583, 0.44153583},
    {kQuarterTurn, CurveType::Special3, 5.06830454, 5.06830454},
    {kQuarterTurn, CurveType::Special4, 2.72870159, 2.72870159},
    {kQuarterTurn, CurveType::Special5, 2.67183733, 2.67183757},
    {kQuarterTurn, CurveType::Special6, 4.45552349, 1.25331366},
    {kQuarterTurn, CurveType::Special7, 4.9267621, 0.392698765},
    {kQuarterTurn, CurveType::Special8, 4.06809521, 7.14159012},
    {2.7488913536071777, CurveType::Archimedean, 7.12333727, 7.12333727},
    {2.7488913536071777, CurveType::Parabolic, 4.18077278, 4.18077278},
    {2.7488913536071777, CurveType::Hyperbolic, 1.57985353, 1.57985353},
    {2.7488913536071777, CurveType::Lituus, 1.7248466, 1.7248466},
    {2.7488913536071777, CurveType::Logarithmic, 5.95040512, 5.95040512},
    {2.7488913536071777, CurveType::Special1, 7.79581499, 7.79581451},
    {2.7488913536071777, CurveType::Special2, 0.288616389, 0.288616389},
    {2.7488913536071777, CurveType::Special3, 4.30298281, 4.30298281},
    {2.7488913536071777, CurveType::Special4, 3.26015234, 3.26015234},
    {2.7488913536071777, CurveType::Special5, 2.2921524, 2.29215217},
    {2.7488913536071777, CurveType::Special6, 2.45337224, 1.65797806},
    {2.7488913536071777, CurveType::Special7, 2.76896071, 0.812635779},
    {2.7488913536071777, CurveType::Special8, 3.84175944, 7.0285244},
};

TEST(CurveRadius, EveryFamilyInBothEditions) {
  for (const RadiusCase& c : kRadiusCases) {
    const float theta = static_cast<float>(c.theta);
    EXPECT_TRUE(
        AgreesTo(8, CurveRadius(c.type, theta, 1.5f, 1.2f, 1.2f, Edition::Japanese), c.japanese))
        << "Japanese type " << c.type << " at " << c.theta;
    EXPECT_TRUE(
        AgreesTo(8, CurveRadius(c.type, theta, 1.5f, 1.2f, 1.2f, Edition::English), c.english))
        << "English type " << c.type << " at " << c.theta;
  }
}

// The reference above covers a family only where it has rows: a family added to the list must
// have one row at each of the table's angles, and no row may name a type outside the list.
TEST(CurveRadius, TheReferenceHasEveryFamilyOnceAtEachAngle) {
  std::vector<double> angles;
  for (const RadiusCase& c : kRadiusCases) {
    EXPECT_TRUE(c.type >= 0 && c.type < kCurveTypeCount) << "a row of type " << c.type;
    if (std::find(angles.begin(), angles.end(), c.theta) == angles.end()) {
      angles.push_back(c.theta);
    }
  }
  for (int32_t type = 0; type < kCurveTypeCount; ++type) {
    for (double theta : angles) {
      const auto rows =
          std::count_if(std::begin(kRadiusCases), std::end(kRadiusCases),
                        [&](const RadiusCase& c) { return c.type == type && c.theta == theta; });
      EXPECT_EQ(rows, 1) << "type " << type << " at " << theta;
    }
  }
}

// A type outside the list takes the formula of kFallbackCurveType, which is Special 8.
TEST(CurveRadius, TypesOutsideTheListTakeTheFallbackFormula) {
  const float theta = static_cast<float>(kQuarterTurn);
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    const float special8 = CurveRadius(CurveType::Special8, theta, 1.5f, 1.2f, 1.2f, edition);
    for (int32_t type : {kCurveTypeCount, 99, -1}) {
      EXPECT_EQ(CurveRadius(type, theta, 1.5f, 1.2f, 1.2f, edition), special8) << type;
    }
  }
}

TEST(CurveRadius, EnglishSpecial6To8IgnoreTheCoefficients) {
  const float theta = static_cast<float>(kQuarterTurn);
  for (int32_t type : {CurveType::Special6, CurveType::Special7, CurveType::Special8}) {
    const float r = CurveRadius(type, theta, 1.5f, 1.2f, 1.2f, Edition::English);
    EXPECT_EQ(CurveRadius(type, theta, -7.0f, 0.0f, 300.0f, Edition::English), r) << type;
    EXPECT_EQ(CurveRadius(type, theta, NAN, NAN, NAN, Edition::English), r) << type;
  }
}

TEST(CurveRadius, PassesNanAndInfinitiesThrough) {
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    // The square root of a negative theta + b.
    EXPECT_TRUE(std::isnan(CurveRadius(CurveType::Parabolic, 0.0f, 1.5f, -5.0f, 1.2f, edition)));
    // ln(0) with a positive a.
    EXPECT_EQ(CurveRadius(CurveType::Special4, 0.0f, 1.5f, 0.0f, 1.2f, edition), -kInfinity);
    // A division by a zero theta + b.
    EXPECT_EQ(CurveRadius(CurveType::Hyperbolic, 0.0f, 1.5f, 0.0f, 1.2f, edition), kInfinity);
    // ln(1) = 0 in the divisor.
    EXPECT_EQ(CurveRadius(CurveType::Special5, 0.0f, 1.5f, 1.0f, 0.0f, edition), kInfinity);
    // Sine of an infinite angle.
    EXPECT_TRUE(std::isnan(CurveRadius(CurveType::Special3, kInfinity, 1.5f, 1.0f, 1.2f, edition)));
    // A zero to a negative power.
    EXPECT_TRUE(std::isinf(CurveRadius(CurveType::Special1, 0.0f, 1.5f, 0.0f, -1.0f, edition)));
  }
}

// The set that stands for the dialog's first texts, read by the fields' own rules, is the one an
// OK at once stores: the first family, a = 1.5, b = c = the float nearest 1.2, rise 0, 4 turns of
// 16 divisions, preview 0.
TEST(InitialDureduParams, AreTheFirstTextsAsTheDialogReadsThem) {
  const DureduParams params = InitialDureduParams();
  EXPECT_EQ(params.curveType, CurveType::Archimedean);
  EXPECT_EQ(BitsOf(params.a), BitsOf(1.5f));
  EXPECT_EQ(BitsOf(params.b), BitsOf(1.2f));
  EXPECT_EQ(BitsOf(params.c), BitsOf(1.2f));
  EXPECT_EQ(BitsOf(params.rise), BitsOf(0.0f));
  EXPECT_EQ(params.turns, 4);
  EXPECT_EQ(params.divisions, 16);
  EXPECT_EQ(params.previewType, 0);
}

TEST(GenerateDuredu, TheDefaultSpiralLiesFlatWithSixtyFiveVertices) {
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    OwnedPolyline polyline;
    ASSERT_EQ(GenerateDuredu(InitialDureduParams(), edition, &polyline), 1);
    ASSERT_EQ(polyline.pointCount, 65u);
    ASSERT_EQ(polyline.segmentCount, 64u);
    for (size_t k = 0; k < polyline.segmentCount; ++k) {
      EXPECT_EQ(polyline.segments[k].first, static_cast<int32_t>(k));
      EXPECT_EQ(polyline.segments[k].second, static_cast<int32_t>(k + 1));
    }
    for (size_t k = 0; k < polyline.pointCount; ++k) EXPECT_EQ(polyline.points[k].y, 0.0f) << k;
    EXPECT_TRUE(AgreesTo(8, polyline.points[0].x, 3.0));
    EXPECT_EQ(polyline.points[0].z, 0.0f);
    // A quarter turn at kSamplePi / 2 lands just off the z axis.
    EXPECT_TRUE(AgreesTo(8, polyline.points[4].z, 5.3561926));
    EXPECT_TRUE(AgreesTo(3, polyline.points[4].x, 6.79e-6));
    EXPECT_TRUE(AgreesTo(8, polyline.points[64].x, 40.699081));
    EXPECT_TRUE(AgreesTo(3, polyline.points[64].z, -0.000825));
  }
}

TEST(GenerateDuredu, RiseOneClimbsByTheAngle) {
  DureduParams params = InitialDureduParams();
  params.rise = 1.0f;
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(params, Edition::Japanese, &polyline), 1);
  for (int32_t k = 0; k <= 64; ++k) EXPECT_EQ(polyline.points[k].y, SampleAngle(k, 16)) << k;
  EXPECT_TRUE(AgreesTo(8, polyline.points[64].y, 25.132721));
}

TEST(GenerateDuredu, SampleCountsFromTurnsAndDivisions) {
  struct Case {
    int32_t turns, divisions;
    size_t points, segments;
  };
  const Case cases[] = {
      {0, 16, 1, 0},                   // one vertex at theta 0
      {4, -16, 0, 0},                  // a negative count: an empty object
      {-4, 16, 0, 0}, {-1, -4, 5, 4},  // a positive count from two negatives
      {1, 1, 2, 1},
  };
  for (const Case& c : cases) {
    DureduParams params = InitialDureduParams();
    params.turns = c.turns;
    params.divisions = c.divisions;
    OwnedPolyline polyline;
    EXPECT_EQ(CheckDureduParams(params, Edition::English), 1) << c.turns << "x" << c.divisions;
    ASSERT_EQ(GenerateDuredu(params, Edition::English, &polyline), 1)
        << c.turns << "x" << c.divisions;
    EXPECT_EQ(polyline.pointCount, c.points) << c.turns << "x" << c.divisions;
    EXPECT_EQ(polyline.segmentCount, c.segments) << c.turns << "x" << c.divisions;
  }
}

TEST(GenerateDuredu, NegativeTurnsAndDivisionsWindTheOtherWay) {
  DureduParams params = InitialDureduParams();
  params.turns = -1;
  params.divisions = -4;
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(params, Edition::Japanese, &polyline), 1);
  const double pi = kSamplePi;
  const double angles[] = {0, -pi / 2, -pi, -3 * pi / 2, -2 * pi};
  for (int k = 0; k < 5; ++k) {
    const float theta = SampleAngle(k, -4);
    EXPECT_TRUE(AgreesTo(8, theta, angles[k])) << k;
    const double r =
        CurveRadius(CurveType::Archimedean, theta, 1.5f, 1.2f, 1.2f, Edition::Japanese);
    EXPECT_EQ(polyline.points[k].x, static_cast<float>(r * std::cos(double{theta}))) << k;
    EXPECT_EQ(polyline.points[k].z, static_cast<float>(r * std::sin(double{theta}))) << k;
  }
}

TEST(GenerateDuredu, EnglishSpecial6To8DoNotChangeWithTheCoefficients) {
  for (int32_t type : {CurveType::Special6, CurveType::Special7, CurveType::Special8}) {
    DureduParams params = InitialDureduParams();
    params.curveType = type;
    OwnedPolyline reference, changed;
    ASSERT_EQ(GenerateDuredu(params, Edition::English, &reference), 1);
    params.a = -3.0f;
    params.b = 40.0f;
    params.c = 0.25f;
    ASSERT_EQ(GenerateDuredu(params, Edition::English, &changed), 1);
    ASSERT_EQ(changed.pointCount, reference.pointCount);
    for (size_t k = 0; k < reference.pointCount; ++k) {
      EXPECT_EQ(changed.points[k].x, reference.points[k].x);
      EXPECT_EQ(changed.points[k].z, reference.points[k].z);
    }
  }
}

TEST(GenerateDuredu, RefusesWhatCannotBeBuilt) {
  struct Case {
    const char* what;
    int32_t curveType;
    float b;
    float rise;
    int32_t turns, divisions;
    DureduRefusal refusal;  // the cause JudgeDureduParams names
  };
  constexpr DureduRefusal kZero = DureduRefusal::DivisionsZero;
  constexpr DureduRefusal kMany = DureduRefusal::TooManySamples;
  constexpr DureduRefusal kNotFinite = DureduRefusal::PointNotFinite;
  const Case cases[] = {
      {"divisions 0", CurveType::Archimedean, 1.2f, 0.0f, 4, 0, kZero},
      {"divisions 0 and turns 0", CurveType::Archimedean, 1.2f, 0.0f, 0, 0, kZero},
      {"one sample past the bound", CurveType::Archimedean, 1.2f, 0.0f, kMaxSamples + 1, 1, kMany},
      {"a product that overflows 32 bits to 0", CurveType::Archimedean, 1.2f, 0.0f, 65536, 65536,
       kMany},
      {"a product that overflows 32 bits to a small count", CurveType::Archimedean, 1.2f, 0.0f,
       65537, 65536, kMany},
      {"the largest counts", CurveType::Archimedean, 1.2f, 0.0f, INT32_MAX, INT32_MAX, kMany},
      {"a square root of a negative theta + b", CurveType::Parabolic, -5.0f, 0.0f, 4, 16,
       kNotFinite},
      {"ln(0) at theta 0", CurveType::Special4, 0.0f, 0.0f, 4, 16, kNotFinite},
      {"an infinite rise", CurveType::Archimedean, 1.2f, kInfinity, 4, 16, kNotFinite},
      {"an infinite rise with only the point at 0", CurveType::Archimedean, 1.2f, kInfinity, 0, 16,
       kNotFinite},
  };
  for (const Case& c : cases) {
    DureduParams params = InitialDureduParams();
    params.curveType = c.curveType;
    params.b = c.b;
    params.rise = c.rise;
    params.turns = c.turns;
    params.divisions = c.divisions;
    for (Edition edition : {Edition::Japanese, Edition::English}) {
      OwnedPolyline polyline;
      ASSERT_TRUE(SizeDureduPolyline(&polyline, 1, 0));
      polyline.points[0] = {1, 2, 3};
      EXPECT_EQ(CheckDureduParams(params, edition), 0) << c.what;
      const DureduVerdict verdict = JudgeDureduParams(params, edition);
      EXPECT_EQ(verdict.refusal, c.refusal) << c.what;
      EXPECT_EQ(verdict.samples, int64_t{c.turns} * c.divisions) << c.what;
      // The points of these sets fail at theta 0 already.
      EXPECT_EQ(verdict.sample, c.refusal == kNotFinite ? 0 : -1) << c.what;
      EXPECT_EQ(GenerateDuredu(params, edition, &polyline), 0) << c.what;
      EXPECT_EQ(polyline.points, nullptr) << c.what;
      EXPECT_EQ(polyline.pointCount, 0u) << c.what;
      EXPECT_EQ(polyline.segments, nullptr) << c.what;
      EXPECT_EQ(polyline.segmentCount, 0u) << c.what;
    }
  }
}

// The generator against the per-sample functions, bit for bit: for every set of the table below
// with every type (every family of the list and types outside it) in both editions, each point
// must be SampleAngle's angle lifted with CurveRadius's radius, x = r cos, y = rise theta,
// z = r sin (cos and sin rounded to floats first in the English edition), with the segments
// (k, k + 1), and a set must be refused exactly when one of those points is not finite. The counts
// cross the generator's blocks of 256 samples; the coefficients reach NaN, infinities, overflow
// and subnormal values.
struct SampleSet {
  const char* what;
  float a, b, c, rise;
  int32_t turns, divisions;
};

const SampleSet kSampleSets[] = {
    {"the initial values", 1.5f, 1.2f, 1.2f, 0.0f, 4, 16},
    {"rise 1", 1.5f, 1.2f, 1.2f, 1.0f, 4, 16},
    {"turns 0: the one point at 0", 1.5f, 1.2f, 1.2f, 1.0f, 0, 16},
    {"a negative count: no points", 1.5f, 1.2f, 1.2f, 1.0f, 4, -16},
    {"a negative count from negative turns", 1.5f, 1.2f, 1.2f, 1.0f, -4, 16},
    {"negative turns and divisions", 1.5f, 1.2f, 1.2f, -0.5f, -3, -7},
    {"one block of points less one", 0.75f, 2.5f, -0.5f, 0.25f, 1, 254},
    {"one block of points", 0.75f, 2.5f, -0.5f, 0.25f, 1, 255},
    {"one point past a block", 0.75f, 2.5f, -0.5f, 0.25f, 1, 256},
    {"four blocks and a part", 2.0f, 0.5f, 3.0f, 0.125f, 7, 150},
    {"large angles", 1.25f, 0.3f, 0.7f, 1.0f, 1000, 1},
    {"large angles, far out", 0.001f, 0.9f, 1.1f, 1.0f, 700, -3},
    {"small angles", 1.5f, 1.2f, 1.2f, 1.0f, 1, 5000},
    {"negative coefficients", -2.5f, -0.75f, -1.5f, 2.0f, 3, 40},
    {"b -5: square roots and logarithms of negatives", 1.5f, -5.0f, 1.2f, 0.0f, 2, 30},
    {"b 0: a division by zero and ln(0) at theta 0", 1.5f, 0.0f, 1.2f, 0.0f, 2, 30},
    {"b 1, c 0: ln(1) = 0 in a divisor", 1.5f, 1.0f, 0.0f, 0.0f, 2, 30},
    {"c -1: zero to a negative power", 1.5f, 0.0f, -1.0f, 0.0f, 2, 30},
    {"a huge: products beyond the float range", 3.0e38f, 1.2f, 1.2f, 0.0f, 2, 30},
    {"a subnormal", 1.0e-40f, 1.2f, 1.2f, 0.0f, 2, 30},
    {"a NaN", NAN, 1.2f, 1.2f, 0.0f, 2, 30},
    {"b infinite", 1.5f, INFINITY, 1.2f, 0.0f, 2, 30},
    {"an infinite rise", 1.5f, 1.2f, 1.2f, INFINITY, 2, 30},
    {"a rise whose y overflows late", 1.5f, 1.2f, 1.2f, 1.0e37f, 100, 8},
    {"Logarithmic overflowing after some turns", 1.5f, 1.2f, 1.2f, 0.0f, 40, 20},
};

// Every family of the list, then types outside it.
std::vector<int32_t> SampleTypes() {
  std::vector<int32_t> types(kCurveTypeCount);
  for (int32_t type = 0; type < kCurveTypeCount; ++type) types[type] = type;
  types.insert(types.end(), {kCurveTypeCount, 99, -1, INT32_MIN});
  return types;
}

TEST(GenerateDuredu, EveryPointIsThePerSampleFunctionsBitForBit) {
  int refusedSets = 0, builtSets = 0;
  for (const SampleSet& set : kSampleSets) {
    for (const int32_t type : SampleTypes()) {
      for (const Edition edition : {Edition::Japanese, Edition::English}) {
        const DureduParams params = {type,     set.a,     set.b,         set.c,
                                     set.rise, set.turns, set.divisions, 0};
        const int64_t samples = int64_t{set.turns} * set.divisions;
        const int32_t pointCount = samples < 0 ? 0 : static_cast<int32_t>(samples + 1);
        std::vector<DureduPoint> expected;
        bool finite = true;
        for (int32_t k = 0; k < pointCount && finite; ++k) {
          const DureduPoint point = PerSamplePoint(params, edition, k);
          finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
          expected.push_back(point);
        }
        const std::string where = std::string(set.what) + ", type " + std::to_string(type) +
                                  (edition == Edition::English ? ", English" : ", Japanese");
        OwnedPolyline polyline;
        const int built = GenerateDuredu(params, edition, &polyline);
        EXPECT_EQ(CheckDureduParams(params, edition), built) << where;
        const DureduVerdict verdict = JudgeDureduParams(params, edition);
        if (set.divisions != 0) {
          // The cause of a refusal is the first point that is not finite, found in any block.
          EXPECT_EQ(verdict.refusal, finite ? DureduRefusal::None : DureduRefusal::PointNotFinite)
              << where;
          EXPECT_EQ(verdict.sample, finite ? -1 : static_cast<int32_t>(expected.size()) - 1)
              << where;
          EXPECT_EQ(verdict.pointCount, pointCount) << where;
        }
        if (!finite) {
          ++refusedSets;
          EXPECT_EQ(built, 0) << where << ": a point is not finite";
          EXPECT_TRUE(polyline.pointCount == 0 && polyline.segmentCount == 0) << where;
          continue;
        }
        ++builtSets;
        ASSERT_EQ(built, 1) << where;
        ASSERT_EQ(polyline.pointCount, expected.size()) << where;
        int differing = 0;
        for (size_t k = 0; k < expected.size(); ++k) {
          const DureduPoint& got = polyline.points[k];
          const DureduPoint& want = expected[k];
          if (BitsOf(got.x) != BitsOf(want.x) || BitsOf(got.y) != BitsOf(want.y) ||
              BitsOf(got.z) != BitsOf(want.z)) {
            if (++differing <= 3) {
              ADD_FAILURE() << where << ": point " << k << " is (" << got.x << ", " << got.y << ", "
                            << got.z << "), the per-sample functions give (" << want.x << ", "
                            << want.y << ", " << want.z << ")";
            }
          }
        }
        EXPECT_EQ(differing, 0) << where;
        ASSERT_EQ(polyline.segmentCount, expected.empty() ? 0 : expected.size() - 1) << where;
        for (size_t k = 0; k < polyline.segmentCount; ++k) {
          ASSERT_EQ(polyline.segments[k].first, static_cast<int32_t>(k)) << where;
          ASSERT_EQ(polyline.segments[k].second, static_cast<int32_t>(k + 1)) << where;
        }
      }
    }
  }
  // The table must reach both outcomes, or it would not test the refusal.
  EXPECT_GT(refusedSets, 20);
  EXPECT_GT(builtSets, 400);
}

// Sets whose own samples are all finite while the angles after the last one, in the unused part
// of the generator's last block, overflow a radius, divide by zero or take the square root of a
// negative number. No arithmetic on values of no sample may raise a flag: a host that runs with
// those exceptions unmasked would trap on a set the plug-in accepts.
TEST(GenerateDuredu, NothingPastTheLastSampleRaisesAFlag) {
  struct Case {
    const char* what;
    int32_t curveType;
    float a, b, c, rise;
    int32_t turns, divisions;
  };
  const Case cases[] = {
      {"Logarithmic: 3.7 to the power of the angles past 4 turns overflows a float",
       CurveType::Logarithmic, 3.7f, 0.01f, 2.2f, 1.0f, 4, 16},
      {"Hyperbolic: theta + b is 0 at sample 100 of 65", CurveType::Hyperbolic, 1.5f,
       -SampleAngle(100, 16), 1.2f, 0.0f, 4, 16},
      {"Parabolic winding back: theta + b is negative past sample 64", CurveType::Parabolic, 1.5f,
       30.0f, 1.2f, 0.0f, -4, -16},
  };
  constexpr int kRaised = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
  for (const Case& c : cases) {
    const DureduParams params = {c.curveType, c.a, c.b, c.c, c.rise, c.turns, c.divisions, 0};
    for (const Edition edition : {Edition::Japanese, Edition::English}) {
      const char* const where = edition == Edition::English ? "English" : "Japanese";
      OwnedPolyline polyline;
      std::feclearexcept(FE_ALL_EXCEPT);
      ASSERT_EQ(GenerateDuredu(params, edition, &polyline), 1) << c.what << ", " << where;
      EXPECT_EQ(std::fetestexcept(kRaised), 0) << c.what << ", " << where << ": generating";
      std::feclearexcept(FE_ALL_EXCEPT);
      EXPECT_EQ(CheckDureduParams(params, edition), 1) << c.what << ", " << where;
      EXPECT_EQ(std::fetestexcept(kRaised), 0) << c.what << ", " << where << ": checking";
      std::feclearexcept(FE_ALL_EXCEPT);
    }
  }
}

TEST(GenerateDuredu, BuildsUpToTheBound) {
  DureduParams params = InitialDureduParams();
  params.turns = kMaxSamples / 16;
  params.divisions = 16;
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(params, Edition::English, &polyline), 1);
  EXPECT_EQ(polyline.pointCount, static_cast<size_t>(kMaxSamples) + 1);
  EXPECT_EQ(polyline.segmentCount, static_cast<size_t>(kMaxSamples));
  EXPECT_EQ(polyline.segments[polyline.segmentCount - 1].second, kMaxSamples);
}

// The storage: sizing replaces what the polyline held, counts of 0 hold nothing, and a size
// that cannot be had (here a byte count beyond the address space) is false with nothing held,
// which is how the generator refuses a set it has no memory for. The sanitizer tree's leak
// check sees that every block is handed back.
TEST(DureduPolylineStorage, SizesReplacesAndFailsEmpty) {
  struct Case {
    const char* what;
    size_t points, segments;
    bool sized;
  };
  // Counts whose byte counts overflow size_t.
  const size_t kTooManyPoints = static_cast<size_t>(-1) / sizeof(DureduPoint) + 1;
  const size_t kTooManySegments = static_cast<size_t>(-1) / sizeof(DureduSegment) + 1;
  const Case cases[] = {
      {"both arrays", 5, 4, true},
      {"points only", 1, 0, true},
      {"nothing", 0, 0, true},
      {"more points than bytes can count", kTooManyPoints, 4, false},
      {"more segments than bytes can count", 5, kTooManySegments, false},
  };
  for (const Case& c : cases) {
    OwnedPolyline polyline;
    ASSERT_TRUE(SizeDureduPolyline(&polyline, 3, 2)) << c.what;
    polyline.points[2] = {1, 2, 3};
    polyline.segments[1] = {1, 2};
    EXPECT_EQ(SizeDureduPolyline(&polyline, c.points, c.segments), c.sized) << c.what;
    EXPECT_EQ(polyline.pointCount, c.sized ? c.points : 0u) << c.what;
    EXPECT_EQ(polyline.segmentCount, c.sized ? c.segments : 0u) << c.what;
    EXPECT_EQ(polyline.points != nullptr, c.sized && c.points > 0) << c.what;
    EXPECT_EQ(polyline.segments != nullptr, c.sized && c.segments > 0) << c.what;
    if (c.sized) {
      // Every item can be written.
      for (size_t k = 0; k < polyline.pointCount; ++k) polyline.points[k] = {0, 0, 0};
      for (size_t k = 0; k < polyline.segmentCount; ++k) polyline.segments[k] = {0, 1};
    }
    FreeDureduPolyline(&polyline);
    EXPECT_EQ(polyline.points, nullptr) << c.what;
    EXPECT_EQ(polyline.pointCount, 0u) << c.what;
    EXPECT_EQ(polyline.segments, nullptr) << c.what;
    EXPECT_EQ(polyline.segmentCount, 0u) << c.what;
    FreeDureduPolyline(&polyline);  // an empty one stays empty
    EXPECT_EQ(polyline.points, nullptr) << c.what;
  }
}

}  // namespace
