// The PNG writer: stb_image_write's encoder, its bytes handed to a stdio file.
#include "standin-host/png_writer.h"

#include <climits>

// The encoder's functions are this file's own, so that no other object of a program that links
// the writer can clash with them.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Output {
  std::FILE* file;
  bool whole;
};

// The encoder hands its file over in pieces; one refused piece spoils the file.
void WritePiece(void* context, void* data, int size) {
  Output& output = *static_cast<Output*>(context);
  if (size > 0 &&
      std::fwrite(data, 1, static_cast<size_t>(size), output.file) != static_cast<size_t>(size)) {
    output.whole = false;
  }
}

}  // namespace

int WritePng(std::FILE* file, uint32_t width, uint32_t height, const uint8_t* rgb) {
  // The encoder counts in int, a row's bytes and the whole picture's with its filter bytes.
  constexpr uint64_t kMostBytes = INT_MAX;
  const uint64_t rowBytes = uint64_t{width} * 3;
  if (width == 0 || height == 0 || rowBytes > kMostBytes || (rowBytes + 1) * height > kMostBytes) {
    return 0;
  }
  Output output = {file, true};
  const int encoded =
      stbi_write_png_to_func(WritePiece, &output, static_cast<int>(width), static_cast<int>(height),
                             3, rgb, static_cast<int>(rowBytes));
  return encoded != 0 && output.whole && std::fflush(file) == 0;
}
