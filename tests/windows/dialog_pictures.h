// The parameter dialog's pictures as its tests look at them: pixels of a captured window, the
// preview strip the build drew and where the dialog shows its frames, and texts drawn as the θ
// label draws its own, for comparison.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "standin-host/dialog_driver.h"

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

// The pixel at (x, y) of `picture`, which must lie inside it.
Rgb PixelAt(const DialogPicture& picture, int x, int y);

// The dialog's face colour, its background.
Rgb DialogBackground();

// The preview area's place in the dialog's client area, and the size of one frame of the strip.
constexpr int kPreviewLeft = 50, kPreviewTop = 30, kFrameWidth = 120, kFrameHeight = 70;

// How many pixels of the preview area differ from frame `frame` of the preview strip the build
// drew (PELMORA_PREVIEW_STRIP_BMP); every one when the strip or the picture is too small. A strip
// that cannot be read fails the test.
int FrameMismatches(const DialogPicture& client, int frame);

// How many pixels of the preview area (and of a margin of two pixels around it) are not the
// dialog's background.
int NonBackgroundAroundPreview(const DialogPicture& client);

// The preview area shows frame `frame`, and the frame just outside it is background: the block
// lands exactly at (50, 30).
void ExpectFrameAt(const DialogPicture& client, int frame);

// Whether `inner` appears, pixel for pixel, somewhere inside `outer` (a window's picture holds its
// client area's).
bool HoldsPicture(const DialogPicture& outer, const DialogPicture& inner);

// The red, green and blue rows, top down, of the rectangle `area` of `picture`, which must lie
// inside it.
std::vector<uint8_t> PixelsOf(const DialogPicture& picture, const RECT& area);

// `text` in `font` as a static control of style SS_CENTER paints it, `width` by `height` pixels:
// on the dialog's face colour, in the window text colour, centred and broken at words. Red,
// green and blue rows, top down.
std::vector<uint8_t> DrawLikeTheLabel(HFONT font, int width, int height, const wchar_t* text);

// How many pixels of two pictures of the same size differ; every one when the sizes differ.
size_t DifferingPixels(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right);

// How many pixels of red, green and blue rows are not `colour`.
int PixelsOtherThan(const std::vector<uint8_t>& rgb, Rgb colour);
