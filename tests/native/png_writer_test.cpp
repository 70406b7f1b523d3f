// The PNG writer, read back by cairo's PNG reader (libpng and zlib underneath, which check every
// chunk's CRC and the stream's Adler-32): what it writes must decode to the very same pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "standin-host/png_writer.h"

namespace {

const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

TEST(PngChecksums, MatchTheirPublishedCheckValues) {
  EXPECT_EQ(Crc32(Bytes("123456789"), 9), 0xCBF43926u);
  EXPECT_EQ(Crc32(Bytes(""), 0), 0u);
  EXPECT_EQ(Adler32(Bytes("Wikipedia"), 9), 0x11E60398u);
  EXPECT_EQ(Adler32(Bytes(""), 0), 1u);
  // Continuing a checksum over a second piece gives that of the whole.
  EXPECT_EQ(Crc32(Bytes("6789"), 4, Crc32(Bytes("12345"), 5)), 0xCBF43926u);
  EXPECT_EQ(Adler32(Bytes("pedia"), 5, Adler32(Bytes("Wiki"), 4)), 0x11E60398u);
  // Long enough for both sums of Adler-32 to wrap at the modulus 65521 many times (values from
  // zlib's adler32 and crc32).
  const std::vector<uint8_t> ones(100000, 0xFF);
  EXPECT_EQ(Adler32(ones.data(), ones.size()), 0x149A302Cu);
  EXPECT_EQ(Crc32(ones.data(), ones.size()), 0x68C6CEC4u);
}

struct Reader {
  const std::vector<uint8_t>* png;
  size_t at;
};

cairo_status_t ReadFromMemory(void* closure, unsigned char* data, unsigned int length) {
  Reader* reader = static_cast<Reader*>(closure);
  if (reader->at + length > reader->png->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->png->data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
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
  // Each row is a filter byte and three bytes a pixel: 28 x 771 fills one stored block of 65535
  // bytes exactly, 28 x 1542 two, 300 x 100 needs a second, partial one.
  struct Size {
    uint32_t width, height;
  };
  for (const Size size : {Size{1, 1}, Size{28, 771}, Size{28, 1542}, Size{300, 100}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const std::vector<uint8_t> rgb = Pattern(size.width, size.height);
    const std::vector<uint8_t> png = EncodePng(size.width, size.height, rgb.data());
    ASSERT_FALSE(png.empty());

    Reader reader = {&png, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFromMemory, &reader);
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(reader.at, png.size());  // the reader took the whole file, IEND included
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
  }
}

TEST(PngWriter, RefusesAPictureWithoutPixels) {
  const uint8_t pixel[3] = {1, 2, 3};
  EXPECT_TRUE(EncodePng(0, 5, pixel).empty());
  EXPECT_TRUE(EncodePng(5, 0, pixel).empty());
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(WritePng(file, 0, 0, pixel), 0);
  EXPECT_EQ(std::ftell(file), 0);
  EXPECT_EQ(WritePng(file, 1, 1, pixel), 1);
  EXPECT_EQ(static_cast<size_t>(std::ftell(file)), EncodePng(1, 1, pixel).size());
  std::fclose(file);
}

}  // namespace
