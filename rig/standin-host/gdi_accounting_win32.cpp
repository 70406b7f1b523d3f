// GDI and heap accounting of a loaded plug-in: the counting wrappers, and the patching of the
// module's import slots that sends its own calls through them.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "standin-host/gdi_accounting.h"

namespace {

StandinGdiCounts standinGdiCounts;

// The dialog runs on one thread and the driver reads on another.
std::mutex countsLock;
std::set<HGDIOBJ> liveBitmaps;   // returned by LoadBitmapA and not deleted since
std::set<HDC> liveContexts;      // returned by CreateCompatibleDC and not deleted since
std::set<uintptr_t> liveBlocks;  // addresses the plug-in's allocations gave and not freed since

HBITMAP WINAPI CountedLoadBitmapA(HINSTANCE instance, LPCSTR name) {
  HBITMAP bitmap = LoadBitmapA(instance, name);
  std::lock_guard<std::mutex> hold(countsLock);
  if (bitmap == nullptr) {
    ++standinGdiCounts.failedBitmapLoads;
  } else {
    ++standinGdiCounts.bitmapsLoaded;
    liveBitmaps.insert(bitmap);
  }
  return bitmap;
}

BOOL WINAPI CountedDeleteObject(HGDIOBJ object) {
  {
    std::lock_guard<std::mutex> hold(countsLock);
    if (liveBitmaps.erase(object) != 0) {
      ++standinGdiCounts.bitmapsDeleted;
    } else {
      ++standinGdiCounts.otherObjectsDeleted;
    }
  }
  return DeleteObject(object);
}

HDC WINAPI CountedCreateCompatibleDC(HDC context) {
  HDC created = CreateCompatibleDC(context);
  std::lock_guard<std::mutex> hold(countsLock);
  if (created == nullptr) {
    ++standinGdiCounts.failedContextCreations;
  } else {
    ++standinGdiCounts.contextsCreated;
    liveContexts.insert(created);
  }
  return created;
}

BOOL WINAPI CountedDeleteDC(HDC context) {
  {
    std::lock_guard<std::mutex> hold(countsLock);
    if (liveContexts.erase(context) != 0) {
      ++standinGdiCounts.contextsDeleted;
    } else {
      ++standinGdiCounts.otherContextsDeleted;
    }
  }
  return DeleteDC(context);
}

BOOL WINAPI CountedMessageBeep(UINT type) {
  {
    std::lock_guard<std::mutex> hold(countsLock);
    ++standinGdiCounts.warningBeeps;
  }
  return MessageBeep(type);
}

// A block the plug-in allocated; null (a failed allocation) is not one.
void NoteAllocated(void* block) {
  if (block == nullptr) return;
  std::lock_guard<std::mutex> hold(countsLock);
  ++standinGdiCounts.heapBlocksAllocated;
  liveBlocks.insert(reinterpret_cast<uintptr_t>(block));
}

// A block the plug-in let go of; blocks from before the patch are not counted.
void NoteFreed(uintptr_t block) {
  std::lock_guard<std::mutex> hold(countsLock);
  liveBlocks.erase(block);
}

void* __cdecl CountedMalloc(size_t size) {
  void* block = std::malloc(size);
  NoteAllocated(block);
  return block;
}

void* __cdecl CountedCalloc(size_t count, size_t size) {
  void* block = std::calloc(count, size);
  NoteAllocated(block);
  return block;
}

// The old address is kept only as the key of the block it named and never dereferenced, which
// GCC's use-after-free analysis cannot tell (clang has no such warning, and would warn of the
// unknown name).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
void* __cdecl CountedRealloc(void* block, size_t size) {
  const auto old = reinterpret_cast<uintptr_t>(block);
  void* moved = std::realloc(block, size);
  // A failed realloc keeps the old block; a size of 0 may free it and give null.
  if (moved != nullptr || size == 0) {
    NoteFreed(old);
    NoteAllocated(moved);
  }
  return moved;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void __cdecl CountedFree(void* block) {
  NoteFreed(reinterpret_cast<uintptr_t>(block));
  std::free(block);
}

struct Redirection {
  const char* dll;
  const char* name;
  void* wrapper;
};

const Redirection kRedirections[] = {
    {"user32.dll", "LoadBitmapA", reinterpret_cast<void*>(&CountedLoadBitmapA)},
    {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(&CountedDeleteObject)},
    {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<void*>(&CountedCreateCompatibleDC)},
    {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(&CountedDeleteDC)},
    {"user32.dll", "MessageBeep", reinterpret_cast<void*>(&CountedMessageBeep)},
    {"msvcrt.dll", "malloc", reinterpret_cast<void*>(&CountedMalloc)},
    {"msvcrt.dll", "calloc", reinterpret_cast<void*>(&CountedCalloc)},
    {"msvcrt.dll", "realloc", reinterpret_cast<void*>(&CountedRealloc)},
    {"msvcrt.dll", "free", reinterpret_cast<void*>(&CountedFree)},
};

// Points one import address table slot at `target`, lifting the page's write protection for it.
bool PatchSlot(void** slot, void* target) {
  DWORD protection;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
  *slot = target;
  DWORD unused;
  VirtualProtect(slot, sizeof *slot, protection, &unused);
  return true;
}

}  // namespace

int CountStandinGdiCalls(void* module) {
  if (module == nullptr) return 0;
  auto* base = static_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return 0;
  // The headers and thunks of the process's own architecture, as a loaded module has: PE32 with
  // 4-byte slots in the 32-bit host, PE32+ with 8-byte slots in the 64-bit one.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return 0;
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return 0;

  int redirected = 0;
  for (auto* descriptor =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    const char* dll = reinterpret_cast<const char*>(base + descriptor->Name);
    // The names come from the lookup table; the address table beside it holds what the loader
    // bound, slot for slot.
    if (descriptor->OriginalFirstThunk == 0) continue;
    const auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(base + descriptor->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      const char* name = reinterpret_cast<const char*>(byName->Name);
      for (const Redirection& redirection : kRedirections) {
        if (lstrcmpiA(dll, redirection.dll) != 0 || std::strcmp(name, redirection.name) != 0)
          continue;
        if (PatchSlot(reinterpret_cast<void**>(&slots->u1.Function), redirection.wrapper))
          ++redirected;
      }
    }
  }
  return redirected;
}

StandinGdiCounts ReadStandinGdiCounts() {
  std::lock_guard<std::mutex> hold(countsLock);
  StandinGdiCounts counts = standinGdiCounts;
  counts.liveBitmaps = static_cast<int32_t>(liveBitmaps.size());
  counts.liveContexts = static_cast<int32_t>(liveContexts.size());
  counts.liveHeapBlocks = static_cast<int32_t>(liveBlocks.size());
  return counts;
}

void ResetStandinGdiCounts() {
  std::lock_guard<std::mutex> hold(countsLock);
  standinGdiCounts = StandinGdiCounts();
  liveBitmaps.clear();
  liveContexts.clear();
  liveBlocks.clear();
}
