// The formulas the release texts show (src/editions/formula_texts.h), read as formulas and
// evaluated, against what the generator computes, per edition; natively also against the README's
// table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "duredu/curve_formulas.h"
#include "editions/formula_texts.h"

namespace {

// Reads and evaluates one formula text in double precision, by recursive descent:
//   sum     = product { "+" product }
//   product = power { ("·" | "/") power }
//   power   = term [ "^" power ]
//   term    = ("sin" | "cos" | "ln" | "√") term | number | "a" | "b" | "c" | "θ" | "(" sum ")"
// Spaces between the parts are skipped. Anything else fails the reading.
struct FormulaReader {
  const char* at;
  double theta, a, b, c;
  bool failed = false;

  void SkipSpaces() {
    while (*at == ' ') ++at;
  }
  bool Take(const char* word) {
    SkipSpaces();
    const size_t size = std::strlen(word);
    if (std::strncmp(at, word, size) != 0) return false;
    at += size;
    return true;
  }
  double Fail() {
    failed = true;
    return std::nan("");
  }
  double Sum() {
    double value = Product();
    while (Take("+")) value += Product();
    return value;
  }
  double Product() {
    double value = Power();
    for (;;) {
      if (Take("·")) {
        value *= Power();
      } else if (Take("/")) {
        value /= Power();
      } else {
        return value;
      }
    }
  }
  double Power() {
    const double base = Term();
    return Take("^") ? std::pow(base, Power()) : base;
  }
  double Term() {
    if (Take("sin")) return std::sin(Term());
    if (Take("cos")) return std::cos(Term());
    if (Take("ln")) return std::log(Term());
    if (Take("√")) return std::sqrt(Term());
    if (Take("a")) return a;
    if (Take("b")) return b;
    if (Take("c")) return c;
    if (Take("θ")) return theta;
    if (Take("(")) {
      const double value = Sum();
      return Take(")") ? value : Fail();
    }
    SkipSpaces();
    char* end = nullptr;
    const double number = std::strtod(at, &end);
    if (end == at || !(*at >= '0' && *at <= '9')) return Fail();
    at = end;
    return number;
  }
};

// The formula's value; false when the text is not a formula of the notation.
bool EvaluateFormula(const char* text, double theta, double a, double b, double c, double* value) {
  FormulaReader reader{text, theta, a, b, c};
  *value = reader.Sum();
  reader.SkipSpaces();
  return !reader.failed && *reader.at == '\0';
}

struct Coefficients {
  float a, b, c;
};

// The dialog's initial values, and sets that make the differences between the families show:
// negative and small coefficients, a power below one, angles of more than one turn.
const Coefficients kCoefficientSets[] = {
    {1.5f, 1.2f, 1.2f}, {-0.7f, 2.5f, 0.4f}, {2.0f, 0.3f, 3.0f}, {0.25f, 5.0f, -1.5f}};
const float kAngles[] = {0.0f, 0.3f, 1.5707950592041016f, 2.9f, 7.5f, 25.132720947265625f};

TEST(FormulaTexts, EachEditionsFormulaGivesTheGeneratorsRadius) {
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    const char* editionName = edition == Edition::Japanese ? "Japanese" : "English";
    for (int type = 0; type < kCurveTypeCount; ++type) {
      const char* text =
          edition == Edition::Japanese ? kFormulaTexts[type].japanese : kFormulaTexts[type].english;
      int compared = 0;
      for (const Coefficients& k : kCoefficientSets) {
        for (float theta : kAngles) {
          double expected = 0;
          ASSERT_TRUE(EvaluateFormula(text, theta, k.a, k.b, k.c, &expected))
              << editionName << " " << type << ": '" << text << "' is not a formula";
          const float r = CurveRadius(type, theta, k.a, k.b, k.c, edition);
          const std::string where = std::string(editionName) + " family " + std::to_string(type) +
                                    " '" + text + "' at θ = " + std::to_string(theta) +
                                    ", a = " + std::to_string(k.a) +
                                    ", b = " + std::to_string(k.b) + ", c = " + std::to_string(k.c);
          if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(r)) << where << ": " << r << ", not NaN";
            continue;
          }
          if (std::isinf(expected)) {
            EXPECT_EQ(r, expected) << where;
            continue;
          }
          // The generator rounds to float, the English edition at every function's argument and
          // result too, which a large θ magnifies; a wrong formula misses by far more.
          EXPECT_NEAR(r, expected, 1e-4 * (1 + std::fabs(expected))) << where;
          ++compared;
        }
      }
      // Most of the points are finite, so that the comparison means something for each family.
      EXPECT_GE(compared, 12) << editionName << " family " << type;
    }
  }
}

TEST(FormulaTexts, TheReaderRefusesWhatIsNoFormula) {
  double value = 0;
  for (const char* text : {"", "a·", "(a + b", "a b", "d", "sin", "a + + b", "2x"}) {
    EXPECT_FALSE(EvaluateFormula(text, 1, 1, 1, 1, &value)) << "'" << text << "'";
  }
  ASSERT_TRUE(EvaluateFormula("2·θ + 4·sin θ^2", 0.5, 0, 0, 0, &value));
  EXPECT_DOUBLE_EQ(value, 1.0 + 4 * std::pow(std::sin(0.5), 2));  // (sin θ)^2
  ASSERT_TRUE(EvaluateFormula("a / (√θ + b)^c", 4, 6, 1, 2, &value));
  EXPECT_DOUBLE_EQ(value, 6.0 / 9.0);
}

#ifdef PELMORA_RELEASE_TEXTS_DIR
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The release texts the build wrote from their templates: each edition's formula of each family,
// and no placeholder left unfilled.
TEST(FormulaTexts, TheReleaseTextsShowEachEditionsFormula) {
  for (const char* name : {"README-en.txt", "README-ja.txt"}) {
    const std::string text = ReadFile(std::string(PELMORA_RELEASE_TEXTS_DIR) + "/" + name);
    ASSERT_GT(text.size(), 1000u) << name;
    for (int type = 0; type < kCurveTypeCount; ++type) {
      for (const char* formula : {kFormulaTexts[type].japanese, kFormulaTexts[type].english}) {
        EXPECT_NE(text.find(std::string("r = ") + formula + "\r\n"), std::string::npos)
            << name << " lacks family " << type << "'s r = " << formula;
      }
    }
    for (const char* left : {"@EACH_FAMILY@", "_formula}", "{english}", "{japanese}", "{number}",
                             "[same]", "[differs]", "@VERSION@", "_NAME@", "_TEXT@", "_CAPTION@",
                             "_GROUP@", "_TURNS@", "_DIVISIONS@", "_CANCEL@", "@FIRST_"}) {
      EXPECT_EQ(text.find(left), std::string::npos) << name << " still holds " << left;
    }
  }
}

// The columns a character takes in a fixed-width font: two for the wide and full-width ones
// (CJK ideographs and punctuation, kana, Hangul, full-width forms), one for the others.
int DisplayColumns(uint32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

// The columns of one line of UTF-8 text.
int LineColumns(const std::string& line) {
  int columns = 0;
  for (size_t at = 0; at < line.size();) {
    const unsigned char lead = static_cast<unsigned char>(line[at]);
    const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t c = size == 1 ? lead : lead & (0x7F >> size);
    for (size_t i = 1; i < size && at + i < line.size(); ++i) {
      c = c << 6 | (static_cast<unsigned char>(line[at + i]) & 0x3F);
    }
    columns += DisplayColumns(c);
    at += size;
  }
  return columns;
}

TEST(FormulaTexts, TheColumnRuleCountsFullWidthCharactersTwice) {
  EXPECT_EQ(LineColumns("r = a·(θ + b)"), 13);
  EXPECT_EQ(LineColumns("回転数 × 分割数"), 15);
  EXPECT_EQ(LineColumns("「４」は 0、ｷｬﾝｾﾙ"), 17);
}

// Every line of both texts fits a window of 80 columns, as Notepad shows them in a fixed-width
// font, without wrapping.
TEST(FormulaTexts, EveryLineOfTheReleaseTextsFitsEightyColumns) {
  for (const char* name : {"README-en.txt", "README-ja.txt"}) {
    const std::string text = ReadFile(std::string(PELMORA_RELEASE_TEXTS_DIR) + "/" + name);
    ASSERT_GT(text.size(), 1000u) << name;
    int number = 0;
    for (size_t start = 3; start < text.size();) {  // past the byte-order mark
      size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      ++number;
      EXPECT_LE(LineColumns(line), 80) << name << " line " << number << ": " << line;
      start = end + 2;
    }
    EXPECT_GT(number, 100) << name;
  }
}
#endif

#ifdef PELMORA_README_MD
// The README's table of families: the row of each family, "| K | ...", shows the Japanese
// edition's formula as "r = ..." in code quotes, then the English one, or "the same".
TEST(FormulaTexts, TheReadmesTableShowsTheSameFormulas) {
  std::ifstream in(PELMORA_README_MD);
  ASSERT_TRUE(in) << PELMORA_README_MD;
  std::string rows[kCurveTypeCount];
  std::string line;
  while (std::getline(in, line)) {
    for (int type = 0; type < kCurveTypeCount; ++type) {
      if (line.rfind("| " + std::to_string(type) + " |", 0) == 0) rows[type] = line;
    }
  }
  for (int type = 0; type < kCurveTypeCount; ++type) {
    ASSERT_FALSE(rows[type].empty()) << "no row of family " << type;
    const std::string japanese = kFormulaTexts[type].japanese;
    const std::string english = kFormulaTexts[type].english;
    const std::string cells = "| `r = " + japanese + "` | " +
                              (english == japanese ? "the same" : "`r = " + english + "`") + " |";
    EXPECT_NE(rows[type].find(cells), std::string::npos)
        << "the row of family " << type << " lacks " << cells << ": " << rows[type];
  }
}
#endif

}  // namespace
