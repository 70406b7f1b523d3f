// A reader of extended dialog templates (DLGTEMPLATEEX), as a module's RT_DIALOG resource holds
// them, so that tests can say what a built DLL's dialog is made of without the window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One control of the template.
struct TemplateItem {
  uint32_t helpId, exStyle, style;
  int16_t x, y, cx, cy;
  uint32_t id;
  std::string className;  // lower case: a standard class atom's name or the stored name
  std::u16string text;    // the text, or "#" and the number for an ordinal
  uint16_t extraCount;    // bytes of creation data, which the reader skips
};

// The template's header, in the resource's order, and its controls. A name or an ordinal (the
// menu, the window class) reads as the name, as "#" and the number, or as "" when absent.
struct DialogTemplate {
  uint16_t version, signature;
  uint32_t helpId, exStyle, style;
  int16_t x, y, cx, cy;
  std::u16string menu, windowClass, caption;
  uint16_t pointSize, weight;
  uint8_t italic, charset;
  std::u16string face;
  std::vector<TemplateItem> items;
};

// Reads the extended template of `size` bytes at `data` into `dialog`. Returns 1 when it was
// read, 0 when the template runs past its end (what was read before stays in `dialog`).
int ReadDialogTemplate(const uint8_t* data, size_t size, DialogTemplate* dialog);
