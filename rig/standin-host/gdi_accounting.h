// The stand-in host's GDI and heap accounting: the plug-in's own bitmap and memory device context
// calls, and its heap blocks, counted.
//
// Wine reports no GDI object counts, and the process heap is shared with the host, so the host
// redirects the plug-in module's imports of LoadBitmapA, DeleteObject, CreateCompatibleDC and
// DeleteDC (and MessageBeep, the dialog's warning) to counting wrappers by patching its import
// address table after loading it, and its C runtime heap calls likewise. A handle counts as
// deleted only when it is one the wrappers saw created and not yet deleted; a freed block only
// when the wrappers saw it allocated.
#pragma once

#include <cstdint>

struct StandinGdiCounts {
  int32_t bitmapsLoaded = 0;        // LoadBitmapA calls that gave a bitmap
  int32_t failedBitmapLoads = 0;    // LoadBitmapA calls that gave none
  int32_t bitmapsDeleted = 0;       // DeleteObject calls on a live loaded bitmap
  int32_t otherObjectsDeleted = 0;  // DeleteObject calls on anything else
  int32_t contextsCreated = 0;      // CreateCompatibleDC calls that gave a context
  int32_t failedContextCreations = 0;
  int32_t contextsDeleted = 0;       // DeleteDC calls on a live created context
  int32_t otherContextsDeleted = 0;  // DeleteDC calls on anything else
  int32_t warningBeeps = 0;          // MessageBeep calls
  int32_t liveBitmaps = 0;           // loaded and not deleted, at the time of reading
  int32_t liveContexts = 0;          // created and not deleted, at the time of reading
  int32_t heapBlocksAllocated = 0;   // blocks the plug-in's malloc, calloc and realloc gave
  int32_t liveHeapBlocks = 0;        // allocated and not freed, at the time of reading
};

// Redirects the GDI, warning-sound and heap imports of the loaded `module` (an HMODULE) to the
// counting wrappers. Returns how many import slots it redirected: 9 for a module that imports
// all of LoadBitmapA, DeleteObject, CreateCompatibleDC, DeleteDC, MessageBeep, malloc, calloc,
// realloc and free by name.
int CountStandinGdiCalls(void* module);

// The counts since the last reset; safe to call from the driver's thread.
StandinGdiCounts ReadStandinGdiCounts();

// Zeroes the counts and forgets the live handles.
void ResetStandinGdiCounts();
