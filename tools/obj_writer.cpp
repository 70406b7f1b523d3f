// The Wavefront OBJ writer of the project's tools.
#include "tools/obj_writer.h"

int WriteObj(std::FILE* file, const DureduPolyline& polyline) {
  for (const DureduPoint& point : polyline.points) {
    if (std::fprintf(file, "v %.9g %.9g %.9g\n", point.x, point.y, point.z) < 0) return 0;
  }
  for (const DureduSegment& segment : polyline.segments) {
    // OBJ counts vertices from 1, so the segment 0, 1 becomes "l 1 2".
    if (std::fprintf(file, "l %d %d\n", segment.first + 1, segment.second + 1) < 0) return 0;
  }
  // Buffered lines may fail only when flushed, so the flush decides the result.
  return std::fflush(file) == 0;
}
