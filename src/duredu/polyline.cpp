// The polyline's storage: two arrays from the C heap, whose failure is a result, not an exception.
#include <cstdlib>

#include "duredu/duredu.h"

namespace {

// A block of `count` items of `size` bytes, or null when there is none to be had, the byte count
// overflowing included. A count of 0 is null and no failure, which `failed` tells apart.
void* AllocateItems(size_t count, size_t size, bool* failed) {
  if (count == 0) return nullptr;
  void* block = count <= static_cast<size_t>(-1) / size ? std::malloc(count * size) : nullptr;
  if (block == nullptr) *failed = true;
  return block;
}

}  // namespace

bool SizeDureduPolyline(DureduPolyline* polyline, size_t pointCount, size_t segmentCount) {
  // Freed first, not moved by realloc: the old values are not kept, and a failure leaves nothing.
  FreeDureduPolyline(polyline);
  bool failed = false;
  polyline->points =
      static_cast<DureduPoint*>(AllocateItems(pointCount, sizeof(DureduPoint), &failed));
  polyline->segments =
      static_cast<DureduSegment*>(AllocateItems(segmentCount, sizeof(DureduSegment), &failed));
  if (failed) {
    FreeDureduPolyline(polyline);
    return false;
  }
  polyline->pointCount = pointCount;
  polyline->segmentCount = segmentCount;
  return true;
}

void FreeDureduPolyline(DureduPolyline* polyline) {
  std::free(polyline->points);
  std::free(polyline->segments);
  *polyline = DureduPolyline();
}
