// The preview strip that the build draws for bitmap 1030: its headers and colour table as
// LoadBitmapA reads them, and the frames, one a family, as the dialog shows them, checked on the
// pixels of the generated file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "editions/curve_families.h"

namespace {

constexpr int kFrames = kCurveTypeCount;
constexpr int kFrameWidth = 120;
constexpr int kWidth = kFrames * kFrameWidth;  // 1560 for thirteen families
constexpr int kHeight = 70;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kPixelOffset = 40 + 242 * 4;
// The header, the colour table, rows of kWidth bytes (no row fill) and two zero bytes.
constexpr size_t kResourceSize = kPixelOffset + size_t{kWidth} * kHeight + 2;

std::vector<uint8_t> ReadStripFile() {
  std::vector<uint8_t> bytes;
  std::FILE* file = std::fopen(PELMORA_PREVIEW_STRIP_BMP, "rb");
  if (!file) return bytes;
  uint8_t buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  std::fclose(file);
  return bytes;
}

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& bytes, size_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

struct Rgb {
  int red, green, blue;
};

enum Role { kBackground, kCurve, kLabelInk, kLabelGrey, kOther };

class PreviewStrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    file = new std::vector<uint8_t>(ReadStripFile());
    if (file->size() != kFileHeaderSize + kResourceSize) return;
    dib = new std::vector<uint8_t>(file->begin() + kFileHeaderSize, file->end());
  }
  static void TearDownTestSuite() {
    delete file;
    delete dib;
    file = dib = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(file->size(), kFileHeaderSize + kResourceSize) << PELMORA_PREVIEW_STRIP_BMP;
  }

  static Rgb Entry(int index) {
    const size_t at = 40 + 4 * size_t(index);
    return {(*dib)[at + 2], (*dib)[at + 1], (*dib)[at]};
  }
  // The colour-table index at column x, row y, with row 0 the top of the picture.
  static int Pixel(int x, int y) {
    return (*dib)[kPixelOffset + size_t(kHeight - 1 - y) * kWidth + size_t(x)];
  }
  static Role RoleOf(int index) {
    if (index == 1) return kBackground;
    if (index == 0) return kLabelInk;
    if (index >= 2 && index <= 226) return kCurve;
    if (index >= 227 && index <= 240) return kLabelGrey;
    return kOther;
  }
  static Role RoleAt(int frame, int x, int y) { return RoleOf(Pixel(frame * kFrameWidth + x, y)); }

  static std::vector<uint8_t>* file;
  static std::vector<uint8_t>* dib;
};

std::vector<uint8_t>* PreviewStrip::file = nullptr;
std::vector<uint8_t>* PreviewStrip::dib = nullptr;

TEST_F(PreviewStrip, FileAndBitmapHeadersDescribeAnIndexedBottomUpStrip) {
  EXPECT_EQ((*file)[0], 'B');
  EXPECT_EQ((*file)[1], 'M');
  EXPECT_EQ(Read32(*file, 2), kFileHeaderSize + kResourceSize);
  EXPECT_EQ(Read32(*file, 10), kFileHeaderSize + kPixelOffset);

  EXPECT_EQ(Read32(*dib, 0), 40u);               // biSize
  EXPECT_EQ(Read32(*dib, 4), uint32_t{kWidth});  // biWidth
  EXPECT_EQ(Read32(*dib, 8), 70u);               // biHeight, positive: bottom-up rows
  EXPECT_EQ(Read16(*dib, 12), 1u);               // biPlanes
  EXPECT_EQ(Read16(*dib, 14), 8u);               // biBitCount
  EXPECT_EQ(Read32(*dib, 16), 0u);               // biCompression: BI_RGB
  EXPECT_EQ(Read32(*dib, 20), uint32_t{kWidth} * kHeight + 2);  // biSizeImage
  EXPECT_EQ(Read32(*dib, 24), 2834u);                           // biXPelsPerMeter: 72 dpi
  EXPECT_EQ(Read32(*dib, 28), 2834u);                           // biYPelsPerMeter
  EXPECT_EQ(Read32(*dib, 32), 242u);                            // biClrUsed
  EXPECT_EQ(Read32(*dib, 36), 242u);                            // biClrImportant
  // 70 rows of kWidth bytes, no row fill, then the two zero bytes that biSizeImage counts.
  EXPECT_EQ(kPixelOffset + 70 * size_t{kWidth} + 2, dib->size());
  EXPECT_EQ((*dib)[dib->size() - 2], 0);
  EXPECT_EQ((*dib)[dib->size() - 1], 0);
}

TEST_F(PreviewStrip, ColourTableHoldsInkWhiteCurveTintsAndLabelGreys) {
  for (int i = 0; i < 242; ++i) EXPECT_EQ((*dib)[40 + 4 * i + 3], 0) << "reserved byte " << i;
  const Rgb black = Entry(0), white = Entry(1), spare = Entry(241);
  EXPECT_EQ(black.red + black.green + black.blue, 0);
  EXPECT_EQ(white.red + white.green + white.blue, 3 * 255);
  EXPECT_EQ(spare.red + spare.green + spare.blue, 3 * 255);

  const Rgb full = Entry(2);
  EXPECT_EQ(full.red, 255);
  EXPECT_EQ(full.green, 156);
  EXPECT_EQ(full.blue, 247);
  for (int i = 2; i <= 226; ++i) {
    const Rgb tint = Entry(i);
    EXPECT_EQ(tint.red, 255) << i;
    EXPECT_GE(tint.green, 151) << i;
    EXPECT_LE(tint.green, 254) << i;
    EXPECT_GE(tint.blue, 245) << i;
    EXPECT_LE(tint.blue, 255) << i;
    if (i > 2) {
      EXPECT_GE(tint.green, Entry(i - 1).green) << "tints run towards white at " << i;
    }
  }
  EXPECT_GE(Entry(226).green, 250);
  for (int i = 0; i < 14; ++i) {
    const Rgb grey = Entry(227 + i);
    EXPECT_EQ(grey.red, 238 - 17 * i) << 227 + i;
    EXPECT_EQ(grey.green, grey.red) << 227 + i;
    EXPECT_EQ(grey.blue, grey.red) << 227 + i;
  }
}

TEST_F(PreviewStrip, EveryFrameHasWhiteBordersACurveAndABlackLabel) {
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int x = 0; x < kFrameWidth; ++x) {
      EXPECT_EQ(RoleAt(frame, x, 0), kBackground) << "frame " << frame << " top row, x " << x;
      EXPECT_EQ(RoleAt(frame, x, kHeight - 1), kBackground)
          << "frame " << frame << " bottom row, x " << x;
    }
    int curve = 0, ink = 0;
    for (int y = 0; y < kHeight; ++y) {
      EXPECT_EQ(RoleAt(frame, 0, y), kBackground) << "frame " << frame << " column 0, row " << y;
      for (int x = 0; x < kFrameWidth; ++x) {
        curve += RoleAt(frame, x, y) == kCurve;
        ink += RoleAt(frame, x, y) == kLabelInk;
        EXPECT_NE(Pixel(frame * kFrameWidth + x, y), 241) << "frame " << frame;
      }
    }
    EXPECT_GT(curve, 150) << "frame " << frame;
    EXPECT_GT(ink, 10) << "frame " << frame;
  }
}

TEST_F(PreviewStrip, OnlyTheTailsOfFramesTwoThreeAndNineReachTheRightEdge) {
  for (int frame = 0; frame < kFrames; ++frame) {
    const bool tail = frame == 2 || frame == 3 || frame == 9;
    int rightEdge = 0, rightOfCurveArea = 0;
    for (int y = 0; y < kHeight; ++y) {
      rightEdge += RoleAt(frame, kFrameWidth - 1, y) != kBackground;
      for (int x = 80; x < kFrameWidth; ++x) rightOfCurveArea += RoleAt(frame, x, y) == kCurve;
    }
    if (tail) {
      EXPECT_GT(rightEdge, 0) << "frame " << frame << " has a tail running out at the right";
    } else {
      EXPECT_EQ(rightEdge, 0) << "frame " << frame;
      // The curve keeps to the left part; the label may stand to its right.
      EXPECT_EQ(rightOfCurveArea, 0) << "frame " << frame;
    }
  }
}

// Copying from row 0 gives the top of the picture: a one-line label sits along the bottom (and
// frame 2's inside the tail's sweep, at mid-height), whatever order the rows are stored in.
TEST_F(PreviewStrip, LabelsStandWhereTheFramesPutThem) {
  struct Band {
    int frame, fromRow, toRow;
  };
  const Band oneLine[] = {{0, 48, 68}, {1, 48, 68}, {2, 33, 52}, {3, 48, 68},
                          {4, 45, 68}, {5, 45, 68}, {6, 45, 68}, {7, 48, 68},
                          {8, 48, 68}, {9, 48, 68}, {12, 48, 68}};
  for (const Band& band : oneLine) {
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        if (RoleAt(band.frame, x, y) != kLabelInk) continue;
        (y >= band.fromRow && y <= band.toRow ? inside : outside)++;
      }
    }
    EXPECT_GT(inside, 0) << "frame " << band.frame;
    EXPECT_EQ(outside, 0) << "frame " << band.frame;
  }
  // Frames 10 and 11 set their label in two lines: one across the middle, one along the bottom.
  for (int frame : {10, 11}) {
    int middle = 0, bottom = 0, elsewhere = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        if (RoleAt(frame, x, y) != kLabelInk) continue;
        if (y >= 26 && y <= 44) {
          ++middle;
        } else if (y >= 50 && y <= 68) {
          ++bottom;
        } else {
          ++elsewhere;
        }
      }
    }
    EXPECT_GT(middle, 0) << "frame " << frame;
    EXPECT_GT(bottom, 0) << "frame " << frame;
    EXPECT_EQ(elsewhere, 0) << "frame " << frame;
  }
}

TEST_F(PreviewStrip, MostlyWhiteWithTheFullCurveColourTheCommonestTint) {
  std::vector<int> count(256, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ++count[Pixel(x, y)];
  }
  int tints = 0, label = count[0];
  for (int i = 2; i <= 226; ++i) {
    tints += count[i];
    if (i > 2) {
      EXPECT_GT(count[2], count[i]) << "tint " << i;
    }
  }
  for (int i = 227; i <= 240; ++i) label += count[i];
  const double all = kWidth * kHeight;
  EXPECT_NEAR(count[1] / all, 0.84, 0.05);
  EXPECT_NEAR(tints / all, 0.11, 0.04);
  EXPECT_NEAR(label / all, 0.05, 0.025);
  EXPECT_EQ(count[1] + tints + label, kWidth * kHeight) << "no pixel outside the table's roles";
}

}  // namespace
