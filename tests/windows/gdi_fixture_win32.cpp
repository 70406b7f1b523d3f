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

// A block allocated, grown and freed, and one from calloc freed.
__declspec(dllexport) int AllocateBalanced() {
  void* block = std::malloc(16);
  void* grown = std::realloc(block, 4096);
  void* zeroed = std::calloc(4, 8);
  if (grown == nullptr || zeroed == nullptr) return 0;
  std::free(grown);
  std::free(zeroed);
  return 1;
}

__declspec(dllexport) int LeakOneBlock() { return std::malloc(32) != nullptr ? 1 : 0; }

}  // extern "C"
