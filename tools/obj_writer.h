// Writing polylines as Wavefront OBJ files, for people to look at the spirals the plug-in makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "duredu/duredu.h"

// Writes `pointCount` points and `pairCount` index pairs to `file`: one "v x y z" line a point
// with nine significant digits, then one "l i j" line a pair with 1-based indices.
// `coordinates` holds the x, y and z of each point in turn, `pairs` the two 0-based point
// indices of each line in turn. Returns 1 when every line was written, 0 when the file refused a
// write.
int WriteObjLines(std::FILE* file, const float* coordinates, size_t pointCount,
                  const int32_t* pairs, size_t pairCount);

// Writes `polyline` the same way: its points, then its segments.
int WriteObj(std::FILE* file, const DureduPolyline& polyline);
