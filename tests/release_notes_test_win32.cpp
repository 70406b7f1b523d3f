// What the release texts promise of counts, signs and field texts, against the plug-in's own
// rules: each row names a phrase of each text, the texts a person types into the dialog's fields
// and the vertices and lines the notes say the object gets. The texts reach the decimal rules as
// the dialog's 8-bit reads give them on the row's code page (1252 for a Western Windows, 932
// for a Japanese one), converted by Windows itself; the counts come from the generator. A
// sentence of the notes that is changed without its row fails here, and so does a row that
// states what the plug-in does not do.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "dialog/decimal_text.h"
#include "duredu/duredu.h"
#include "editions/dialog_texts.h"
#include "editions/editions.h"

namespace {

constexpr int64_t kRefused = -1;  // OK is refused with the warning beep: no object

// How y changes from the first vertex to the last.
enum class Rise { Unsaid, Climbs, Flat, GoesDown };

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
  const char* rise = nullptr;
  Rise goes = Rise::Unsaid;
};

constexpr Edition kEn = Edition::English;
constexpr Edition kJa = Edition::Japanese;

// The labels as the dialog shows them, which the texts take from the same macros: a renamed
// label changes the phrases with the texts.
#define EN_TURNS PELMORA_ENGLISH_DIALOG_TURNS_LABEL
#define EN_DIVISIONS PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL
#define JA_TURNS PELMORA_JAPANESE_DIALOG_TURNS_LABEL
#define JA_DIVISIONS PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL

// 63 zeros and a 5: 64 characters, of which the dialog reads 63.
#define SIXTY_THREE_ZEROS "000000000000000000000000000000000000000000000000000000000000000"
const std::string kZerosThenFive = SIXTY_THREE_ZEROS "5";
// 62 zeros and a 5: 63 characters, all read.
const std::string kFewerZerosThenFive = kZerosThenFive.substr(1);

const NoteCase kNoteCases[] = {
    {"With the dialog's first values (4 turns of 16 divisions, rise 0) you get a flat spiral of 65 "
     "vertices",
     "ダイアログの初期値（" JA_TURNS " 4、" JA_DIVISIONS
     " 16、上昇量 0）のままなら、65 頂点の平らな渦巻き",
     kEn, 1252, 0, nullptr, nullptr, nullptr, nullptr, 65, 64, 1.5f, nullptr, Rise::Flat},
    {"With the dialog's first values (4 turns of 16 divisions, rise 0) you get a flat spiral of 65 "
     "vertices",
     "ダイアログの初期値（" JA_TURNS " 4、" JA_DIVISIONS
     " 16、上昇量 0）のままなら、65 頂点の平らな渦巻き",
     kJa, 932, 0, nullptr, nullptr, nullptr, nullptr, 65, 64, 1.5f, nullptr, Rise::Flat},
    {"the object gets n + 1 vertices joined by n lines",
     "オブジェクトは n + 1 個の頂点と、それをつなぐ n 本の線でできます", kEn, 1252, 3, nullptr,
     nullptr, "3", "5", 16, 15, NAN},
    {"the object gets turns × divisions + 1 vertices",
     "頂点数は「" JA_TURNS " × " JA_DIVISIONS " + 1」です", kJa, 932, 7, nullptr, nullptr, "2", "7",
     15, 14, NAN},
    {EN_TURNS " 0 gives a single vertex and no line",
     JA_TURNS "が 0 なら、頂点が一つだけで線のない", kEn, 1252, 0, nullptr, nullptr, "0", nullptr,
     1, 0, NAN},
    {"A negative turns × divisions gives an empty object", "n が負なら空のオブジェクトになり", kJa,
     932, 0, nullptr, nullptr, "4", "-16", 0, 0, NAN},
    {"so does a negative " EN_TURNS " with the first " EN_DIVISIONS ", 16",
     JA_DIVISIONS "が初期値の 16 のまま" JA_TURNS "だけを負にした場合もこれに当たります", kEn, 1252,
     0, nullptr, nullptr, "-3", nullptr, 0, 0, NAN},
    {"negative only together with a negative " EN_DIVISIONS,
     "負にする場合は" JA_DIVISIONS "も負にしてください", kJa, 932, 0, nullptr, nullptr, "-1",
     nullptr, 0, 0, NAN},
    {"-3 turns of -16 divisions give 49 vertices",
     JA_TURNS " -3、" JA_DIVISIONS " -16 なら 49 頂点になります", kEn, 1252, 0, nullptr, nullptr,
     "-3", "-16", 49, 48, NAN},
    {"-3 turns of -16 divisions give 49 vertices",
     JA_TURNS " -3、" JA_DIVISIONS " -16 なら 49 頂点になります", kJa, 932, 4, nullptr, nullptr,
     "-3", "-16", 49, 48, NAN},
    // The rise: y = rise·θ, with θ below 0 when turns and divisions are both negative.
    {"While θ grows, a positive rise climbs", "θ が増えていくときは、上昇量が正なら上っていき", kJa,
     932, 0, nullptr, nullptr, nullptr, nullptr, 65, 64, NAN, "1", Rise::Climbs},
    {"and a negative one goes down", "負なら下っていきます", kEn, 1252, 0, nullptr, nullptr,
     nullptr, nullptr, 65, 64, NAN, "-0.5", Rise::GoesDown},
    {"with " EN_TURNS " and " EN_DIVISIONS " both negative θ falls below 0 (see below), and then "
     "a positive rise goes down",
     JA_TURNS "と" JA_DIVISIONS "を両方とも負にすると θ は 0 より小さくなっていくので（後述）、"
              "上昇量が正なら下っていき",
     kEn, 1252, 0, nullptr, nullptr, "-3", "-16", 49, 48, NAN, "1", Rise::GoesDown},
    {"with " EN_TURNS " and " EN_DIVISIONS " both negative θ falls below 0 (see below), and then "
     "a positive rise goes down",
     JA_TURNS "と" JA_DIVISIONS "を両方とも負にすると θ は 0 より小さくなっていくので（後述）、"
              "上昇量が正なら下っていき",
     kJa, 932, 10, nullptr, nullptr, "-2", "-8", 17, 16, NAN, "0.25", Rise::GoesDown},
    {"and a negative one climbs", "負なら上っていきます。初期値は", kJa, 932, 0, nullptr, nullptr,
     "-3", "-16", 49, 48, NAN, "-1", Rise::Climbs},
    // The refusals.
    {"the case when " EN_DIVISIONS " is 0", JA_DIVISIONS "が 0 のとき", kEn, 1252, 0, nullptr,
     nullptr, nullptr, "0", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000",
     "「" JA_TURNS " × " JA_DIVISIONS "」が 1,000,000 を超えるとき", kJa, 932, 0, nullptr, nullptr,
     "1000001", "1", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000",
     "「" JA_TURNS " × " JA_DIVISIONS "」が 1,000,000 を超えるとき", kEn, 1252, 0, nullptr, nullptr,
     "62500", "16", 1000001, 1000000, NAN},
    {"the logarithm, the square root or a power of a negative number",
     "負の数の対数や平方根、負の数のべき乗", kEn, 1252, 1, nullptr, "-5", nullptr, nullptr,
     kRefused, 0, NAN},
    {"which some families give for some values of a or b", "曲線によっては a や b の値でこうなり",
     kJa, 932, 2, nullptr, "0", nullptr, nullptr, kRefused, 0, NAN},
    {"or a division by zero", "0 による除算", kEn, 1252, 6, nullptr, "0", nullptr, nullptr,
     kRefused, 0, NAN},  // a / 0^1.2
    {"(the Logarithmic Duredu with a negative a)",
     "たとえば対数螺旋では a を負にするとこうなります", kEn, 1252, 4, "-1.5", nullptr, nullptr,
     nullptr, kRefused, 0, -1.5f},
    {"(the Logarithmic Duredu with a negative a)",
     "たとえば対数螺旋では a を負にするとこうなります", kJa, 932, 4, "-0.5", "0", "1", "3",
     kRefused, 0, -0.5f},  // (-0.5)^0 is 1, then not a number
    // The text rules.
    {"so \"1,5\" is 1", "「1,5」は 1", kEn, 1252, 0, "1,5", nullptr, nullptr, nullptr, 65, 64,
     1.0f},
    {"so \"1,5\" is 1", "「1,5」は 1", kJa, 932, 8, nullptr, "0,5", nullptr, nullptr, kRefused, 0,
     NAN},  // b reads 0, not 0.5: ln(0)
    {"\"2 turns\" is 2", "「2回」は 2", kEn, 1252, 0, nullptr, nullptr, "2 turns", nullptr, 33, 32,
     NAN},
    {"\"2 turns\" is 2", "「2回」は 2", kJa, 932, 0, nullptr, nullptr, "2回", nullptr, 33, 32, NAN},
    {"and 63 zeros followed by a 5 are 0", "0 を 63 個並べた後に 5 を続けた文字列は 0 になります",
     kEn, 1252, 0, kZerosThenFive.c_str(), nullptr, nullptr, nullptr, 65, 64, 0.0f},
    {"and 63 zeros followed by a 5 are 0", "0 を 63 個並べた後に 5 を続けた文字列は 0 になります",
     kJa, 932, 0, nullptr, nullptr, kZerosThenFive.c_str(), nullptr, 1, 0, NAN},
    {"of each field only the first 63 characters are read", "各欄は先頭の 63 文字だけを読み", kJa,
     932, 0, kFewerZerosThenFive.c_str(), nullptr, kFewerZerosThenFive.c_str(), nullptr, 81, 80,
     5.0f},
    {"the decimal point is always a full stop", "常に半角のピリオド「.」です", kEn, 1252, 0, "2.75",
     nullptr, nullptr, nullptr, 65, 64, 2.75f},
    {"a text that does not begin with a number is 0", "数値で始まらない文字列は 0 になります", kEn,
     1252, 0, "x1", nullptr, "turns 4", nullptr, 1, 0, 0.0f},
    {"a text that does not begin with a number is 0", "数値で始まらない文字列は 0 になります", kJa,
     932, 0, "a", nullptr, JA_TURNS " 4", nullptr, 1, 0, 0.0f},
    {EN_TURNS " and " EN_DIVISIONS " take whole numbers (\"4.9\" is 4)", "（「4.9」は 4）", kJa,
     932, 0, nullptr, nullptr, "4.9", "2.9", 9, 8, NAN},
    // Full-width digits: the code page decides, whichever the edition.
    {"in either edition: Windows passes full-width digits on as ordinary ones, so \"４\" is 4",
     "Windows が全角の数字を半角の数字に置き換えて渡すので、「４」は 4 になります", kEn, 1252, 0,
     "１.5", nullptr, "４", "１６", 65, 64, 1.5f},
    {"(code page 1252, as on English or Western European Windows), in either edition: Windows "
     "passes full-width digits on as ordinary ones, so \"４\" is 4",
     "システム ロケールが英語や西欧の言語（コード ページ 1252）の Windows では（日本語版・英語版"
     "とも）、Windows が全角の数字を半角の数字に置き換えて渡すので、「４」は 4 になります",
     kJa, 1252, 0, "１.5", nullptr, "４", nullptr, 65, 64, 1.5f},
    {"on a Japanese Windows (code page 932), in either edition: full-width digits are not numbers, "
     "so \"４\" is 0",
     "システム ロケールが日本語の Windows では（日本語版・英語版とも）、全角の数字は数値として"
     "読み取られません。「４」は 0 になります",
     kJa, 932, 0, "１.5", nullptr, "４", nullptr, 1, 0, 0.0f},
    {"on a Japanese Windows (code page 932), in either edition: full-width digits are not numbers",
     "システム ロケールが日本語の Windows では（日本語版・英語版とも）、全角の数字は数値として"
     "読み取られません",
     kEn, 932, 0, nullptr, nullptr, "４", nullptr, 1, 0, NAN},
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

// The bytes of a field the dialog reads: its buffer holds 63 and the terminating zero.
constexpr size_t kFieldTextBytes = 63;

// `utf8` as the dialog's 8-bit read of its edit field gives it on code page `codePage`: the
// field's text converted by Windows, and of it the bytes the dialog's buffer holds.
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
  text.resize(std::min(std::strlen(text.c_str()), kFieldTextBytes));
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
    params.rise = ReadDecimalFloat(read(c.rise, kDefaultFieldTexts.rise).c_str());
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
      if (c.goes != Rise::Unsaid && polyline.pointCount > 1) {
        const float gained = polyline.points[polyline.pointCount - 1].y - polyline.points[0].y;
        const Rise goes = gained > 0 ? Rise::Climbs : gained < 0 ? Rise::GoesDown : Rise::Flat;
        EXPECT_EQ(static_cast<int>(goes), static_cast<int>(c.goes))
            << where << ": y goes from " << polyline.points[0].y << " to "
            << polyline.points[polyline.pointCount - 1].y;
      }
    }
    FreeDureduPolyline(&polyline);
  }
}

}  // namespace
