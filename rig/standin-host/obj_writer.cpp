// The Wavefront OBJ writer of the stand-in host.
#include "standin-host/obj_writer.h"

#include <cinttypes>

// Prints the points, then the index pairs, into the caller's stream, stopping at the first failed
// print.
int WriteObjLines(std::FILE* file, const float* coordinates, size_t pointCount,
                  const int32_t* pairs, size_t pairCount) {
  for (size_t i = 0; i < pointCount; ++i) {
    const float* point = coordinates + 3 * i;
    if (std::fprintf(file, "v %.9g %.9g %.9g\n", point[0], point[1], point[2]) < 0) return 0;
  }
  for (size_t i = 0; i < pairCount; ++i) {
    const int32_t* pair = pairs + 2 * i;
    // Widened before adding 1, so index 2147483647 prints as 2147483648 instead of overflowing.
    if (std::fprintf(file, "l %" PRId64 " %" PRId64 "\n", int64_t{pair[0]} + 1,
                     int64_t{pair[1]} + 1) < 0) {
      return 0;
    }
  }
  // Buffered lines can still fail here; the stream stays open.
  return std::fflush(file) == 0;
}
