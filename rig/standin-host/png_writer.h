// Writing a picture as a PNG file, through stb_image_write (Debian's libstb-dev): the stand-in
// host's pictures of the dialog, which the tests read back pixel by pixel.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes the picture of `width` x `height` pixels, 8-bit RGB with no alpha, as a PNG file to
// `file`: `rgb` holds the rows top down, each `width` pixels of red, green and blue bytes with no
// padding. Returns 1 when it was written whole; 0 when the picture has no pixels or is too large
// for the encoder (a row or the whole beyond what an int counts), writing nothing, or when the
// file refused a write.
int WritePng(std::FILE* file, uint32_t width, uint32_t height, const uint8_t* rgb);
