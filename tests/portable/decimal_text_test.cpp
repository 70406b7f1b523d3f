// The dialog's decimal text rules, natively and as a Windows program of each architecture: every
// target must read every field text to the same bits, whatever locale the process has set.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "dialog/decimal_text.h"
#include "tests/float_bits.h"

namespace {

constexpr uint32_t kPlusInfinity = 0x7F800000u;
constexpr uint32_t kMinusInfinity = 0xFF800000u;
constexpr uint32_t kMinusZero = 0x80000000u;

struct FloatCase {
  const char* text;
  uint32_t bits;  // of the float the text reads as
};

// Bit patterns, so that a sign of zero, an infinity or a last bit off shows.
const FloatCase kFloatCases[] = {
    // The dialog's own conversion table.
    {"1,5", BitsOf(1.0f)},
    {" -2.5e1x", BitsOf(-25.0f)},
    {".5", BitsOf(0.5f)},
    {"5.", BitsOf(5.0f)},
    {"1e", BitsOf(1.0f)},
    {"1e3", BitsOf(1000.0f)},
    {"+7", BitsOf(7.0f)},
    {"-", BitsOf(0.0f)},
    {"abc", BitsOf(0.0f)},
    {"4.9", 0x409CCCCDu},
    // The default field texts.
    {"1.50", BitsOf(1.5f)},
    {"1.20", 0x3F99999Au},
    {"0.00", BitsOf(0.0f)},
    // Signs.
    {"-0", kMinusZero},
    {"-0.0e5", kMinusZero},
    {"-.5", BitsOf(-0.5f)},
    {"+.5", BitsOf(0.5f)},
    {"--5", BitsOf(0.0f)},
    {"+-5", BitsOf(0.0f)},
    {"- 5", BitsOf(0.0f)},
    {"5-3", BitsOf(5.0f)},
    // The point: alone it is no number, a second one ends the number.
    {".", BitsOf(0.0f)},
    {"-.", BitsOf(0.0f)},
    {".e3", BitsOf(0.0f)},
    {"1.2.3", 0x3F99999Au},
    {"..5", BitsOf(0.0f)},
    // The exponent counts only with a digit after its letter and sign.
    {"1e+", BitsOf(1.0f)},
    {"1e-", BitsOf(1.0f)},
    {"1e-x", BitsOf(1.0f)},
    {"1E+2", BitsOf(100.0f)},
    {"2.5E-1", BitsOf(0.25f)},
    {"1e+2e3", BitsOf(100.0f)},
    {"1ee3", BitsOf(1.0f)},
    {".5e1", BitsOf(5.0f)},
    {"1e0000000000000000000003", BitsOf(1000.0f)},
    // The comma is never a point.
    {"0,5", BitsOf(0.0f)},
    {"-2,75", BitsOf(-2.0f)},
    // ASCII white space only, and only before the number.
    {" \t\n\v\f\r3", BitsOf(3.0f)},
    {"\xA0"
     "3",
     BitsOf(0.0f)},  // no-break space of Latin-1
    {"\xE3\x80\x80"
     "3",
     BitsOf(0.0f)},  // ideographic space in UTF-8
    {"\x81\x40"
     "3",
     BitsOf(0.0f)},  // ideographic space in Shift-JIS
    {"3 4", BitsOf(3.0f)},
    // Full-width digits, sign and point are not recognised (UTF-8, then Shift-JIS bytes).
    {"\xEF\xBC\x91\xEF\xBC\x92", BitsOf(0.0f)},  // full-width 1 2
    {"\x82\x50\x82\x51", BitsOf(0.0f)},
    {"\xEF\xBC\x8D"
     "1",
     BitsOf(0.0f)},  // full-width minus
    {"\x81\x7C"
     "1",
     BitsOf(0.0f)},
    {"1\xEF\xBC\x8E"
     "5",
     BitsOf(1.0f)},  // full-width full stop
    {"1\x81\x44"
     "5",
     BitsOf(1.0f)},
    {"2\xEF\xBC\x93", BitsOf(2.0f)},
    // No hexadecimal, no words.
    {"0x10", BitsOf(0.0f)},
    {"0x1p3", BitsOf(0.0f)},
    {"inf", BitsOf(0.0f)},
    {"-infinity", BitsOf(0.0f)},
    {"nan", BitsOf(0.0f)},
    {"NAN(1)", BitsOf(0.0f)},
    // Nearest double first, then nearest float: 1 + 2^-24 + 2^-60 is nearest to the double
    // 1 + 2^-24, halfway between two floats, which rounds to the even one, 1; the nearest float
    // to the text itself would be 1 + 2^-23.
    {"1.000000059604644776257986737988403547205962240695953369140625", BitsOf(1.0f)},
    {"1.0000000596046448", BitsOf(1.0f)},
    // Halfway between the doubles 1 + 3 * 2^-24 - 2^-52 and 1 + 3 * 2^-24, the even one: the
    // tie goes up to the double that is itself halfway between two floats, and on to the even
    // float 1 + 2^-22; a tie taken downwards would end at 1 + 2^-23.
    {"1.00000017881393421514957253748434595763683319091796875", 0x3F800002u},
    {"1.00000006", 0x3F800001u},
    // 100578265603617 * 10^8 lies just above the midpoint between two doubles, the lower one a
    // midpoint between two floats: the nearest double is the upper one, and the float above.
    // Rounded twice on the way to the double (as an 80-bit x87 product is), it would fall on the
    // midpoint, to the lower double, and on to the even float below.
    {"100578265603617e8", 0x64084F19u},
    {"16777217", BitsOf(16777216.0f)},
    {"16777219", BitsOf(16777220.0f)},
    // Leading and trailing zeros, long digit runs.
    {"000000000000000000000000000000000000000000012.5000000000000000000000000", BitsOf(12.5f)},
    {"0.000000000000000000000000000000000000000000000000000000000001e60", BitsOf(1.0f)},
    {"1000000000000000000000000000000000000000000000000000000000e-56", BitsOf(10.0f)},
    // Beyond the float range: an infinity with the sign; the largest float up to half a unit
    // above it (3.4028235677973366e38 is nearest to the double on that half, so it is infinite).
    {"1e39", kPlusInfinity},
    {"-1e39", kMinusInfinity},
    {"3.4028235e38", 0x7F7FFFFFu},
    {"3.4028235677973362e38", 0x7F7FFFFFu},
    {"3.4028235677973366e38", kPlusInfinity},
    {"-3.4028235677973366e38", kMinusInfinity},
    // Beyond the double range, and exponents past any integer type.
    {"1e400", kPlusInfinity},
    {"-1e400", kMinusInfinity},
    {"1e99999999999999999999999999", kPlusInfinity},
    {"-1.7976931348623159e308", kMinusInfinity},
    // Underflow: the nearest float, zero or a denormal, with its sign.
    {"1e-45", 0x00000001u},
    {"-1e-45", 0x80000001u},
    {"7.1e-46", 0x00000001u},
    {"7e-46", 0x00000000u},
    {"1.1754942e-38", 0x007FFFFFu},
    {"1e-50", 0x00000000u},
    {"-1e-50", kMinusZero},
    {"1e-400", 0x00000000u},
    {"-1e-99999999999999999999999999", kMinusZero},
    {"0e99999999999", 0x00000000u},
};

TEST(ReadDecimalFloat, ReadsEachTextToTheNearestFloatOfItsLongestNumber) {
  for (const FloatCase& c : kFloatCases) {
    EXPECT_EQ(BitsOf(ReadDecimalFloat(c.text)), c.bits) << "text \"" << c.text << "\"";
  }
}

// Far more digits than any double needs: a digit past them still decides the rounding.
TEST(ReadDecimalFloat, DigitsPastThePrecisionStillDecideTheRounding) {
  EXPECT_EQ(BitsOf(ReadDecimalFloat(("1" + std::string(2000, '0') + "e-2000").c_str())),
            BitsOf(1.0f));
  EXPECT_EQ(BitsOf(ReadDecimalFloat(("0." + std::string(2000, '0') + "7e2001").c_str())),
            BitsOf(7.0f));
  // 1 + 2^-24 + 2^-53 lies halfway between the doubles 1 + 2^-24 (even, and itself halfway
  // between the floats 1 and 1 + 2^-23) and the next one up. Exactly halfway, it goes to the
  // even double and on to the float 1; a 1 a thousand digits further tips it to the next double,
  // above the float halfway point, so on to 1 + 2^-23.
  const std::string halfway =
      "1.00000005960464488641292746251565404236316680908203125" + std::string(1100, '0');
  EXPECT_EQ(BitsOf(ReadDecimalFloat(halfway.c_str())), 0x3F800000u);
  EXPECT_EQ(BitsOf(ReadDecimalFloat((halfway + "1").c_str())), 0x3F800001u);
  EXPECT_EQ(BitsOf(ReadDecimalFloat(("-" + halfway + "1e0").c_str())), 0xBF800001u);
}

struct IntegerCase {
  const char* text;
  int32_t value;
};

const IntegerCase kIntegerCases[] = {
    // The dialog's own conversion table.
    {"1,5", 1},
    {" -2.5e1x", -2},
    {".5", 0},
    {"5.", 5},
    {"1e", 1},
    {"1e3", 1},
    {"+7", 7},
    {"-", 0},
    {"abc", 0},
    {"4.9", 4},
    // Default texts, signs and white space.
    {"4", 4},
    {"16", 16},
    {" ", 0},
    {"-0", 0},
    {"+-1", 0},
    {"- 1", 0},
    {"007", 7},
    {" \t\n\v\f\r-12", -12},
    {"\xA0"
     "12",
     0},
    {"\xEF\xBC\x91\xEF\xBC\x92", 0},
    {"\x82\x50\x82\x51", 0},
    {"1\xEF\xBC\x92", 1},
    {"0x1F", 0},
    // The signed 32-bit range and beyond it: the nearer bound.
    {"2147483647", 2147483647},
    {"2147483648", 2147483647},
    {"-2147483648", std::numeric_limits<int32_t>::min()},
    {"-2147483649", std::numeric_limits<int32_t>::min()},
    {"4294967296", 2147483647},
    {"-4294967297", std::numeric_limits<int32_t>::min()},
    {"99999999999999999999999999999999", 2147483647},
    {"-99999999999999999999999999999999", std::numeric_limits<int32_t>::min()},
    {"0000000000000000000000000000000012", 12},
};

TEST(ReadDecimalInteger, ReadsTheSignAndTheLongestDigitRun) {
  for (const IntegerCase& c : kIntegerCases) {
    EXPECT_EQ(ReadDecimalInteger(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

// A host may set a locale whose decimal separator is the comma; the rules keep the full stop.
TEST(DecimalTextRules, IgnoreTheProcessLocale) {
#if defined(_WIN32)
  const char* const kCommaLocales[] = {"German", "German_Germany.1252", "de-DE"};
#else
  const char* const kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8"};
#endif
  const char* chosen = nullptr;
  for (const char* name : kCommaLocales) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  ASSERT_NE(chosen, nullptr) << "no German locale to test with";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << chosen;
  const float pointed = ReadDecimalFloat("1.5");
  const float commaed = ReadDecimalFloat("1,5");
  const float exponent = ReadDecimalFloat("-2.5e1x");
  const int32_t integer = ReadDecimalInteger("1.5");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(BitsOf(pointed), BitsOf(1.5f));
  EXPECT_EQ(BitsOf(commaed), BitsOf(1.0f));
  EXPECT_EQ(BitsOf(exponent), BitsOf(-25.0f));
  EXPECT_EQ(integer, 1);
}

}  // namespace
