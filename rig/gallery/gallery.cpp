// Draws spiral objects from OBJ files, in a view of the project's own: each object's line faces in
// 3D from one fixed oblique view with the y axis up, over a grid on the x-z plane at y = 0 and the
// three axes at the origin, one panel an object with the family's list text below it, as a PNG
// picture.
// Usage: gallery OUTPUT.png english|japanese COLUMNS K:FILE.obj...
//   K is the object's curve family, its entry in the curve list counted from 0 (kCurveTypeCount
//   of them), whose list text in the edition labels the panel;
//   FILE.obj is an OBJ file as the stand-in host writes it ("v x y z" lines, "l i j" lines).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shipped-bytes/list_texts_utf8.h"

namespace {

// A panel's drawing area: wider than high, as a flat spiral seen from above the plane is.
constexpr int kPanelWidth = 260;
constexpr int kPanelHeight = 190;
constexpr int kLabelHeight = 26;
constexpr double kMargin = 14.0;
constexpr int kGridCells = 8;
constexpr double kPi = 3.14159265358979323846;
// The view: from 30 degrees round the y axis off the z axis and 35 degrees above the x-z plane,
// so that a flat spiral (rise 0) shows as an open ellipse and a climbing one shows its rise.
constexpr double kAzimuth = 30.0 * kPi / 180.0;
constexpr double kElevation = 35.0 * kPi / 180.0;

struct Point3 {
  double x, y, z;
};

struct ObjObject {
  std::vector<Point3> vertices;
  std::vector<std::pair<int, int>> lines;  // 0-based vertex indices
};

// Reads the vertices and two-point lines of an OBJ file; false when it cannot be read or a line
// names a vertex it lacks.
bool ReadObj(const std::string& path, ObjObject* object) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "v") {
      Point3 point{};
      fields >> point.x >> point.y >> point.z;
      object->vertices.push_back(point);
    } else if (kind == "l") {
      int first = 0, second = 0;
      fields >> first >> second;
      const int count = static_cast<int>(object->vertices.size());
      if (first < 1 || second < 1 || first > count || second > count) return false;
      object->lines.emplace_back(first - 1, second - 1);
    }
  }
  return true;
}

// The screen position of a point: right and up on the view plane (orthographic).
struct Point2 {
  double x, y;
};
Point2 Project(const Point3& p) {
  const double right = p.x * std::cos(kAzimuth) - p.z * std::sin(kAzimuth);
  const double up = -std::sin(kElevation) * (p.x * std::sin(kAzimuth) + p.z * std::cos(kAzimuth)) +
                    std::cos(kElevation) * p.y;
  return {right, up};
}

bool Finite(const Point3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Draws `object` into the panel at (left, top), as large as it fits.
void DrawObject(cairo_t* cr, const ObjObject& object, double left, double top) {
  // The extent of the object on the x-z plane and in height, with the origin, for the grid.
  double least[3] = {0, 0, 0}, most[3] = {0, 0, 0};
  for (const Point3& p : object.vertices) {
    if (!Finite(p)) continue;
    const double c[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
      least[i] = std::min(least[i], c[i]);
      most[i] = std::max(most[i], c[i]);
    }
  }
  const double half =
      std::max({most[0] - least[0], most[2] - least[2], most[1] - least[1], 1e-6}) / 2;
  const double centreX = (least[0] + most[0]) / 2, centreZ = (least[2] + most[2]) / 2;
  // A square grid round the object's x-z extent; the axes from the origin, a third of it long.
  std::vector<std::pair<Point3, Point3>> grid;
  for (int i = 0; i <= kGridCells; ++i) {
    const double t = -half + 2 * half * i / kGridCells;
    grid.push_back({{centreX + t, 0, centreZ - half}, {centreX + t, 0, centreZ + half}});
    grid.push_back({{centreX - half, 0, centreZ + t}, {centreX + half, 0, centreZ + t}});
  }
  const double axis = half * 2 / 3;
  const std::pair<Point3, Point3> axes[3] = {
      {{0, 0, 0}, {axis, 0, 0}}, {{0, 0, 0}, {0, axis, 0}}, {{0, 0, 0}, {0, 0, axis}}};

  // Fit everything drawn into the panel.
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  auto extend = [&](const Point3& p) {
    const Point2 q = Project(p);
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  };
  for (const Point3& p : object.vertices) {
    if (Finite(p)) extend(p);
  }
  for (const auto& segment : grid) extend(segment.first), extend(segment.second);
  for (const auto& segment : axes) extend(segment.second);
  const double scale = std::min((kPanelWidth - 2 * kMargin) / std::max(maxX - minX, 1e-9),
                                (kPanelHeight - 2 * kMargin) / std::max(maxY - minY, 1e-9));
  const double offsetX = left + kPanelWidth / 2.0 - scale * (minX + maxX) / 2;
  const double offsetY = top + kPanelHeight / 2.0 + scale * (minY + maxY) / 2;
  auto line = [&](const Point3& a, const Point3& b) {
    const Point2 p = Project(a), q = Project(b);
    cairo_move_to(cr, offsetX + scale * p.x, offsetY - scale * p.y);
    cairo_line_to(cr, offsetX + scale * q.x, offsetY - scale * q.y);
  };

  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
  for (const auto& segment : grid) line(segment.first, segment.second);
  cairo_stroke(cr);
  const double axisColours[3][3] = {{0.85, 0.15, 0.15}, {0.15, 0.65, 0.15}, {0.15, 0.30, 0.90}};
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 3; ++i) {
    cairo_set_source_rgb(cr, axisColours[i][0], axisColours[i][1], axisColours[i][2]);
    line(axes[i].first, axes[i].second);
    cairo_stroke(cr);
  }
  // The spiral, from dark at its first vertex to light at its last, so that its course shows.
  cairo_set_line_width(cr, 1.6);
  const size_t count = object.lines.size();
  for (size_t k = 0; k < count; ++k) {
    const Point3& a = object.vertices[object.lines[k].first];
    const Point3& b = object.vertices[object.lines[k].second];
    if (!Finite(a) || !Finite(b)) continue;
    const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
    cairo_set_source_rgb(cr, 0.10 + 0.75 * t, 0.05 + 0.25 * t, 0.45 + 0.15 * t);
    line(a, b);
    cairo_stroke(cr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: gallery OUTPUT.png english|japanese COLUMNS K:FILE.obj...\n");
    return 2;
  }
  const std::string editionName = argv[2];
  if (editionName != "english" && editionName != "japanese") {
    std::fprintf(stderr, "gallery: the edition is english or japanese, not %s\n", argv[2]);
    return 2;
  }
  const Edition edition = editionName == "japanese" ? Edition::Japanese : Edition::English;
  const int columns = static_cast<int>(std::strtol(argv[3], nullptr, 10));
  const int panels = argc - 4;
  if (columns < 1) {
    std::fprintf(stderr, "gallery: COLUMNS must be 1 or more\n");
    return 2;
  }
  const int shownColumns = std::min(columns, panels);
  const int rows = (panels + columns - 1) / columns;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, shownColumns * kPanelWidth, rows * (kPanelHeight + kLabelHeight));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // IPA P Gothic has the Japanese list texts' glyphs as well as the Latin ones.
  cairo_select_font_face(cr, "IPAPGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 15);
  int status = 0;
  for (int i = 0; i < panels; ++i) {
    const std::string argument = argv[4 + i];
    const size_t colon = argument.find(':');
    char* end = nullptr;
    const long family = std::strtol(argument.c_str(), &end, 10);
    const bool named = colon != std::string::npos && end == argument.c_str() + colon;
    const std::string label = named ? ListTextUtf8(edition, static_cast<int>(family)) : "";
    ObjObject object;
    if (label.empty() || !ReadObj(argument.substr(colon + 1), &object)) {
      std::fprintf(stderr, "gallery: not a family and a readable OBJ file: %s\n", argument.c_str());
      status = 1;
      continue;
    }
    const int column = i % columns, row = i / columns;
    const double left = column * kPanelWidth;
    const double top = row * (kPanelHeight + kLabelHeight);
    DrawObject(cr, object, left, top);
    const std::string caption = std::to_string(family) + "  " + label;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, caption.c_str(), &extents);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, left + (kPanelWidth - extents.x_advance) / 2, top + kPanelHeight + 14);
    cairo_show_text(cr, caption.c_str());
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(surface, argv[1]) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "gallery: cannot write %s\n", argv[1]);
    status = 1;
  }
  cairo_surface_destroy(surface);
  return status;
}
