// A small DLL for the GDI and heap accounting's own test: it makes and releases bitmaps, memory
// device contexts and heap blocks through the same imports as the plug-in, or leaks one on
// purpose.
#define OEMRESOURCE
#include <windows.h>

#include <cstdlib>

extern "C" {

// A paint's worth: a bitmap into a memory context, both released, context first; and a warning.
__declspec(dllexport) int PaintBalanced() {
  HBITMAP bitmap = LoadBitmapA(nullptr, MAKEINTRESOURCEA(OBM_CLOSE));
  HDC context = CreateCompatibleDC(nullptr);
  if (bitmap == nullptr || context == nullptr) return 0;
  HGDIOBJ previous = SelectObject(context, bitmap);
  SelectObject(context, previous);
  DeleteDC(context);
  DeleteObject(bitmap);
  MessageBeep(MB_ICONWARNING);
  return 1;
}

__declspec(dllexport) int LeakOneBitmap() {
  return LoadBitmapA(nullptr, MAKEINTRESOURCEA(OBM_CLOSE)) != nullptr ? 1 : 0;
}

__declspec(dllexport) int LeakOneContext() {
  return CreateCompatibleDC(nullptr) != nullptr ? 1 : 0;
}

// DeleteObject of an object that did not come from LoadBitmapA.
__declspec(dllexport) int DeleteABrush() {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  return brush != nullptr && DeleteObject(brush) ? 1 : 0;
}

// The heap calls go through volatile function pointers: a compiler may drop a malloc whose block
// is only tested or freed, and its free, as no conforming program could tell the difference (clang
// does), but it cannot know what a volatile pointer holds, so it makes every call below. Each
// pointer is set at the call, after the accounting has patched the module, so that its call goes
// through the patched import slot.
using Malloc = void* (*)(size_t);
using Calloc = void* (*)(size_t, size_t);
using Realloc = void* (*)(void*, size_t);
using Free = void (*)(void*);

// A block allocated, grown and freed, and one from calloc freed.
__declspec(dllexport) int AllocateBalanced() {
  const Malloc volatile allocate = std::malloc;
  const Realloc volatile reallocate = std::realloc;
  const Calloc volatile allocateZeroed = std::calloc;
  const Free volatile release = std::free;
  void* block = allocate(16);
  void* grown = reallocate(block, 4096);
  void* zeroed = allocateZeroed(4, 8);
  if (grown == nullptr || zeroed == nullptr) return 0;
  release(grown);
  release(zeroed);
  return 1;
}

__declspec(dllexport) int LeakOneBlock() {
  const Malloc volatile allocate = std::malloc;
  return allocate(32) != nullptr ? 1 : 0;
}

}  // extern "C"
