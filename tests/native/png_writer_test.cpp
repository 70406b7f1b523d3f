// The stand-in host's PNG writer, its files read back by cairo's PNG reader (libpng and zlib
// underneath, which check every chunk's CRC and the stream's checksum): what it writes must decode
// to the very same pixels, and a picture it cannot write must leave nothing or say so.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "standin-host/png_writer.h"

namespace {

cairo_status_t ReadFromFile(void* closure, unsigned char* data, unsigned int length) {
  return std::fread(data, 1, length, static_cast<std::FILE*>(closure)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_READ_ERROR;
}

std::vector<uint8_t> Pattern(uint32_t width, uint32_t height) {
  std::vector<uint8_t> rgb;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      rgb.push_back(static_cast<uint8_t>(x * 7 + y));
      rgb.push_back(static_cast<uint8_t>(y * 3));
      rgb.push_back(static_cast<uint8_t>(x ^ y));
    }
  }
  return rgb;
}

TEST(PngWriter, DecodesBackToTheSamePixels) {
  struct Size {
    uint32_t width, height;
  };
  // One pixel, a row wider than the encoder's filter window, and a picture of many rows.
  for (const Size size : {Size{1, 1}, Size{300, 100}, Size{28, 1542}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const std::vector<uint8_t> rgb = Pattern(size.width, size.height);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(WritePng(file, size.width, size.height, rgb.data()), 1);
    std::rewind(file);
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFromFile, file);
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_RGB24);
    ASSERT_EQ(cairo_image_surface_get_width(surface), static_cast<int>(size.width));
    ASSERT_EQ(cairo_image_surface_get_height(surface), static_cast<int>(size.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int differing = 0;
    for (uint32_t y = 0; y < size.height; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (uint32_t x = 0; x < size.width; ++x) {
        const uint8_t* expected = &rgb[(y * size.width + x) * 3];
        const uint32_t pixel = row[x] & 0xFFFFFF;
        differing += pixel != ((uint32_t{expected[0]} << 16) | (expected[1] << 8) | expected[2]);
      }
    }
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(surface);
    std::fclose(file);
  }
}

TEST(PngWriter, RefusesAPictureWithoutPixelsAndWritesNothing) {
  const uint8_t pixel[3] = {1, 2, 3};
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(WritePng(file, 0, 5, pixel), 0);
  EXPECT_EQ(WritePng(file, 5, 0, pixel), 0);
  // Rows of more bytes than the encoder counts: refused before it reads a pixel.
  EXPECT_EQ(WritePng(file, 0x40000000u, 1, pixel), 0);
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

// A file that refuses every write (a full disk) makes the writer answer 0, not 1.
TEST(PngWriter, SaysSoWhenTheFileRefusesTheBytes) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (!full) GTEST_SKIP() << "no /dev/full on this machine";
  const std::vector<uint8_t> rgb = Pattern(64, 64);
  EXPECT_EQ(WritePng(full, 64, 64, rgb.data()), 0);
  std::fclose(full);
}

}  // namespace
