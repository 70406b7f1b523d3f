// What the release texts promise of counts, signs and field texts, against the plug-in's own
// rules: each row names a phrase of each text, the texts a person types into the dialog's fields
// and the vertices and lines the notes say the object gets. The texts reach the decimal rules as
// the dialog's 8-bit reads give them on the row's code page (1252 for a Western Windows, 932
// for a Japanese one), converted by Windows itself; the counts come from the generator. A
// sentence of the notes that is changed without its row fails here, and so does a row that
// states what the plug-in does not do. What the notes promise of the family an opening selects and
// of a full-width space on this process's code page is held against the real DLLs, their dialog
// driven in the stand-in host, and so are the Japanese edition's texts as a Western Windows shows
// them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/decimal_text.h"
#include "dialog/dialog_resources.h"
#include "duredu/duredu.h"
#include "editions/editions.h"
#include "editions/facts.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/host_program.h"
#include "standin-host/plugin_tables.h"
#include "tests/windows/plugin_test_support.h"

namespace {

constexpr int64_t kRefused = -1;  // OK is refused with the warning beep: no object
constexpr int64_t kTurnsUnsaid = std::numeric_limits<int64_t>::min();  // see turnsReads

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
  const char* c = nullptr;
  int64_t turnsReads = kTurnsUnsaid;  // what the Turns field stands for, where the row says
};

constexpr Edition kEn = Edition::English;
constexpr Edition kJa = Edition::Japanese;

// The labels as the dialog shows them, which the texts take from the same macros: a renamed
// label changes the phrases with the texts.
#define EN_TURNS PELMORA_ENGLISH_DIALOG_TURNS_LABEL
#define EN_DIVISIONS PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL
#define JA_TURNS PELMORA_JAPANESE_DIALOG_TURNS_LABEL
#define JA_DIVISIONS PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL
#define EN_CANCEL PELMORA_ENGLISH_DIALOG_CANCEL_TEXT
#define JA_CANCEL PELMORA_JAPANESE_DIALOG_CANCEL_TEXT

// 63 zeros and a 5: 64 characters, of which the dialog reads 63.
#define SIXTY_THREE_ZEROS "000000000000000000000000000000000000000000000000000000000000000"
const std::string kZerosThenFive = SIXTY_THREE_ZEROS "5";
// 62 zeros and a 5: 63 characters, all read.
const std::string kFewerZerosThenFive = kZerosThenFive.substr(1);
// 70 nines, of which the dialog reads 63: beyond the float range.
const std::string kSeventyNines(70, '9');
constexpr float kInfinity = std::numeric_limits<float>::infinity();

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
    {"with the first rise, 0, it lies flat",
     "上昇量が初期値の 0 のままなら、渦巻きは平らになります", kJa, 932, 3, nullptr, nullptr, "3",
     nullptr, 49, 48, NAN, nullptr, Rise::Flat},
    {"the object gets n + 1 vertices joined by n lines",
     "オブジェクトは n + 1 個の頂点と、それをつなぐ n 本の線でできます", kEn, 1252, 3, nullptr,
     nullptr, "3", "5", 16, 15, NAN},
    {"the object gets turns × divisions + 1 vertices",
     "頂点数は「" JA_TURNS " × " JA_DIVISIONS " + 1」です", kJa, 932, 7, nullptr, nullptr, "2", "7",
     15, 14, NAN},
    {"the object gets turns × divisions + 1 vertices, none when that product is negative",
     "ただし、この積が負なら頂点はできません", kEn, 1252, 7, nullptr, nullptr, "2", "-7", 0, 0,
     NAN},
    {EN_TURNS " 0 gives a single vertex and no line",
     JA_TURNS "が 0 なら、頂点が 1 つだけで線のない", kEn, 1252, 0, nullptr, nullptr, "0", nullptr,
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
    {"While θ grows, the spiral climbs with a positive rise",
     "θ が増えていくとき、渦巻きは上昇量が正なら上っていき", kJa, 932, 0, nullptr, nullptr, nullptr,
     nullptr, 65, 64, NAN, "1", Rise::Climbs},
    {"and goes down with a negative one", "負なら下っていきます", kEn, 1252, 0, nullptr, nullptr,
     nullptr, nullptr, 65, 64, NAN, "-0.5", Rise::GoesDown},
    {"with " EN_TURNS " and " EN_DIVISIONS " both negative θ falls below 0 (see below), and then "
     "it goes down with a positive rise",
     JA_TURNS "と" JA_DIVISIONS "を両方とも負にすると θ は 0 より小さくなっていくので（後述）、"
              "上昇量が正なら下っていき",
     kEn, 1252, 0, nullptr, nullptr, "-3", "-16", 49, 48, NAN, "1", Rise::GoesDown},
    {"with " EN_TURNS " and " EN_DIVISIONS " both negative θ falls below 0 (see below), and then "
     "it goes down with a positive rise",
     JA_TURNS "と" JA_DIVISIONS "を両方とも負にすると θ は 0 より小さくなっていくので（後述）、"
              "上昇量が正なら下っていき",
     kJa, 932, 10, nullptr, nullptr, "-2", "-8", 17, 16, NAN, "0.25", Rise::GoesDown},
    {"and climbs with a negative one", "負なら上っていきます。初期値は", kJa, 932, 0, nullptr,
     nullptr, "-3", "-16", 49, 48, NAN, "-1", Rise::Climbs},
    // The refusals.
    {"the case when " EN_DIVISIONS " is 0", JA_DIVISIONS "が 0 のとき", kEn, 1252, 0, nullptr,
     nullptr, nullptr, "0", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000",
     "「" JA_TURNS " × " JA_DIVISIONS "」が 1,000,000 を超えるとき", kJa, 932, 0, nullptr, nullptr,
     "1000001", "1", kRefused, 0, NAN},
    {"when turns × divisions is more than 1,000,000",
     "「" JA_TURNS " × " JA_DIVISIONS "」が 1,000,000 を超えるとき", kEn, 1252, 0, nullptr, nullptr,
     "62500", "16", 1000001, 1000000, NAN},
    {"the logarithm or the square root of a negative number", "負の数の対数や平方根", kEn, 1252, 1,
     nullptr, "-5", nullptr, nullptr, kRefused, 0, NAN},
    // A negative base: refused where its power is not a whole number, built where it is.
    {"a negative number raised to a power that is not a whole number",
     "負の数を整数でない指数でべき乗する計算", kEn, 1252, 5, nullptr, "-10", nullptr, nullptr,
     kRefused, 0, NAN, nullptr, Rise::Unsaid, "2.5"},
    {"a negative number raised to a power that is not a whole number",
     "負の数を整数でない指数でべき乗する計算", kJa, 932, 5, nullptr, "-10", nullptr, nullptr,
     kRefused, 0, NAN, nullptr, Rise::Unsaid, "1.5"},
    {"A whole power of a negative number is built: Special 1 with b -10 and c 2 squares θ - 10, "
     "which is negative until θ reaches 10, and gives 65 vertices with the other first values",
     "負の数でも、指数が整数なら作れます。たとえばオリジナル1 で b を -10、c を 2 にすると、"
     "θ が 10 になるまでは負の数 θ - 10 を 2 乗しますが、ほかを初期値のままにすれば 65 頂点に"
     "なります",
     kEn, 1252, 5, nullptr, "-10", nullptr, nullptr, 65, 64, NAN, nullptr, Rise::Unsaid, "2"},
    {"A whole power of a negative number is built: Special 1 with b -10 and c 2 squares θ - 10, "
     "which is negative until θ reaches 10, and gives 65 vertices with the other first values",
     "負の数でも、指数が整数なら作れます。たとえばオリジナル1 で b を -10、c を 2 にすると、"
     "θ が 10 になるまでは負の数 θ - 10 を 2 乗しますが、ほかを初期値のままにすれば 65 頂点に"
     "なります",
     kJa, 932, 5, nullptr, "-10", nullptr, nullptr, 65, 64, NAN, nullptr, Rise::Unsaid, "2"},
    {"which some families give for some values of a, b, c or the rise",
     "曲線によっては、a、b、c、上昇量の値が次のような原因になります", kJa, 932, 2, nullptr, "0",
     nullptr, nullptr, kRefused, 0, NAN},
    {"or a division by zero", "0 による除算", kEn, 1252, 6, nullptr, "0", nullptr, nullptr,
     kRefused, 0, NAN},  // a / 0^1.2
    {"(the Logarithmic Duredu with a negative a, whose power θ + b is a whole number "
     "at few points)",
     "たとえば対数螺旋で a を負にすると、指数 θ + b が整数になる点はわずかなので、作れません", kEn,
     1252, 4, "-1.5", nullptr, nullptr, nullptr, kRefused, 0, -1.5f},
    {"(the Logarithmic Duredu with a negative a, whose power θ + b is a whole number "
     "at few points)",
     "たとえば対数螺旋で a を負にすると、指数 θ + b が整数になる点はわずかなので、作れません", kJa,
     932, 4, "-0.5", "0", "1", "3", kRefused, 0, -0.5f},  // (-0.5)^0 is 1, then not a number
    // Numbers beyond a float, and points carried beyond it.
    {"a number beyond about 3.4 × 10^38, such as 1e39 or 70 nines, which is read as infinite",
     "絶対値がおよそ 3.4 × 10^38 を超える数（「1e39」や、9 を 70 個並べたものなど）：無限大として"
     "読まれます",
     kEn, 1252, 0, nullptr, nullptr, nullptr, nullptr, kRefused, 0, NAN, nullptr, Rise::Unsaid,
     "1e39"},
    {"a number beyond about 3.4 × 10^38, such as 1e39 or 70 nines, which is read as infinite",
     "絶対値がおよそ 3.4 × 10^38 を超える数（「1e39」や、9 を 70 個並べたものなど）：無限大として"
     "読まれます",
     kJa, 932, 0, kSeventyNines.c_str(), nullptr, nullptr, nullptr, kRefused, 0, kInfinity},
    {"A rise that large is refused whenever the object has a vertex",
     "上昇量がこの大きさなら、頂点が 1 つでもあるかぎり作れません", kJa, 932, 0, nullptr, nullptr,
     "0", nullptr, kRefused, 0, NAN, "1e39"},  // one vertex, at θ = 0: ∞·0
    {"A rise that large is refused whenever the object has a vertex",
     "上昇量がこの大きさなら、頂点が 1 つでもあるかぎり作れません", kEn, 1252, 0, nullptr, nullptr,
     "-3", nullptr, 0, 0, NAN, "-1e39"},  // no vertex: built
    {"and a, b or c that large in most of the families that use it",
     "a、b、c がこの大きさなら、その係数を使う曲線の多くで作れません", kJa, 932, 4, nullptr, "1e39",
     nullptr, nullptr, kRefused, 0, NAN},  // 1.5^∞
    {"(The English edition's Special 6 to 8 use none of a, b and c, so they take any.)",
     "英語版のオリジナル6～8は a、b、c を使わないので、どの値でも作れます", kEn, 1252, 10, "1e39",
     "-1e39", nullptr, nullptr, 65, 64, kInfinity, nullptr, Rise::Unsaid, kSeventyNines.c_str()},
    {"(The English edition's Special 6 to 8 use none of a, b and c, so they take any.)",
     "英語版のオリジナル6～8は a、b、c を使わないので、どの値でも作れます", kEn, 932, 12, "1e39",
     nullptr, nullptr, nullptr, 65, 64, kInfinity, nullptr, Rise::Unsaid, "1e39"},
    {"With a rise of 2e37, the height rise·θ passes it once θ passes 17: at 16 divisions a "
     "turn, at the 45th point",
     "上昇量を 2e37 にすると、1 回転 16 分割なら 45 番目の点（θ が 17 を超えた点）で座標が無限大に"
     "なります",
     kEn, 1252, 0, nullptr, nullptr, "3", nullptr, kRefused, 0, NAN,
     "2e37"},  // 49 points, to θ = 18.8
    {"With a rise of 2e37, the height rise·θ passes it once θ passes 17: at 16 divisions a "
     "turn, at the 45th point",
     "上昇量を 2e37 にすると、1 回転 16 分割なら 45 番目の点（θ が 17 を超えた点）で座標が無限大に"
     "なります",
     kJa, 932, 0, nullptr, nullptr, "2", nullptr, 33, 32, NAN, "2e37",
     Rise::Climbs},  // to θ = 12.6
    {"With c 200 in Special 1, the radius passes it at the second point",
     "オリジナル1 で c を 200 にすると 2 番目の点で無限大になります", kJa, 932, 5, nullptr, nullptr,
     nullptr, nullptr, kRefused, 0, NAN, nullptr, Rise::Unsaid, "200"},
    {"With c 200 in Special 1, the radius passes it at the second point",
     "オリジナル1 で c を 200 にすると 2 番目の点で無限大になります", kEn, 1252, 5, nullptr,
     nullptr, "0", nullptr, 1, 0, NAN, nullptr, Rise::Unsaid, "200"},  // the first point alone
    {"(so also " EN_TURNS " 99999999999, read as 2,147,483,647, with the first " EN_DIVISIONS
     ", 16)",
     JA_TURNS " 99999999999 は 2,147,483,647 として読まれるので、" JA_DIVISIONS
              "が初期値の 16 のままでもこれに当たります",
     kJa, 932, 0, nullptr, nullptr, "99999999999", nullptr, kRefused, 0, NAN, nullptr, Rise::Unsaid,
     nullptr, 2147483647},
    // The text rules.
    {"left out: \"1,5\" is 1", "「1,5」は 1", kEn, 1252, 0, "1,5", nullptr, nullptr, nullptr, 65,
     64, 1.0f},
    {"left out: \"1,5\" is 1", "「1,5」は 1", kJa, 932, 8, nullptr, "0,5", nullptr, nullptr,
     kRefused, 0, NAN},  // b reads 0, not 0.5: ln(0)
    {"\"2 turns\" is 2", "「2回」は 2", kEn, 1252, 0, nullptr, nullptr, "2 turns", nullptr, 33, 32,
     NAN},
    {"\"2 turns\" is 2", "「2回」は 2", kJa, 932, 0, nullptr, nullptr, "2回", nullptr, 33, 32, NAN},
    {"and 63 zeros followed by a 5 are 0", "0 を 63 個並べた後に 5 を続けた文字列は 0 になります",
     kEn, 1252, 0, kZerosThenFive.c_str(), nullptr, nullptr, nullptr, 65, 64, 0.0f},
    {"and 63 zeros followed by a 5 are 0", "0 を 63 個並べた後に 5 を続けた文字列は 0 になります",
     kJa, 932, 0, nullptr, nullptr, kZerosThenFive.c_str(), nullptr, 1, 0, NAN},
    {"Of each field only the first 63 characters are read", "各欄は先頭の 63 文字だけを読み", kJa,
     932, 0, kFewerZerosThenFive.c_str(), nullptr, kFewerZerosThenFive.c_str(), nullptr, 81, 80,
     5.0f},
    {"The decimal point is always a full stop", "常に半角のピリオド「.」です", kEn, 1252, 0, "2.75",
     nullptr, nullptr, nullptr, 65, 64, 2.75f},
    {"A text that does not begin with a number, once those spaces are skipped, is 0",
     "先頭の半角スペースを読み飛ばした後、数値で始まらない文字列は 0 になります", kEn, 1252, 0,
     "x1", nullptr, "turns 4", nullptr, 1, 0, 0.0f},
    {"A text that does not begin with a number, once those spaces are skipped, is 0",
     "先頭の半角スペースを読み飛ばした後、数値で始まらない文字列は 0 になります", kJa, 932, 0,
     "  a", nullptr, " " JA_TURNS " 4", nullptr, 1, 0, 0.0f},
    {"Half-width spaces at the start are skipped on any Windows: \" 5\" is 5",
     "先頭の半角スペースは、どの Windows でも読み飛ばします。「 5」は 5", kEn, 1252, 0, " 5",
     nullptr, "  2", nullptr, 33, 32, 5.0f},
    {"Half-width spaces at the start are skipped on any Windows: \" 5\" is 5",
     "先頭の半角スペースは、どの Windows でも読み飛ばします。「 5」は 5", kJa, 932, 0, "   5",
     nullptr, nullptr, " 1", 5, 4, 5.0f},
    {"a, b, c and the rise take an exponent: \"1e2\" is 100",
     "a、b、c、上昇量では指数表記が使えます。「1e2」は 100 です", kEn, 1252, 0, "1e2", nullptr,
     nullptr, nullptr, 65, 64, 100.0f},
    {"a, b, c and the rise take an exponent: \"1e2\" is 100",
     "a、b、c、上昇量では指数表記が使えます。「1e2」は 100 です", kJa, 932, 0, "-2.5E-1", nullptr,
     nullptr, nullptr, 65, 64, -0.25f},
    {EN_TURNS " and " EN_DIVISIONS " take whole numbers (\"4.9\" is 4)", "（「4.9」は 4）", kJa,
     932, 0, nullptr, nullptr, "4.9", "2.9", 9, 8, NAN},
    {"and stop before an exponent: \"1e2\" is 1",
     "指数表記は使えません。「1e2」は e の前までを読んで 1 になります", kEn, 1252, 0, nullptr,
     nullptr, "1e2", nullptr, 17, 16, NAN},
    {"and stop before an exponent: \"1e2\" is 1",
     "指数表記は使えません。「1e2」は e の前までを読んで 1 になります", kJa, 932, 0, nullptr,
     nullptr, nullptr, "1e2", 5, 4, NAN},
    {"Beyond 2,147,483,647 a whole number reads as 2,147,483,647, so " EN_TURNS
     " 99999999999 is 2,147,483,647",
     "2,147,483,647 を超える整数は 2,147,483,647 として読むので、" JA_TURNS
     " 99999999999 は 2,147,483,647 です",
     kEn, 1252, 0, nullptr, nullptr, "99999999999", "-1", 0, 0, NAN, nullptr, Rise::Unsaid, nullptr,
     2147483647},
    {"below -2,147,483,648 it reads as -2,147,483,648",
     "-2,147,483,648 未満の整数は -2,147,483,648 として読みます", kJa, 932, 0, nullptr, nullptr,
     "-99999999999", "1", 0, 0, NAN, nullptr, Rise::Unsaid, nullptr, -2147483648LL},
    // Full-width digits: the code page decides, whichever the edition.
    {"in either edition: Windows passes full-width digits on as ordinary ones and the full-width "
     "space as a half-width one, so \"４\" is 4",
     "Windows が全角の数字を半角の数字に置き換えて渡すので、「４」は 4 になります", kEn, 1252, 0,
     "１.5", nullptr, "４", "１６", 65, 64, 1.5f},
    {"(code page 1252, as on English or Western European Windows), in either edition: Windows "
     "passes full-width digits on as ordinary ones and the full-width space as a half-width "
     "one, so \"４\" is 4",
     "システム ロケールが英語や西欧の言語（コード ページ 1252）の Windows では（日本語版・英語版"
     "とも）、Windows が全角の数字を半角の数字に置き換えて渡すので、「４」は 4 になります",
     kJa, 1252, 0, "１.5", nullptr, "４", nullptr, 65, 64, 1.5f},
    {"on a Japanese Windows (code page 932), in either edition: full-width digits are not numbers "
     "and the full-width space is not skipped, so \"４\" is 0",
     "システム ロケールが日本語（コード ページ 932）の Windows では（日本語版・英語版とも）、全角の"
     "数字は数値として読み取られません。「４」は 0 になります",
     kJa, 932, 0, "１.5", nullptr, "４", nullptr, 1, 0, 0.0f},
    {"on a Japanese Windows (code page 932), in either edition: full-width digits are not numbers",
     "システム ロケールが日本語（コード ページ 932）の Windows では（日本語版・英語版とも）、全角の"
     "数字は数値として読み取られません",
     kEn, 932, 0, nullptr, nullptr, "４", nullptr, 1, 0, NAN},
    // The full-width space at the start: passed on as a half-width one on 1252, kept on 932.
    {"Windows passes full-width digits on as ordinary ones and the full-width space as a "
     "half-width one, so \"４\" is 4 and \"　5\" is 5",
     "全角スペースも半角スペースに置き換えて渡すので、先頭の全角スペースは読み飛ばされ、"
     "「　5」は 5 になります",
     kEn, 1252, 0, nullptr, nullptr, "　5", nullptr, 81, 80, NAN},
    {"Windows passes full-width digits on as ordinary ones and the full-width space as a "
     "half-width one, so \"４\" is 4 and \"　5\" is 5",
     "全角スペースも半角スペースに置き換えて渡すので、先頭の全角スペースは読み飛ばされ、"
     "「　5」は 5 になります",
     kJa, 1252, 0, "　　2.5", nullptr, nullptr, "　2", 9, 8, 2.5f},
    {"the full-width space is not skipped, so \"４\" is 0 and \"　5\" is 0",
     "全角スペースも半角スペースとしては扱われず、読み飛ばされないので、「　5」は 0 になります",
     kJa, 932, 0, nullptr, nullptr, "　5", nullptr, 1, 0, NAN},
    {"the full-width space is not skipped, so \"４\" is 0 and \"　5\" is 0",
     "全角スペースも半角スペースとしては扱われず、読み飛ばされないので、「　5」は 0 になります",
     kEn, 932, 0, "　2.5", nullptr, nullptr, nullptr, 65, 64, 0.0f},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads and starts the plug-in DLL `dll` in a stand-in host made anew, as a modeller does: 1 when
// both succeed, else 0, with the failure reported and nothing left loaded.
int StartFreshPlugIn(const char* dll, StandinPlugIn* plugIn, StandinPlugInIdentity* identity) {
  ResetStandinHost();
  if (!LoadStandinPlugIn(dll, plugIn)) {
    ADD_FAILURE() << dll << " does not load or lacks an export";
    return 0;
  }
  if (!StartStandinPlugIn(*plugIn, kStandinHostVersion, identity)) {
    ADD_FAILURE() << dll << " refused the stand-in host";
    UnloadStandinPlugIn(plugIn);
    return 0;
  }
  return 1;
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
  for (const NoteCase& note : kNoteCases) {
    const std::string where = std::string(note.english) + " (" +
                              (note.edition == kEn ? "English" : "Japanese") +
                              " edition, code page " + std::to_string(note.codePage) + ")";
    EXPECT_NE(english.find(Squeezed(note.english)), std::string::npos)
        << "README-en.txt lacks: " << note.english;
    EXPECT_NE(japanese.find(Squeezed(note.japanese)), std::string::npos)
        << "README-ja.txt lacks: " << note.japanese;
    // The set the dialog stores at OK: its first texts where the row types nothing.
    const auto read = [&](const char* typed, const char* first) {
      return AsCodePage(typed ? typed : first, note.codePage);
    };
    DureduParams params = InitialDureduParams();
    params.curveType = note.family;
    params.a = ReadDecimalFloat(read(note.a, PELMORA_FIRST_A).c_str());
    params.b = ReadDecimalFloat(read(note.b, PELMORA_FIRST_B).c_str());
    params.c = ReadDecimalFloat(read(note.c, PELMORA_FIRST_C).c_str());
    params.rise = ReadDecimalFloat(read(note.rise, PELMORA_FIRST_RISE).c_str());
    params.turns = ReadDecimalInteger(read(note.turns, PELMORA_FIRST_TURNS).c_str());
    params.divisions = ReadDecimalInteger(read(note.divisions, PELMORA_FIRST_DIVISIONS).c_str());
    if (!std::isnan(note.aReads)) {
      EXPECT_EQ(params.a, note.aReads) << where;
    }
    if (note.turnsReads != kTurnsUnsaid) {
      EXPECT_EQ(params.turns, note.turnsReads) << where;
    }
    DureduPolyline polyline;
    const int built = GenerateDuredu(params, note.edition, &polyline);
    if (note.vertices == kRefused) {
      EXPECT_EQ(built, 0) << where << ": built " << polyline.pointCount << " vertices";
    } else {
      EXPECT_EQ(built, 1) << where << ": refused";
      EXPECT_EQ(static_cast<int64_t>(polyline.pointCount), note.vertices) << where;
      EXPECT_EQ(static_cast<int64_t>(polyline.segmentCount), note.lines) << where;
      if (note.goes != Rise::Unsaid && polyline.pointCount > 1) {
        const float gained = polyline.points[polyline.pointCount - 1].y - polyline.points[0].y;
        const Rise goes = gained > 0 ? Rise::Climbs : gained < 0 ? Rise::GoesDown : Rise::Flat;
        EXPECT_EQ(static_cast<int>(goes), static_cast<int>(note.goes))
            << where << ": y goes from " << polyline.points[0].y << " to "
            << polyline.points[polyline.pointCount - 1].y;
      }
    }
    FreeDureduPolyline(&polyline);
  }
}

// How many pixels of the dialog's picture are not the dialog's background.
int PicturePixels(const DialogPicture& client) {
  const COLORREF background = GetSysColor(COLOR_3DFACE);
  if (client.width < kPreviewX + kPreviewFrameWidth ||
      client.height < kPreviewY + kPreviewFrameHeight) {
    ADD_FAILURE() << "the client area is " << client.width << " x " << client.height;
    return -1;
  }
  int count = 0;
  for (int y = kPreviewY; y < kPreviewY + kPreviewFrameHeight; ++y) {
    for (int x = kPreviewX; x < kPreviewX + kPreviewFrameWidth; ++x) {
      const uint8_t* p = &client.rgb[3 * (static_cast<size_t>(y) * client.width + x)];
      if (RGB(p[0], p[1], p[2]) != background) ++count;
    }
  }
  return count;
}

// The family an opening selects, in each edition's DLL as a modeller runs it: one create command
// after the other, the dialog driven as a person would.
TEST(ReleaseNotes, TheKeptFamilyIsTheOneOfTheLastOkThoughItAddedNothing) {
  const std::string english = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-en.txt"));
  const std::string japanese = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-ja.txt"));
  const char* const kEnglishPhrases[] = {
      "selects the family that was selected when OK was last pressed, whether or not that OK added "
      "anything",
      "So after an OK with no entry selected (see \"When OK does nothing\") and then " EN_CANCEL
      ", the next opening selects no entry and shows no picture"};
  const char* const kJapanesePhrases[] = {
      "最後に OK を押したときに選ばれていた曲線が選ばれます。その OK で何かが追加されたかどうかは"
      "問いません",
      "一覧の項目が選ばれていない状態で OK を押し、続けて「" JA_CANCEL
      "」を押すと、次に開いたときはどの項目も選ばれておらず、図も表示されません"};
  for (const char* phrase : kEnglishPhrases) {
    EXPECT_NE(english.find(Squeezed(phrase)), std::string::npos)
        << "README-en.txt lacks: " << phrase;
  }
  for (const char* phrase : kJapanesePhrases) {
    EXPECT_NE(japanese.find(Squeezed(phrase)), std::string::npos)
        << "README-ja.txt lacks: " << phrase;
  }

  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn plugIn;
    StandinPlugInIdentity identity;
    ASSERT_EQ(StartFreshPlugIn(edition.dll, &plugIn, &identity), 1);
    const auto create = [&](const std::vector<DialogAction>& actions, size_t observations) {
      DialogScript script;
      script.actions = actions;
      DialogRun run = RunDrivenDialog(
          script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
      EXPECT_TRUE(run.found);
      EXPECT_FALSE(run.stuck);
      EXPECT_EQ(run.result, 0);  // every command here ends with Cancel
      EXPECT_EQ(run.observations.size(), observations);
      run.observations.resize(observations);
      return run;
    };
    const int kChosen = CurveType::Special1;

    // An OK that the generator refuses (Division 0) adds nothing: the dialog stays open.
    DialogRun run = create({ChooseEntry(kChosen), SetText(kFieldDivisions, "0"), Click(IDOK),
                            Observe(), Click(IDCANCEL)},
                           1);
    EXPECT_TRUE(run.observations[0].open);

    // Yet it kept its family. An OK with no entry selected adds nothing either.
    run =
        create({Observe(), TypeText(kCurveList, "x"), Click(IDOK), Observe(), Click(IDCANCEL)}, 2);
    EXPECT_EQ(run.observations[0].listSelection, kChosen);
    EXPECT_GT(PicturePixels(run.observations[0].client), 0);
    EXPECT_TRUE(run.observations[1].open);
    EXPECT_EQ(run.observations[1].listSelection, -1);

    // And it kept no family: the next opening selects none and shows no picture, and its OK does
    // nothing.
    run = create({Observe(), Click(IDOK), Observe(), Click(IDCANCEL)}, 2);
    EXPECT_EQ(run.observations[0].listSelection, -1);
    EXPECT_EQ(PicturePixels(run.observations[0].client), 0);
    EXPECT_TRUE(run.observations[1].open);

    EXPECT_TRUE(standinDocument.objects.empty());
    UnloadStandinPlugIn(&plugIn);
  }
}

// `text`, 8-bit, as Windows shows it on code page 1252, in UTF-8, without the control characters
// U+0080 to U+009F that the bytes that code page leaves undefined become, which show nothing.
std::string AsWesternWindowsShows(const char* text) {
  const int wide = MultiByteToWideChar(1252, 0, text, -1, nullptr, 0);
  std::wstring characters(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(1252, 0, text, -1, &characters[0], wide);
  characters.resize(std::wcslen(characters.c_str()));
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [](wchar_t c) { return c >= 0x80 && c <= 0x9F; }),
                   characters.end());
  const int narrow =
      WideCharToMultiByte(CP_UTF8, 0, characters.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string shown(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, characters.c_str(), -1, &shown[0], narrow, nullptr, nullptr);
  shown.resize(std::strlen(shown.c_str()));
  return shown;
}

// The Japanese edition's menu entry and its name in the plug-in list, as its DLL gives them to
// the modeller, read as a Western Windows reads them: both notes quote them so.
TEST(ReleaseNotes, TheJapaneseTextsAreQuotedAsAWesternWindowsShowsThem) {
  const EditionCase* japaneseEdition = BuiltEdition(Edition::Japanese);
  if (japaneseEdition == nullptr) GTEST_SKIP() << "this build made no Japanese edition";
  const std::string english = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-en.txt"));
  const std::string japanese = Squeezed(ReadFile(PELMORA_RELEASE_TEXTS_DIR "/README-ja.txt"));
  StandinPlugIn plugIn;
  StandinPlugInIdentity identity;
  ASSERT_EQ(StartFreshPlugIn(japaneseEdition->dll, &plugIn, &identity), 1);
  ASSERT_NE(identity.name, nullptr);
  ASSERT_FALSE(identity.menuTexts.empty());
  for (const char* text : {identity.name, identity.menuTexts[0]}) {
    const std::string shown = AsWesternWindowsShows(text);
    EXPECT_NE(english.find(Squeezed(shown)), std::string::npos) << "README-en.txt lacks: " << shown;
    EXPECT_NE(japanese.find(Squeezed(shown)), std::string::npos)
        << "README-ja.txt lacks: " << shown;
  }
  UnloadStandinPlugIn(&plugIn);
}

// A full-width space typed at the start of a field, as a Japanese input method types it, in each
// edition's DLL on this process's code page: Windows passes it on as a half-width space on 1252,
// so that Turns "　5" is 5, and keeps it on 932, where the text reads as 0. Its CTest entries run
// it on each code page, naming the one meant in PELMORA_ANSI_CODE_PAGE.
TEST(ReleaseNotes, AFullWidthSpaceAtTheStartIsSkippedOnlyOnAWesternCodePage) {
  const UINT codePage = GetACP();
  if (const char* meant = std::getenv("PELMORA_ANSI_CODE_PAGE")) {
    ASSERT_EQ(codePage, std::strtoul(meant, nullptr, 10));
  }
  ASSERT_TRUE(codePage == 1252 || codePage == 932) << "ANSI code page " << codePage;
  const size_t vertices = codePage == 1252 ? 5 * 16 + 1 : 1;
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn plugIn;
    StandinPlugInIdentity identity;
    ASSERT_EQ(StartFreshPlugIn(edition.dll, &plugIn, &identity), 1);
    DialogScript script;
    script.actions = {TypeCharacters(kFieldTurns, L"\u30005"), Click(IDOK)};
    const DialogRun run = RunDrivenDialog(
        script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
    EXPECT_TRUE(run.found);
    EXPECT_FALSE(run.stuck);
    EXPECT_EQ(run.result, 1);
    ASSERT_EQ(standinDocument.objects.size(), 1u);
    EXPECT_EQ(standinDocument.objects[0]->vertices.size(), vertices)
        << EN_TURNS " a full-width space and 5, on code page " << codePage;
    UnloadStandinPlugIn(&plugIn);
  }
}

}  // namespace
