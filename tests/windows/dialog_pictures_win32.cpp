// The parameter dialog's pictures as its tests look at them (dialog_pictures.h).
#include "tests/windows/dialog_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The preview strip as the build drew it: 1560 x 70 pixels of an 8-bit colour-table DIB whose
// rows are stored bottom up, read into top-down rows.
struct Strip {
  // Both sizes stay 0 until the headers have been accepted, so a strip that could not be read
  // counts as too small in FrameMismatches.
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
};

Strip ReadStrip() {
  Strip strip;
  std::FILE* file = std::fopen(PELMORA_PREVIEW_STRIP_BMP, "rb");
  if (!file) {
    ADD_FAILURE() << "no preview strip at " << PELMORA_PREVIEW_STRIP_BMP;
    return strip;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  BITMAPFILEHEADER fileHeader;
  BITMAPINFOHEADER header;
  if (bytes.size() < sizeof fileHeader + sizeof header) {
    ADD_FAILURE() << "preview strip too short";
    return strip;
  }
  // Copied out, not read in place: the info header starts at offset 14 of the buffer, which is not
  // aligned for its 32-bit fields.
  std::memcpy(&fileHeader, bytes.data(), sizeof fileHeader);
  std::memcpy(&header, bytes.data() + sizeof fileHeader, sizeof header);
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_GT(header.biHeight, 0);
  // EXPECT only records a failure, and the ASSERT macros need a void function, so this line does
  // the stopping. A top-down DIB has a negative height, which the bottom-up row arithmetic below
  // cannot take.
  if (header.biBitCount != 8 || header.biHeight <= 0) return strip;
  const uint8_t* table = bytes.data() + sizeof fileHeader + header.biSize;
  const uint8_t* rows = bytes.data() + fileHeader.bfOffBits;
  // DIB rows are padded to a multiple of four bytes: a width of 1560 stays 1560, a width of 5
  // would give 8.
  const size_t stride = (static_cast<size_t>(header.biWidth) + 3) / 4 * 4;
  strip.width = header.biWidth;
  strip.height = header.biHeight;
  for (int y = 0; y < strip.height; ++y) {
    // Turns the rows over: with 70 rows, y 0 reads stored row 69 and y 69 reads stored row 0.
    const uint8_t* row = rows + stride * (strip.height - 1 - y);
    for (int x = 0; x < strip.width; ++x) {
      // A colour table entry is four bytes in the order blue, green, red, unused, hence the
      // indices 2, 1, 0.
      const uint8_t* entry = table + 4 * row[x];
      strip.pixels.push_back({entry[2], entry[1], entry[0]});
    }
  }
  return strip;
}

// The file is read at the first call and kept for the rest of the program. A failed read is kept
// as well: its failure goes to the test running at that moment, and later tests get the same empty
// strip.
const Strip& PreviewStrip() {
  static const Strip strip = ReadStrip();
  return strip;
}

}  // namespace

// Rows are packed without padding, three bytes a pixel. The position is not checked here, so
// callers compare sizes first.
Rgb PixelAt(const DialogPicture& picture, int x, int y) {
  const uint8_t* p = &picture.rgb[3 * (static_cast<size_t>(y) * picture.width + x)];
  return {p[0], p[1], p[2]};
}

Rgb DialogBackground() {
  const COLORREF colour = GetSysColor(COLOR_3DFACE);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

int FrameMismatches(const DialogPicture& client, int frame) {
  const Strip& strip = PreviewStrip();
  // Frames lie side by side in the strip: frame 12 starts at column 1440 and needs a width of
  // 1560. The size returned on failure, 8400, can't be mistaken for a match.
  if (strip.width < kFrameWidth * (frame + 1) || client.width < kPreviewLeft + kFrameWidth ||
      client.height < kPreviewTop + kFrameHeight) {
    return kFrameWidth * kFrameHeight;
  }
  int mismatches = 0;
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const Rgb expected =
          strip.pixels[static_cast<size_t>(y) * strip.width + kFrameWidth * frame + x];
      if (!(PixelAt(client, kPreviewLeft + x, kPreviewTop + y) == expected)) ++mismatches;
    }
  }
  return mismatches;
}

// Looks at 124 by 74 pixels, from (48, 28) to (171, 101), so `client` must be at least 172 by 102.
int NonBackgroundAroundPreview(const DialogPicture& client) {
  const Rgb background = DialogBackground();
  int count = 0;
  for (int y = kPreviewTop - 2; y < kPreviewTop + kFrameHeight + 2; ++y) {
    for (int x = kPreviewLeft - 2; x < kPreviewLeft + kFrameWidth + 2; ++x) {
      if (!(PixelAt(client, x, y) == background)) ++count;
    }
  }
  return count;
}

void ExpectFrameAt(const DialogPicture& client, int frame) {
  // The extra column is the one at x = 170, read below as the right-hand border. A failed ASSERT
  // leaves only this function; the calling test goes on.
  ASSERT_GE(client.width, kPreviewLeft + kFrameWidth + 1);
  EXPECT_EQ(FrameMismatches(client, frame), 0) << "frame " << frame;
  const Rgb background = DialogBackground();
  // Every seventh pixel of each border is sampled, 10 rows here and 18 columns below, which is
  // enough to show a block shifted by one pixel.
  for (int y = kPreviewTop; y < kPreviewTop + kFrameHeight; y += 7) {
    EXPECT_EQ(PixelAt(client, kPreviewLeft - 1, y), background) << y;
    EXPECT_EQ(PixelAt(client, kPreviewLeft + kFrameWidth, y), background) << y;
  }
  for (int x = kPreviewLeft; x < kPreviewLeft + kFrameWidth; x += 7) {
    EXPECT_EQ(PixelAt(client, x, kPreviewTop - 1), background) << x;
    EXPECT_EQ(PixelAt(client, x, kPreviewTop + kFrameHeight), background) << x;
  }
}

// Tries each offset at which `inner` fits and stops at the first match. An `inner` larger than
// `outer` in either direction leaves no offset to try and gives false.
bool HoldsPicture(const DialogPicture& outer, const DialogPicture& inner) {
  bool inside = false;
  for (int top = 0; top <= outer.height - inner.height && !inside; ++top) {
    for (int left = 0; left <= outer.width - inner.width && !inside; ++left) {
      // Assumed true until a row differs; the same flag ends the row loop on a mismatch and both
      // offset loops on a match.
      inside = true;
      for (int y = 0; y < inner.height && inside; ++y) {
        inside = std::memcmp(&outer.rgb[3 * ((static_cast<size_t>(top) + y) * outer.width + left)],
                             &inner.rgb[3 * static_cast<size_t>(y) * inner.width],
                             3 * static_cast<size_t>(inner.width)) == 0;
      }
    }
  }
  return inside;
}

// `right` and `bottom` are exclusive, as usual for a RECT: {10, 5, 13, 7} gives 2 rows of 9 bytes.
// The packed result has the layout of DrawLikeTheLabel's, so DifferingPixels can compare the two.
std::vector<uint8_t> PixelsOf(const DialogPicture& picture, const RECT& area) {
  std::vector<uint8_t> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = &picture.rgb[3 * (static_cast<size_t>(y) * picture.width + area.left)];
    pixels.insert(pixels.end(), row, row + 3 * static_cast<size_t>(area.right - area.left));
  }
  return pixels;
}

// `font` stays the caller's: it is selected for the drawing and put back, not deleted.
std::vector<uint8_t> DrawLikeTheLabel(HFONT font, int width, int height, const wchar_t* text) {
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top down
  format.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel the rows need no padding, so the copy below can run through all pixels with
  // one index.
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont = SelectObject(dc, font);
  RECT area = {0, 0, width, height};
  FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // Text is drawn with an opaque background by default, and a new context's background colour is
  // white; without this the text would stand on white boxes.
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  DrawTextW(dc, text, -1, &area, DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK);
  // GDI may batch drawing calls, so they must be finished before the bitmap's memory is read
  // directly.
  GdiFlush();
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(width) * height);
  const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = bgrx[4 * i + 2];
    rgb[3 * i + 1] = bgrx[4 * i + 1];
    rgb[3 * i + 2] = bgrx[4 * i];
  }
  // A bitmap can't be deleted while selected into a context, so the old objects go back first.
  // `bits` belongs to the bitmap, which is why the pixels are copied before this.
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return rgb;
}

// A pixel counts once however many of its three bytes differ. For unequal sizes the larger
// picture's pixel count is returned.
size_t DifferingPixels(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right) {
  if (left.size() != right.size()) return std::max(left.size(), right.size()) / 3;
  size_t count = 0;
  for (size_t i = 0; i < left.size(); i += 3) {
    if (std::memcmp(&left[i], &right[i], 3) != 0) ++count;
  }
  return count;
}

// The length of `rgb` must be a multiple of three, as PixelsOf and DrawLikeTheLabel return it.
int PixelsOtherThan(const std::vector<uint8_t>& rgb, Rgb colour) {
  int count = 0;
  for (size_t i = 0; i < rgb.size(); i += 3) {
    if (!(Rgb{rgb[i], rgb[i + 1], rgb[i + 2]} == colour)) ++count;
  }
  return count;
}
