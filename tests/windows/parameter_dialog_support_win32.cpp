// What the parts of the parameter dialog's test program share: opening the dialog, the texts an
// edition's dialog shows, and the comparisons of what OK stored (parameter_dialog_support.h).
#include "tests/windows/parameter_dialog_support.h"

#include <cstring>

#include "tests/owned_polyline.h"

// Read anew at each opening, so a test can point it at the DLL's module for one run and must put
// the old value back before it frees the DLL.
HINSTANCE resourceModule = GetModuleHandleA(nullptr);

intptr_t OpenParameterDialogWith(DLGPROC procedure) {
  HWND owner = CreateWindowExA(0, "STATIC", "Stand-in main window", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                               480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // The call runs the dialog's own message loop and returns only when the dialog has ended, so the
  // owner has to exist until then and is destroyed afterwards.
  const intptr_t result =
      DialogBoxParamA(resourceModule, MAKEINTRESOURCEA(kParameterDialogId), owner, procedure, 0);
  DestroyWindow(owner);
  return result;
}

intptr_t OpenParameterDialog() { return OpenParameterDialogWith(ParameterDialogProc); }

DialogRun RunDialog(const std::vector<DialogAction>& actions) {
  DialogScript script;
  script.actions = actions;
  DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
  // These checks don't stop the test: the run is returned even after a failure, so callers check
  // the observation count before they index into it.
  EXPECT_TRUE(run.found);
  EXPECT_FALSE(run.stuck);
  return run;
}

std::string AnsiText(const char* utf8) {
  wchar_t wide[256];
  // The length -1 makes the count include the terminating null, which the second conversion then
  // carries into `ansi`; the return relies on it to find the text's end.
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide, 256);
  char ansi[512];
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, 0, wide, length, ansi, sizeof ansi, nullptr, &lossy);
  EXPECT_FALSE(lossy) << "the ANSI code page cannot hold " << utf8;
  return ansi;
}

std::string Utf8(const std::u16string& text) {
  char utf8[512];
  // The explicit size leaves out the terminator, so the result is the bare byte count: θ gives 2.
  // An empty text or a failed conversion gives 0 and so an empty string.
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.c_str()),
                          static_cast<int>(text.size()), utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, length > 0 ? length : 0);
}

std::vector<std::string> ExpectedListTexts() {
  std::vector<std::string> texts;
  for (const char* text :
       kProgramEdition == Edition::Japanese ? kJapaneseListTexts : kEnglishListTexts) {
    texts.push_back(AnsiText(text));
  }
  return texts;
}

void ExpectParams(const DureduParams& actual, const DureduParams& expected) {
  EXPECT_EQ(actual.curveType, expected.curveType);
  // The floats are compared exactly, so expected values are written as float literals such as
  // 1.2f.
  EXPECT_EQ(actual.a, expected.a);
  EXPECT_EQ(actual.b, expected.b);
  EXPECT_EQ(actual.c, expected.c);
  EXPECT_EQ(actual.rise, expected.rise);
  EXPECT_EQ(actual.turns, expected.turns);
  EXPECT_EQ(actual.divisions, expected.divisions);
  EXPECT_EQ(actual.previewType, expected.previewType);
}

void ExpectPolylineOf(const DureduParams& params) {
  OwnedPolyline expected;
  ASSERT_EQ(GenerateDuredu(params, kProgramEdition, &expected), 1);
  // Both counts must match before the loop indexes the two point arrays together.
  ASSERT_EQ(dureduPolyline.pointCount, expected.pointCount);
  ASSERT_EQ(dureduPolyline.segmentCount, expected.segmentCount);
  for (size_t k = 0; k < expected.pointCount; ++k) {
    EXPECT_EQ(dureduPolyline.points[k].x, expected.points[k].x) << k;
    EXPECT_EQ(dureduPolyline.points[k].y, expected.points[k].y) << k;
    EXPECT_EQ(dureduPolyline.points[k].z, expected.points[k].z) << k;
  }
}

namespace {

// For EnumThreadWindows: the last dialog window of the thread into the HWND at `found`.
BOOL CALLBACK FindDialogWindow(HWND window, LPARAM found) {
  char name[16];
  if (GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0) {
    *reinterpret_cast<HWND*>(found) = window;
  }
  // TRUE keeps the enumeration going, so a later dialog overwrites an earlier one.
  return TRUE;
}

}  // namespace

HWND DialogOfThread(DWORD thread) {
  HWND dialog = nullptr;
  EnumThreadWindows(thread, FindDialogWindow, reinterpret_cast<LPARAM>(&dialog));
  return dialog;
}
