// Writing a polyline as a Wavefront OBJ file, for people to look at the spirals the plug-in makes.
#pragma once

#include <cstdio>

#include "duredu/duredu.h"

// Writes `polyline` to `file`: one "v x y z" line a point with nine significant digits, then one
// "l i j" line a segment with 1-based indices. Returns 1 when every line was written, 0 when the
// file refused a write.
int WriteObj(std::FILE* file, const DureduPolyline& polyline);
