// Writing points and lines as a Wavefront OBJ file: how the stand-in host hands the object a
// plug-in made to people and to other programs (Assimp, the gallery).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Writes `pointCount` points and `pairCount` index pairs to `file`: one "v x y z" line a point
// with nine significant digits, then one "l i j" line a pair with 1-based indices.
// `coordinates` holds the x, y and z of each point in turn, `pairs` the two 0-based point
// indices of each line in turn. Returns 1 when every line was written, 0 when the file refused a
// write.
int WriteObjLines(std::FILE* file, const float* coordinates, size_t pointCount,
                  const int32_t* pairs, size_t pairCount);
