// A polyline that frees itself at the end of its scope, for the tests that hold one.
#pragma once

#include "duredu/duredu.h"

struct OwnedPolyline : DureduPolyline {
  OwnedPolyline() = default;
  OwnedPolyline(const OwnedPolyline&) = delete;
  OwnedPolyline& operator=(const OwnedPolyline&) = delete;
  ~OwnedPolyline() { FreeDureduPolyline(this); }
};
