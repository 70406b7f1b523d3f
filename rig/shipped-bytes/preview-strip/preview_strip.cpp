// Draws the dialog's preview strip: 120 x 70 pictures, one per curve family in list order, each a
// clockwise polar plot with its formula label, written as the 8-bit indexed device-independent
// bitmap that becomes bitmap resource 1030, and as a PNG for people.
//
// The curves are this program's own, not the generator's, and on purpose: each is drawn from its
// picture's label, with coefficients chosen to fill the frame, and the generator (src/duredu/) is
// neither linked nor read. The generator's formulas differ from some labels and between the
// editions, while the strip is one picture for both; and as the strip is shipped bytes, a change
// to a formula the plug-in computes leaves it as it is. Where a curve departs from its label, its
// function says why.
// Usage: preview-strip FONT.ttf OUTPUT.bmp OUTPUT.png
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "editions/curve_families.h"

namespace {

constexpr int kFrameWidth = kPreviewFrameWidth;
constexpr int kFrameHeight = kPreviewFrameHeight;
constexpr int kFrameCount = kCurveTypeCount;
constexpr int kStripWidth = kFrameWidth * kFrameCount;

// The colour table: black label ink, white background, the tints of the curve colour from the
// full colour to almost white, the greys of the label's smoothed edges, and a spare white.
constexpr int kBlack = 0;
constexpr int kWhite = 1;
constexpr int kFirstTint = 2;
constexpr int kTintCount = 225;
constexpr int kFirstGrey = kFirstTint + kTintCount;
constexpr int kGreyCount = 14;
constexpr int kSpareWhite = kFirstGrey + kGreyCount;
constexpr int kPaletteSize = kSpareWhite + 1;
constexpr int kCurveRed = 255, kCurveGreen = 156, kCurveBlue = 247;

// The label face: about 12 px from the top of a parenthesis to its foot, set 90 % wide so that
// the longest single-line label spans the frame.
constexpr double kFontSize = 13.0;
constexpr double kFontWidth = 0.9;
constexpr double kRaisedSize = 0.72;

// One frame's curve: r(θ) of the family with the coefficients a, b, c, in pixels, for θ from
// thetaFrom to thetaTo, around the centre, with θ turning clockwise on screen.
struct CurvePlot {
  double (*radius)(double theta, double a, double b, double c);
  double a, b, c;
  double thetaFrom, thetaTo;
  double centreX, centreY;
  double stroke;
};

// One line of a label: its text, where "^{...}" is set raised and smaller, starting at x with
// its baseline on row baseline (frame coordinates).
struct LabelLine {
  const char* text;
  double x, baseline;
};

struct Frame {
  CurvePlot curve;
  LabelLine lines[2];
};

double Archimedean(double t, double a, double b, double c) { return a * (t + b) + c; }
double Parabolic(double t, double a, double b, double c) { return a * std::sqrt(t + b) + c; }
double Hyperbolic(double t, double a, double b, double c) { return a / (t + b) + c; }
double Lituus(double t, double a, double b, double c) { return a / std::sqrt(t + b) + c; }
double Logarithmic(double t, double a, double b, double c) { return c * std::pow(a, t + b); }
double Special1(double t, double a, double b, double c) { return a * std::pow(t + b, c); }
double Special2(double t, double a, double b, double c) { return a / std::pow(t + b, c); }
double Special3(double t, double a, double b, double c) { return a * t * (std::sin(t + b) + c); }
double Special4(double t, double a, double b, double c) { return a * std::log(t + b) + c; }
double Special5(double t, double a, double b, double c) { return a / std::log(t + b) + c; }
// The label's sin θ + cos(b + θ) is one sinusoid and bulges one way only; the family's own
// cos(θ·b) term gives the three corners of the picture.
double Special6(double t, double a, double b, double c) {
  return a * t * (std::sin(t) + std::cos(b * t) + c);
}
double Special7(double t, double a, double b, double c) {
  return a * t * (std::sin(t + b) + std::cos(b + t) + c);
}
double Special8(double t, double a, double b, double c) { return a * (t + b * std::sin(c * t)); }

constexpr double kPi = 3.14159265358979323846;

// The frames in CurveType order: {family, a, b, c, θ from, θ to, centre x, centre y,
// stroke}, then each label line {text, x, baseline}. The curves with θ in a denominator start far
// outside the frame, so that their tails come in across its edge.
const Frame kFrames[] = {
    {{Archimedean, 1.24, 0, 0, 0.5, 8 * kPi, 40, 36, 2.5}, {{"r = a(θ+b)+c", 30, 64}}},
    {{Parabolic, 5.4, 0, 0, 0.02, 8 * kPi, 39, 36, 2.5}, {{"r = a√(θ+b)+c", 20, 64}}},
    {{Hyperbolic, 43, 0, 0, 0.3, 6 * kPi, 23, 22, 1.0}, {{"r = a/(θ+b)+c", 32, 47}}},
    {{Lituus, 25.6, -0.05, -1.4, 0.08, 6 * kPi, 24, 27, 1.2}, {{"r = a/√(θ+b)+c", 17, 64}}},
    {{Logarithmic, 1.199, 0, 36, -9 * kPi, 0, 35, 40, 3.5}, {{"r = ca^{θ+b}", 60, 61}}},
    {{Special1, 0.39, 0, 1.5, 0, 6 * kPi, 34, 39, 1.5}, {{"r = a(θ+b)^{c}", 45, 62}}},
    {{Special2, 25, -0.092, 0.18, 0.135, 12 * kPi, 29, 25, 1.5}, {{"r = a/(θ+b)^{c}", 40, 62}}},
    {{Special3, 0.65, 0, 2, 0, 6 * kPi + 0.3, 40, 18, 1.2}, {{"r = aθ(sin(θ+b)+c)", 3, 63}}},
    {{Special4, 3.16, 0.2, 14.1, 0, 20 * kPi, 40, 33, 2.0}, {{"r = alog(θ+b)+c", 12, 64}}},
    {{Special5, 22, 1.19, 4, -0.03, 10 * kPi, 27, 26, 1.2}, {{"r = a/log(θ+b)+c", 10, 64}}},
    {{Special6, 0.45, 3, 3.2, 0, 6 * kPi, 28.5, 28.5, 1.2},
     {{"r = aθ(sinθ", 14, 39}, {"+cos(b+θ)+c)", 35, 64}}},
    {{Special7, 0.72, -kPi / 4, 1.5, 0, 8 * kPi, 40, 13, 1.2},
     {{"r = aθ(sin(θ+b)", 11, 39}, {"+cos(b+θ)+c)", 32, 64}}},
    {{Special8, 1.43, 1.8, 3, 0, 6 * kPi, 37, 35, 2.5}, {{"r = a(θ+bsin(cθ))", 8, 63}}},
};
static_assert(std::size(kFrames) == kFrameCount, "one frame a family of the list");

struct Rgb {
  int red, green, blue;
};

std::vector<Rgb> BuildPalette() {
  std::vector<Rgb> palette(kPaletteSize);
  palette[kBlack] = {0, 0, 0};
  palette[kWhite] = {255, 255, 255};
  for (int i = 0; i < kTintCount; ++i) {
    palette[kFirstTint + i] = {kCurveRed, kCurveGreen + (255 - kCurveGreen) * i / kTintCount,
                               kCurveBlue + (255 - kCurveBlue) * i / kTintCount};
  }
  for (int i = 0; i < kGreyCount; ++i) {
    const int level = 238 - 17 * i;
    palette[kFirstGrey + i] = {level, level, level};
  }
  palette[kSpareWhite] = {255, 255, 255};
  return palette;
}

// Strokes the curve as one polyline, sampled finely enough that no segment shows as a corner.
void DrawCurve(cairo_t* cr, const CurvePlot& plot) {
  const double step = 0.0005;
  const int samples = static_cast<int>(std::ceil((plot.thetaTo - plot.thetaFrom) / step));
  for (int i = 0; i <= samples; ++i) {
    const double theta = i == samples ? plot.thetaTo : plot.thetaFrom + i * step;
    const double r = plot.radius(theta, plot.a, plot.b, plot.c);
    const double x = plot.centreX + r * std::cos(theta);
    const double y = plot.centreY + r * std::sin(theta);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_set_source_rgb(cr, kCurveRed / 255.0, kCurveGreen / 255.0, kCurveBlue / 255.0);
  cairo_set_line_width(cr, plot.stroke);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Sets one label line; the part in "^{...}" is smaller and raised so that its top meets the top
// of the letters around it.
void DrawLabelLine(cairo_t* cr, const LabelLine& line, double frameLeft) {
  cairo_matrix_t normal, raised;
  cairo_matrix_init_scale(&normal, kFontSize * kFontWidth, kFontSize);
  cairo_matrix_init_scale(&raised, kFontSize * kFontWidth * kRaisedSize, kFontSize * kRaisedSize);
  const double rise = kFontSize * 0.42;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, frameLeft + line.x, line.baseline);
  const std::string text = line.text;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find("^{", at);
    const std::string plain = text.substr(at, open == std::string::npos ? open : open - at);
    cairo_set_font_matrix(cr, &normal);
    cairo_show_text(cr, plain.c_str());
    if (open == std::string::npos) break;
    const size_t close = text.find('}', open);
    const std::string up = text.substr(open + 2, close - open - 2);
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    cairo_move_to(cr, x + 0.5, y - rise);
    cairo_set_font_matrix(cr, &raised);
    cairo_show_text(cr, up.c_str());
    cairo_get_current_point(cr, &x, &y);
    cairo_move_to(cr, x, y + rise);
    at = close + 1;
  }
}

// Maps a rendered colour to the nearest colour-table entry, the spare white left out. A neutral
// colour is label ink on white and keeps to black, white and the greys, so that the lightest
// greys of the text do not turn into near-white tints of the curve.
uint8_t NearestEntry(const std::vector<Rgb>& palette, int red, int green, int blue) {
  const bool neutral = red == green && green == blue;
  int best = kWhite;
  long bestDistance = -1;
  for (int i = 0; i < kSpareWhite; ++i) {
    if (neutral && i >= kFirstTint && i < kFirstGrey) continue;
    const long dr = red - palette[i].red, dg = green - palette[i].green,
               db = blue - palette[i].blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

// Draws the strip and returns its colour-table indices, top row first; empty on failure.
std::vector<uint8_t> DrawStrip(const char* fontPath, const std::vector<Rgb>& palette) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return {};
  FT_Face face;
  if (FT_New_Face(library, fontPath, 0, &face) != 0) {
    std::fprintf(stderr, "preview-strip: cannot read the font %s\n", fontPath);
    FT_Done_FreeType(library);
    return {};
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStripWidth, kFrameHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  cairo_set_font_face(cr, fontFace);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int k = 0; k < kFrameCount; ++k) {
    const double left = k * kFrameWidth;
    cairo_save(cr);
    // Column 0 and the top and bottom rows stay white; nothing reaches the next frame.
    cairo_rectangle(cr, left + 1, 1, kFrameWidth - 1, kFrameHeight - 2);
    cairo_clip(cr);
    cairo_translate(cr, left, 0);
    DrawCurve(cr, kFrames[k].curve);
    cairo_identity_matrix(cr);
    for (const LabelLine& line : kFrames[k].lines) {
      if (line.text) DrawLabelLine(cr, line, left);
    }
    cairo_restore(cr);
  }
  cairo_surface_flush(surface);

  std::vector<uint8_t> pixels;
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
    pixels.resize(static_cast<size_t>(kStripWidth) * kFrameHeight);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kFrameHeight; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < kStripWidth; ++x) {
        const uint32_t pixel = row[x];
        pixels[static_cast<size_t>(y) * kStripWidth + x] =
            NearestEntry(palette, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      }
    }
  } else {
    std::fprintf(stderr, "preview-strip: drawing failed: %s\n",
                 cairo_status_to_string(cairo_status(cr)));
  }
  cairo_font_options_destroy(options);
  cairo_destroy(cr);
  cairo_font_face_destroy(fontFace);
  cairo_surface_destroy(surface);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return pixels;
}

void PutLittleEndian(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The bitmap file: a 14-byte file header, then the device-independent bitmap that the resource
// holds (header, colour table, bottom-up rows, two trailing zero bytes counted in biSizeImage).
std::vector<uint8_t> EncodeBitmap(const std::vector<uint8_t>& pixels,
                                  const std::vector<Rgb>& palette) {
  const uint32_t pixelBytes = kStripWidth * kFrameHeight + 2;
  const uint32_t infoBytes = 40 + 4 * kPaletteSize;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(&out, 14 + infoBytes + pixelBytes, 4);
  PutLittleEndian(&out, 0, 4);
  PutLittleEndian(&out, 14 + infoBytes, 4);
  PutLittleEndian(&out, 40, 4);            // biSize
  PutLittleEndian(&out, kStripWidth, 4);   // biWidth
  PutLittleEndian(&out, kFrameHeight, 4);  // biHeight: positive, bottom-up
  PutLittleEndian(&out, 1, 2);             // biPlanes
  PutLittleEndian(&out, 8, 2);             // biBitCount
  PutLittleEndian(&out, 0, 4);             // biCompression: BI_RGB
  PutLittleEndian(&out, pixelBytes, 4);    // biSizeImage
  PutLittleEndian(&out, 2834, 4);          // biXPelsPerMeter: 72 dpi
  PutLittleEndian(&out, 2834, 4);          // biYPelsPerMeter
  PutLittleEndian(&out, kPaletteSize, 4);  // biClrUsed
  PutLittleEndian(&out, kPaletteSize, 4);  // biClrImportant
  for (const Rgb& colour : palette) {
    out.push_back(static_cast<uint8_t>(colour.blue));
    out.push_back(static_cast<uint8_t>(colour.green));
    out.push_back(static_cast<uint8_t>(colour.red));
    out.push_back(0);
  }
  for (int y = kFrameHeight - 1; y >= 0; --y) {
    const uint8_t* row = &pixels[static_cast<size_t>(y) * kStripWidth];
    out.insert(out.end(), row, row + kStripWidth);
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

int WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) {
    std::perror(path);
    return 0;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::perror(path);
    return 0;
  }
  return 1;
}

// The PNG shows the indexed picture, so that people see exactly what the dialog copies.
int WritePng(const char* path, const std::vector<uint8_t>& pixels,
             const std::vector<Rgb>& palette) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStripWidth, kFrameHeight);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kFrameHeight; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kStripWidth; ++x) {
      const Rgb& colour = palette[pixels[static_cast<size_t>(y) * kStripWidth + x]];
      row[x] = 0xFF000000u | static_cast<uint32_t>(colour.red) << 16 |
               static_cast<uint32_t>(colour.green) << 8 | static_cast<uint32_t>(colour.blue);
    }
  }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "preview-strip: cannot write %s: %s\n", path,
                 cairo_status_to_string(status));
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FONT.ttf OUTPUT.bmp OUTPUT.png\n", argv[0]);
    return 2;
  }
  const std::vector<Rgb> palette = BuildPalette();
  const std::vector<uint8_t> pixels = DrawStrip(argv[1], palette);
  if (pixels.empty()) return 1;
  if (!WriteFile(argv[2], EncodeBitmap(pixels, palette))) return 1;
  if (!WritePng(argv[3], pixels, palette)) return 1;
  return 0;
}
