// What the parameter dialog's test program shares between its parts (its behaviour, the template
// in the built DLL, and what the user sees of its code page, font and controls): opening the
// dialog as the create command does, what an edition's dialog must show, and the fixture.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_dialog_win32.h"
#include "editions/editions.h"
#include "standin-host/dialog_driver.h"
#include "tests/windows/dialog_program.h"

// The module the dialog is opened from, whose template and strip it shows: this program, unless a
// test switches to the DLL's resources.
extern HINSTANCE resourceModule;

// The dialog as the create command opens it: template 101 of resourceModule, modal, owned by a
// main window, with ParameterDialogProc (or a procedure that hands messages on to it) and 0 as
// the init parameter. Returns what DialogBoxParamA returned.
intptr_t OpenParameterDialogWith(DLGPROC procedure);
intptr_t OpenParameterDialog();

// The dialog opened with ParameterDialogProc while the driver plays `actions`; a dialog that was
// not found or stopped answering fails the test.
DialogRun RunDialog(const std::vector<DialogAction>& actions);

// An 8-bit text in the ANSI code page, from UTF-8; a text the code page cannot hold fails the
// test.
std::string AnsiText(const char* utf8);

// UTF-8 from UTF-16.
std::string Utf8(const std::u16string& text);

// The curve list's texts in CurveType order, UTF-8, per edition.
inline constexpr const char* kEnglishListTexts[] = {
    "Archimedean Duredu", "Parabolic Duredu", "Hyperbolic Duredu", "Lituus",
    "Logarithmic Duredu", "Special 1",        "Special 2",         "Special 3",
    "Special 4",          "Special 5",        "Special 6",         "Special 7",
    "Special 8"};
inline constexpr const char* kJapaneseListTexts[] = {
    "アルキメデス螺旋", "放物螺旋",    "双曲螺旋",    "リチュース",  "対数螺旋",
    "オリジナル1",      "オリジナル2", "オリジナル3", "オリジナル4", "オリジナル5",
    "オリジナル6",      "オリジナル7", "オリジナル8"};
static_assert(std::size(kEnglishListTexts) == kCurveTypeCount &&
                  std::size(kJapaneseListTexts) == kCurveTypeCount,
              "one expected text a family of the list");

// The build's edition's list texts in the ANSI code page, as the list shows them.
std::vector<std::string> ExpectedListTexts();

// The texts every opening shows in the six fields, by identifier.
inline const std::map<int32_t, std::string> kDefaultTexts = {
    {kFieldA, "1.50"},    {kFieldB, "1.20"},  {kFieldC, "1.20"},
    {kFieldRise, "0.00"}, {kFieldTurns, "4"}, {kFieldDivisions, "16"}};

// One control of template 101, as the template gives it, with its text in each edition.
struct ExpectedControl {
  DWORD id;
  const char* className;
  const char16_t* english;
  const char16_t* japanese;
  short x, y, cx, cy;
  DWORD style, exStyle;
};

inline constexpr DWORD kUnused = 0xFFFFFFFF;  // -1, the identifier of the controls never addressed

// The template's controls in its order; the last is the θ label.
inline constexpr ExpectedControl kExpectedControls[] = {
    {1, "button", u"OK", u"OK", 8, 240, 48, 14, 0x50010001, 0},
    {2, "button", u"Cancel", u"ｷｬﾝｾﾙ", 68, 240, 48, 14, 0x50010000, 0},
    {1000, "edit", u"", u"", 57, 114, 41, 12, 0x50810080, 0},
    {kUnused, "static", u"a", u"a", 25, 118, 23, 8, 0x50020000, 0x00001000},
    {1001, "edit", u"", u"", 57, 184, 41, 12, 0x50810080, 0},
    {kUnused, "static", u"Turns", u"回転数", 16, 188, 32, 8, 0x50020000, 0x00001000},
    {1003, "edit", u"", u"", 57, 200, 41, 12, 0x50810080, 0},
    {kUnused, "static", u"Division", u"分割数", 14, 204, 34, 8, 0x50020000, 0x00001000},
    {kUnused, "button", u"Parameter", u"数式", 8, 101, 108, 122, 0x50000007, 0},
    {1005, "combobox", u"", u"", 26, 74, 72, 141, 0x50210102, 0},
    {kUnused, "button", u"Type", u"種類", 8, 6, 108, 89, 0x50000007, 0},
    {kUnused, "static", u"b", u"b", 25, 133, 23, 8, 0x50020000, 0x00001000},
    {1002, "edit", u"", u"", 57, 129, 41, 12, 0x50810080, 0},
    {kUnused, "static", u"c", u"c", 25, 149, 23, 8, 0x50020000, 0x00001000},
    {1004, "edit", u"", u"", 57, 145, 41, 12, 0x50810080, 0},
    {kUnused, "static", u"y=", u"y=", 25, 166, 23, 8, 0x50020000, 0x00001000},
    {1006, "edit", u"", u"", 57, 162, 27, 12, 0x50810080, 0},
    {kUnused, "static", u"\u03B8", u"\u03B8", 85, 166, 13, 8, 0x50020001, 0},
};
static_assert(std::size(kExpectedControls) == 18, "the template's 18 controls");

// Every field of the two parameter sets is equal.
void ExpectParams(const DureduParams& actual, const DureduParams& expected);

// dureduPolyline is the generator's spiral of `params`, point for point.
void ExpectPolylineOf(const DureduParams& params);

// The last dialog window of the thread `thread`; null when it has none.
HWND DialogOfThread(DWORD thread);

// Every test starts as the library does when it is loaded: the parameter block all zero.
class ParameterDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dureduParams = DureduParams{};
    ReleaseDureduPolyline();
  }
};
