// The files standin-host.exe wrote, checked on the build machine: the OBJ file holds the spiral
// that the generator makes of the parameters the run was given, and the PNG file is a picture of
// the dialog that decodes.
//   standin_host_files_test --obj FILE [--png FILE] [MAIN-JOB-OPTION...]
// The run's parameters are given as the main job's options (tools/main-options.txt: --edition,
// --family, and a field's option with the text typed into it); they start from the set the
// dialog's first texts stand for, and each field's text is read by the field's own rule, as the
// dialog read it.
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
#include <vector>

#include "dialog/parameter_fields.h"
#include "duredu/duredu.h"
#include "standin-host/plugin_tables.h"
#include "tests/owned_polyline.h"

namespace {

std::string objPath, pngPath;
Edition edition = Edition::English;
DureduParams params = InitialDureduParams();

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

// An option of the main job, from a line of its table: one of its names, and its kind (choice,
// family, field or flag).
struct JobOption {
  std::string name, kind;
};

// The main job's options, each name a row, from the table at `path`; empty where it cannot be
// read.
std::vector<JobOption> ReadJobOptions(const char* path) {
  std::vector<JobOption> options;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string names, kind;
    std::getline(fields, names, '|');
    std::getline(fields, kind, '|');
    std::istringstream each(names);
    for (std::string name; each >> name;) options.push_back({name, kind});
  }
  return options;
}

// The dialog's field of `name`; null where it has none.
const ParameterField* FieldNamed(const std::string& name) {
  for (const ParameterField& field : kParameterFields) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

// Reads the run's files and parameters; false, with a line, for words it cannot take.
bool ParseArguments(int argc, char** argv) {
  const std::vector<JobOption> options = ReadJobOptions(PELMORA_MAIN_OPTIONS);
  if (options.empty()) {
    std::fprintf(stderr, "no options of the main job read from %s\n", PELMORA_MAIN_OPTIONS);
    return false;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    const JobOption* option = nullptr;
    for (const JobOption& known : options) {
      if (known.name == name) option = &known;
    }
    if (name != "--obj" && name != "--png" && option == nullptr) {
      std::fprintf(stderr, "not an option of the main job: %s\n", name.c_str());
      return false;
    }
    if (option != nullptr && option->kind == "flag") continue;
    if (value == nullptr) {
      std::fprintf(stderr, "%s takes a value\n", name.c_str());
      return false;
    }
    ++i;
    if (name == "--obj") {
      objPath = value;
    } else if (name == "--png") {
      pngPath = value;
    } else if (option->kind == "field") {
      const ParameterField* field = FieldNamed(name.substr(2));
      if (field == nullptr) {
        std::fprintf(stderr, "the main job's %s names no field of the dialog\n", name.c_str());
        return false;
      }
      StoreFieldText(*field, value, &params);
    } else if (option->kind == "family") {
      params.curveType = static_cast<int32_t>(std::strtol(value, nullptr, 10));
    } else if (name == "--edition") {
      edition = std::strcmp(value, "japanese") == 0 ? Edition::Japanese : Edition::English;
    }
    // The other choices (the architecture) change nothing in the files.
  }
  return !objPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!ParseArguments(argc, argv)) {
    std::fprintf(stderr, "usage: %s --obj FILE [--png FILE] [MAIN-JOB-OPTION...]\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
