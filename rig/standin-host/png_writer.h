// Writing a picture as a PNG file with no compression library: the image data go into stored
// (uncompressed) deflate blocks, so the file is exact and larger than it need be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// The CRC-32 of PNG chunks and of zip (reflected polynomial 0xEDB88320), of `size` bytes at `data`,
// continuing from `crc` (0 to start).
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);

// The Adler-32 checksum that ends a zlib stream, of `size` bytes at `data`, continuing from
// `adler` (1 to start).
uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

// The PNG file of a picture of `width` x `height` pixels, 8-bit RGB, no alpha: `rgb` holds the
// rows top down, each `width` pixels of red, green and blue bytes with no padding. Empty when the
// picture has no pixels or is too large for one PNG data stream (more than 2^31 bytes).
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const uint8_t* rgb);

// Writes the PNG file of the picture to `file`. Returns 1 when it was written whole, 0 when the
// picture has no pixels or the file refused a write.
int WritePng(std::FILE* file, uint32_t width, uint32_t height, const uint8_t* rgb);
