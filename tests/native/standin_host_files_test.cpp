// The files standin-host.exe wrote, checked on the build machine: the OBJ file holds the spiral
// that the generator makes of the parameters the run was given, and the PNG file is a picture of
// the dialog that decodes.
//   standin_host_files_test --obj FILE [--png FILE] [--edition japanese] [--family K] [--a T]
//                           [--b T] [--c T] [--rise T] [--turns N] [--divisions N]
// The parameters start from the dialog's defaults, as the run's did.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "duredu/duredu.h"
#include "tests/owned_polyline.h"

namespace {

std::string objPath, pngPath;
Edition edition = Edition::English;
DureduParams params = {CurveType::Archimedean, 1.5f, 1.2f, 1.2f, 0.0f, 4, 16, 0};

// The run's own numbers were written with nine significant digits, which give back the float;
// the generator here uses the build machine's mathematical library, which may round the last
// bit of a sine or cosine otherwise, so agreement is to a few units of the float.
bool Agrees(float written, float generated) {
  const float scale = std::fmax(std::fabs(generated), 1e-3f);
  return std::fabs(written - generated) <= 4e-7f * scale;
}

TEST(StandinHostFiles, TheObjFileHoldsTheSpiralOfTheRunsParameters) {
  OwnedPolyline expected;
  ASSERT_EQ(GenerateDuredu(params, edition, &expected), 1);
  std::ifstream in(objPath, std::ios::binary);
  ASSERT_TRUE(in) << objPath;
  std::string line;
  size_t vertices = 0, lines = 0;
  while (std::getline(in, line)) {
    ASSERT_EQ(line.find('\r'), std::string::npos) << "line ends in CR LF: " << line;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "v") {
      ASSERT_EQ(lines, 0u) << "vertex after the first line: " << line;
      ASSERT_LT(vertices, expected.pointCount) << line;
      std::string x, y, z;
      fields >> x >> y >> z;
      const DureduPoint& point = expected.points[vertices];
      EXPECT_TRUE(Agrees(std::strtof(x.c_str(), nullptr), point.x)) << vertices << ": " << line;
      EXPECT_TRUE(Agrees(std::strtof(y.c_str(), nullptr), point.y)) << vertices << ": " << line;
      EXPECT_TRUE(Agrees(std::strtof(z.c_str(), nullptr), point.z)) << vertices << ": " << line;
      ++vertices;
    } else if (kind == "l") {
      long first = 0, second = 0;
      fields >> first >> second;
      EXPECT_EQ(first, static_cast<long>(lines) + 1) << line;
      EXPECT_EQ(second, static_cast<long>(lines) + 2) << line;
      ++lines;
    } else {
      ADD_FAILURE() << "unexpected line: " << line;
    }
  }
  EXPECT_EQ(vertices, expected.pointCount);
  EXPECT_EQ(lines, expected.segmentCount);
}

TEST(StandinHostFiles, ThePngFileIsAPictureOfTheDialog) {
  if (pngPath.empty()) GTEST_SKIP() << "no picture asked for in this run";
  cairo_surface_t* picture = cairo_image_surface_create_from_png(pngPath.c_str());
  ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << pngPath;
  // The client area of a dialog of 123 x 261 dialog units, at least 1.5 pixels a unit.
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  EXPECT_GE(width, 180);
  EXPECT_GE(height, 390);
  EXPECT_GT(height, 2 * width - 60);
  // Background, frames, texts and the preview's curve: many colours, not a blank capture.
  std::set<uint32_t> colours;
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) colours.insert(row[x] & 0xFFFFFF);
  }
  EXPECT_GE(colours.size(), 8u);
  cairo_surface_destroy(picture);
}

int32_t Integer(const char* text) { return static_cast<int32_t>(std::strtol(text, nullptr, 10)); }

bool ParseArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--obj") {
      objPath = value;
    } else if (name == "--png") {
      pngPath = value;
    } else if (name == "--edition") {
      edition = std::strcmp(value, "japanese") == 0 ? Edition::Japanese : Edition::English;
    } else if (name == "--family") {
      params.curveType = Integer(value);
    } else if (name == "--a") {
      params.a = std::strtof(value, nullptr);
    } else if (name == "--b") {
      params.b = std::strtof(value, nullptr);
    } else if (name == "--c") {
      params.c = std::strtof(value, nullptr);
    } else if (name == "--rise") {
      params.rise = std::strtof(value, nullptr);
    } else if (name == "--turns") {
      params.turns = Integer(value);
    } else if (name == "--divisions") {
      params.divisions = Integer(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !objPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!ParseArguments(argc, argv)) {
    std::fprintf(stderr, "usage: %s --obj FILE [--png FILE] [--edition E] [--family K] ...\n",
                 argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
