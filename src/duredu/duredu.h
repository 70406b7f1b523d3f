// Duredu generation: the parameter block, the polyline that becomes one host object, and the
// generator that samples a curve family into it. Portable and free of host and window code: the
// plug-in hands the polyline to the host. The families are listed in src/editions/facts.txt, their
// CurveType values in src/editions/curve_families.h; their formulas and the sample angle are
// src/duredu/curve_formulas.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editions/editions.h"

// The decimal 3.14159 as a float (bit pattern 0x40490FD0), not pi: the sample angles are formed
// from it, so a whole number of turns ends slightly short of a multiple of 2 pi.
constexpr float kSamplePi = 3.14159f;

// The most samples (turns times divisions) one spiral may have. The plug-in holds 20 bytes a
// sample and the host at least as much again for its own vertices and faces, and it makes two
// host calls a sample; a million samples keeps all of that near 50 MB and a few seconds inside a
// 32-bit host, and is already far more than any spiral a person draws.
constexpr int32_t kMaxSamples = 1000000;

// The parameter block the dialog fills and the generator reads.
struct DureduParams {
  int32_t curveType;  // a CurveType; -1 after an OK with nothing selected
  float a, b, c;      // the family's coefficients
  float rise;         // y gained per radian
  int32_t turns;
  int32_t divisions;    // samples per turn
  int32_t previewType;  // the preview frame shown; the generator never reads it
};

struct DureduPoint {
  float x, y, z;
};

struct DureduSegment {
  int32_t first, second;  // point indices k and k + 1
};

// The spiral's storage: two arrays from malloc with their counts, null and 0 while empty. Plain
// data without a destructor: whoever sizes one frees it (FreeDureduPolyline).
struct DureduPolyline {
  DureduPoint* points = nullptr;
  size_t pointCount = 0;
  DureduSegment* segments = nullptr;
  size_t segmentCount = 0;
};

// Makes `polyline` hold `pointCount` points and `segmentCount` segments, their values not yet
// written, in place of what it held. Returns true when it does; false when the memory cannot be
// had, the polyline then left empty. A count of 0 holds no memory.
bool SizeDureduPolyline(DureduPolyline* polyline, size_t pointCount, size_t segmentCount);

// Hands the polyline's memory back and leaves it empty; an empty polyline stays as it is.
void FreeDureduPolyline(DureduPolyline* polyline);

// Samples the family of `params` into `polyline` (which it replaces): n = turns * divisions
// samples k = 0..n at SampleAngle(k, divisions), lifted to (r cos, rise * theta, r sin), joined by
// the segments (k, k + 1). A negative n gives an empty polyline; turns 0 gives the one point at 0.
// Returns 1 when the polyline was built, 0 when the set cannot be built: divisions 0, more than
// kMaxSamples samples, a point with a coordinate that is not finite, or no memory for the points.
// On 0 the polyline is left empty.
int GenerateDuredu(const DureduParams& params, Edition edition, DureduPolyline* polyline);

// Whether GenerateDuredu would build `params`: 1 when it would, 0 when it would refuse them.
// Evaluates every sample as the generator does, without keeping any: the verdict alone, for a
// caller that needs no points. The plug-in calls neither this nor JudgeDureduParams (its dialog
// generates at OK and keeps the points it inserts); the tests, the fuzzers and the stand-in host
// do. Both stay beside the generator all the same: they run its own sampling (generate.cpp), and
// a verdict computed anywhere else would write its refusal rules a second time.
int CheckDureduParams(const DureduParams& params, Edition edition);

// Why GenerateDuredu refuses a set, checked in this order.
enum class DureduRefusal : int32_t {
  None,            // it builds the set
  DivisionsZero,   // divisions is 0
  TooManySamples,  // turns * divisions is more than kMaxSamples
  PointNotFinite,  // a sample has a coordinate that is an infinity or not a number
};

struct DureduVerdict {
  DureduRefusal refusal = DureduRefusal::None;
  int64_t samples = 0;     // n = turns * divisions, in 64 bits
  int64_t pointCount = 0;  // the points it builds (n + 1, none for a negative n); 0 when refused
                           // before sampling
  int32_t sample = -1;     // PointNotFinite: the index k of the first such sample; else -1
};

// What GenerateDuredu would do with `params`, and why it would refuse them: evaluates the samples
// as CheckDureduParams does, for a caller that reports the cause to a person.
DureduVerdict JudgeDureduParams(const DureduParams& params, Edition edition);
