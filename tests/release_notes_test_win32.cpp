// What the release texts promise of counts, signs and field texts, against the plug-in's own
// rules: each row names a phrase of each text, the texts a person types into the dialog's fields
// and the vertices and lines the notes say the object gets. The texts reach the decimal rules as
// the dialog's 8-bit reads give them on the row's code page (1252 for a Western Windows, 932
// for a Japanese one), converted by Windows itself; the counts come from the generator. A
// sentence of the notes that is changed without its row fails here, and so does a row that
// states what the plug-in does not do.
#include <windows.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "dialog/decimal_text.h"
#include "duredu/duredu.h"
#include "editions/editions.h"

namespace {

constexpr int64_t kRefused = -1;  // OK is refused with the warning beep: no object

struct NoteCase {
  const char* english;   // the phrase of README-en.txt that makes the promise
  const char* japanese;  // the phrase of README-ja.txt that makes it
  Edition edition;
  UINT codePage;  // Windows' code page for non-Unicode programs
  int32_t family;
  // The field texts typed, in UTF-8; null leaves the field's first text.
  const char* a;
  const char* b;
  const char* turns;
  const char* divisions;
  int64_t vertices;  // kRefused, or the vertices of the new object
  int64_t lines;
  float aReads;  // what the a field stands for; NAN where the row does not say
};

constexpr Edition kEn = Edition::English;
constexpr Edition kJa = Edition::Japanese;

const NoteCase kNoteCases[] = {
    {"With the dialog's first values (4 turns of 16 divisions, rise 0) you get a flat spiral of 65 "
     "vertices",
     "ダイアログの初期値（回転数 4、分割数 16、上昇量 0）のままなら、65 頂点の平らな渦巻き", kEn,
     1252, 0, nullptr, nullptr, nullptr, nullptr, 65, 64, 1.5f},
    {"With the dialog's first values (4 turns of 16 divisions, rise 0) you get a flat spiral of 65 "
     "vertices",
     "ダイアログの初期値（回転数 4、分割数 16、上昇量 0）のままなら、65 頂点の平らな渦巻き", kJa,
     932, 0, nullptr, nullptr, nullptr, nullptr, 65, 64, 1.5f},
    {"the object gets n + 1 vertices joined by n lines",
     "オブジェクトは n + 1 個の頂点と、それをつなぐ n 本の線でできます", kEn, 1252, 3, nullptr,
     nullptr, "3", "5", 16, 15, NAN},
    {"the object gets turns × divisions + 1 vertices", "頂点数は 回転数 × 分割数 + 1 です", kJa,
     932, 7, nullptr, nullptr, "2", "7", 15, 14, NAN},
    {"Turns 0 gives a single vertex and no line", "回転数が 0 なら、頂点が一つだけで線のない", kEn,
     1252, 0, nullptr, nullptr, "0", nullptr, 1, 0, NAN},
    {"A negative turns × divisions gives an empty object", "n が負なら空のオブジェクトになり", kJa,
     932, 0, nullptr, nullptr, "4", "-16", 0, 0, NAN},
    {"so does a negative Turns with the first Division, 16",
     "分割数が初期値の 16 のまま回転数だけを負にした場合もこれに当たります", kEn, 1252, 0, nullptr,
     nullptr, "-3", nullptr, 0, 0, NAN},
    {"negative only together with a negative Division",
     "負の値にするのは、分割数も負にするときだけ", kJa, 932, 0, nullptr, nullptr, "-1", nullptr, 0,
     0, NAN},
    {"-3 turns of -16 divisions give 49 vertices", "回転数 -3、分割数 -16 なら 49 頂点になります",
     kEn, 1252, 0, nullptr, nullptr, "-3", "-16", 49, 48, NAN},
    {"-3 turns of -16 divisions give 49 vertices", "回転数 -3、分割数 -16 なら 49 頂点になります",
     kJa, 932, 4, nullptr, nullptr, "-3", "-16", 49, 48, NAN},
    {"the case when Division is 0", "分割数が 0 のとき", kEn, 1252, 0, nullptr, nullptr, nullptr,
     "0", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000", "回転数 × 分割数 が 1,000,000 を超えるとき",
     kJa, 932, 0, nullptr, nullptr, "1000001", "1", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000", "回転数 × 分割数 が 1,000,000 を超えるとき",
     kEn, 1252, 0, nullptr, nullptr, "62500", "16", 1000001, 1000000, NAN},
    {"the logarithm or the square root of a negative number", "負の数の対数や平方根", kEn, 1252, 1,
     nullptr, "-5", nullptr, nullptr, kRefused, 0, NAN},
    {"a division by zero, which some families give for some values of b", "0 での割り算", kJa, 932,
     2, nullptr, "0", nullptr, nullptr, kRefused, 0, NAN},
    // The text rules.
    {"so \"1,5\" is 1", "「1,5」は 1", kEn, 1252, 0, "1,5", nullptr, nullptr, nullptr, 65, 64,
     1.0f},
    {"so \"1,5\" is 1", "「1,5」は 1", kJa, 932, 8, nullptr, "0,5", nullptr, nullptr, kRefused, 0,
     NAN},  // b reads 0, not 0.5: ln(0)
    {"\"2 turns\" is 2", "「2回」は 2", kEn, 1252, 0, nullptr, nullptr, "2 turns", nullptr, 33, 32,
     NAN},
    {"\"2 turns\" is 2", "「2回」は 2", kJa, 932, 0, nullptr, nullptr, "2回", nullptr, 33, 32, NAN},
    {"the decimal point is always a full stop", "常に半角のピリオド「.」です", kEn, 1252, 0, "2.75",
     nullptr, nullptr, nullptr, 65, 64, 2.75f},
    {"a text that does not begin with a number is 0", "数値で始まらない文字列は 0 になります", kEn,
     1252, 0, "x1", nullptr, "turns 4", nullptr, 1, 0, 0.0f},
    {"a text that does not begin with a number is 0", "数値で始まらない文字列は 0 になります", kJa,
     932, 0, "a", nullptr, "回転数 4", nullptr, 1, 0, 0.0f},
    {"Turns and Division take whole numbers (\"4.9\" is 4)", "（「4.9」は 4）", kJa, 932, 0,
     nullptr, nullptr, "4.9", "2.9", 9, 8, NAN},
    {"Windows passes full-width digits on as ordinary ones, so \"４\" is 4",
     "Windows が全角の数字を半角の数字に置き換えて渡すので、「４」は 4 になります", kEn, 1252, 0,
     "１.5", nullptr, "４", "１６", 65, 64, 1.5f},
    {"full-width digits are not numbers, so \"４\" is 0",
     "全角の数字は数値として読み取られません。「４」は 0 になります", kJa, 932, 0, "１.5", nullptr,
     "４", nullptr, 1, 0, 0.0f},
    {"the English one on a Japanese Windows: full-width digits are not numbers",
     "この言語が日本語の Windows で使う英語版）では、全角の数字は数値として読み取られません", kEn,
     932, 0, nullptr, nullptr, "４", nullptr, 1, 0, NAN},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text without its spaces and line ends, so that a phrase is found however the lines of
// the text wrap it and whether or not a line break stands for a space (in Japanese it does not).
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (char c : text) {
    if (c != ' ' && c != '\r' && c != '\n') squeezed += c;
  }
  return squeezed;
}

// `utf8` as the dialog's 8-bit read of its edit field gives it on code page `codePage`.
std::string AsCodePage(const char* utf8, UINT codePage) {
  const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
  EXPECT_GT(wide, 0) << utf8;
  std::wstring characters(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &characters[0], wide);
  const int narrow =
      WideCharToMultiByte(codePage, 0, characters.c_str(), -1, nullptr, 0, nullptr, nullptr);
  EXPECT_GT(narrow, 0) << utf8;
  std::string text(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(codePage, 0, characters.c_str(), -1, &text[0], narrow, nullptr, nullptr);
  text.resize(std::strlen(text.c_str()));
  return text;
}

TEST(ReleaseNotes, EachPromiseOfCountsAndTextsHoldsInItsEdition) {
  const std::string english = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-en.txt"));
  const std::string japanese = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-ja.txt"));
  ASSERT_GT(english.size(), 1000u);
  ASSERT_GT(japanese.size(), 1000u);
  // A decimal comma in the C library's own rules, which the dialog's must not follow.
  ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
  for (const NoteCase& c : kNoteCases) {
    const std::string where = std::string(c.english) + " (" +
                              (c.edition == kEn ? "English" : "Japanese") + " edition, code page " +
                              std::to_string(c.codePage) + ")";
    EXPECT_NE(english.find(Squeezed(c.english)), std::string::npos)
        << "README-en.txt lacks: " << c.english;
    EXPECT_NE(japanese.find(Squeezed(c.japanese)), std::string::npos)
        << "README-ja.txt lacks: " << c.japanese;
    // The set the dialog stores at OK: its first texts where the row types nothing.
    const auto read = [&](const char* typed, const char* first) {
      return AsCodePage(typed ? typed : first, c.codePage);
    };
    DureduParams params = kInitialDureduParams;
    params.curveType = c.family;
    params.a = ReadDecimalFloat(read(c.a, kDefaultFieldTexts.a).c_str());
    params.b = ReadDecimalFloat(read(c.b, kDefaultFieldTexts.b).c_str());
    params.c = ReadDecimalFloat(kDefaultFieldTexts.c);
    params.rise = ReadDecimalFloat(kDefaultFieldTexts.rise);
    params.turns = ReadDecimalInteger(read(c.turns, kDefaultFieldTexts.turns).c_str());
    params.divisions = ReadDecimalInteger(read(c.divisions, kDefaultFieldTexts.divisions).c_str());
    if (!std::isnan(c.aReads)) {
      EXPECT_EQ(params.a, c.aReads) << where;
    }
    DureduPolyline polyline;
    const int built = GenerateDuredu(params, c.edition, &polyline);
    if (c.vertices == kRefused) {
      EXPECT_EQ(built, 0) << where << ": built " << polyline.pointCount << " vertices";
    } else {
      EXPECT_EQ(built, 1) << where << ": refused";
      EXPECT_EQ(static_cast<int64_t>(polyline.pointCount), c.vertices) << where;
      EXPECT_EQ(static_cast<int64_t>(polyline.segmentCount), c.lines) << where;
    }
    FreeDureduPolyline(&polyline);
  }
}

}  // namespace
