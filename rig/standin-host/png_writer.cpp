// The PNG writer: signature, IHDR, one IDAT holding a zlib stream of stored deflate blocks, IEND.
#include "standin-host/png_writer.h"

#include <algorithm>
#include <array>

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void AppendBigEndian(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: length, type, data, and the CRC over type and data.
void AppendChunk(std::vector<uint8_t>* out, const char type[4], const std::vector<uint8_t>& data) {
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t typeAt = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data.begin(), data.end());
  AppendBigEndian(out, Crc32(out->data() + typeAt, out->size() - typeAt));
}

// The longest stored deflate block: its length field is 16 bits.
constexpr size_t kStoredBlockMax = 65535;

// The zlib stream of `raw` in stored blocks: header 0x78 0x01 (deflate, 32 KB window, no
// dictionary, check bits), the blocks, then the Adler-32 of `raw`, big-endian.
std::vector<uint8_t> StoredZlibStream(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> stream = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t length = std::min(kStoredBlockMax, raw.size() - at);
    const bool last = at + length == raw.size();
    stream.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    stream.push_back(static_cast<uint8_t>(length));
    stream.push_back(static_cast<uint8_t>(length >> 8));
    stream.push_back(static_cast<uint8_t>(~length));
    stream.push_back(static_cast<uint8_t>(~length >> 8));
    stream.insert(stream.end(), raw.begin() + at, raw.begin() + at + length);
    at += length;
  } while (at < raw.size());
  AppendBigEndian(&stream, Adler32(raw.data(), raw.size()));
  return stream;
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler) {
  constexpr uint32_t kModulus = 65521;
  uint32_t low = adler & 0xFFFF, high = adler >> 16;
  for (size_t i = 0; i < size; ++i) {
    low = (low + data[i]) % kModulus;
    high = (high + low) % kModulus;
  }
  return (high << 16) | low;
}

std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const uint8_t* rgb) {
  if (width == 0 || height == 0) return {};
  const uint64_t rowBytes = 1 + uint64_t{width} * 3;  // filter type byte, then the pixels
  if (rowBytes * height > (uint64_t{1} << 31)) return {};

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  AppendBigEndian(&header, width);
  AppendBigEndian(&header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filters, no interlace
  AppendChunk(&png, "IHDR", header);

  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(rowBytes * height));
  for (uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // filter None
    const uint8_t* row = rgb + static_cast<size_t>(y) * width * 3;
    raw.insert(raw.end(), row, row + static_cast<size_t>(width) * 3);
  }
  AppendChunk(&png, "IDAT", StoredZlibStream(raw));
  AppendChunk(&png, "IEND", {});
  return png;
}

int WritePng(std::FILE* file, uint32_t width, uint32_t height, const uint8_t* rgb) {
  const std::vector<uint8_t> png = EncodePng(width, height, rgb);
  if (png.empty()) return 0;
  if (std::fwrite(png.data(), 1, png.size(), file) != png.size()) return 0;
  return std::fflush(file) == 0;
}
