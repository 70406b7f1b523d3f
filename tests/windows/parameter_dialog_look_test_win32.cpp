// What a user sees of the parameter dialog's texts and controls under the edition's code page:
// a glyph for every text in the dialog's font, with a screenshot; the common controls that the
// program's manifest asks for; and the θ label under either code page. A part of the parameter
// dialog's test program (parameter_dialog_test_win32.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "standin-host/dialog_driver.h"
#include "tests/windows/dialog_pictures.h"
#include "tests/windows/parameter_dialog_support.h"

namespace {

// ---- The edition's code page and font

// The screenshot of the dialog as a user first sees it, saved beside the test program; the face
// of the dialog's font has a glyph for every character of its texts.
TEST_F(ParameterDialog, TheDialogsTextsHaveGlyphsInItsFontAndAScreenshotIsSaved) {
  if (kProgramEdition == Edition::Japanese) {
    // A Japanese user's Windows: code page 932 as the ANSI code page.
    EXPECT_EQ(GetACP(), 932u);
  }
  std::vector<std::string> missing;
  std::string faceName;
  DialogScript script;
  script.actions = {Observe(), Click(IDCANCEL)};
  script.observeBeforeLastAction = true;
  // The dialog's font, and every text it shows, checked while it is open.
  const DWORD thread = GetCurrentThreadId();
  script.onObserve = [&](size_t) {
    HWND dialog = DialogOfThread(thread);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font);
    OUTLINETEXTMETRICW* metrics = nullptr;
    std::vector<uint8_t> buffer(GetOutlineTextMetricsW(dc, 0, nullptr));
    if (!buffer.empty()) {
      metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
      GetOutlineTextMetricsW(dc, static_cast<UINT>(buffer.size()), metrics);
      faceName = Utf8(reinterpret_cast<const char16_t*>(
          buffer.data() + reinterpret_cast<uintptr_t>(metrics->otmpFamilyName)));
    }
    std::vector<std::u16string> texts;
    for (const ExpectedControl& control : kExpectedControls) {
      texts.push_back(kProgramEdition == Edition::Japanese ? control.japanese : control.english);
    }
    for (const char* text :
         kProgramEdition == Edition::Japanese ? kJapaneseListTexts : kEnglishListTexts) {
      wchar_t wide[64];
      const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 64);
      texts.emplace_back(reinterpret_cast<const char16_t*>(wide), length > 0 ? length - 1 : 0);
    }
    for (const std::u16string& text : texts) {
      if (text.empty()) continue;
      std::vector<WORD> glyphs(text.size());
      GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(text.c_str()),
                       static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
      for (WORD glyph : glyphs) {
        if (glyph == 0xFFFF) {
          missing.push_back(Utf8(text));
          break;
        }
      }
    }
    DeleteDC(dc);
  };
  DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
  std::string without;
  for (const std::string& text : missing) without += " \"" + text + "\"";
  EXPECT_TRUE(missing.empty()) << "no glyph in " << faceName << " for" << without;
  std::printf("dialog font: %s\n", faceName.c_str());
  ASSERT_TRUE(run.beforeLastAction.open);
  ExpectFrameAt(run.beforeLastAction.client, 0);
  EXPECT_EQ(run.beforeLastAction.listFieldText, ExpectedListTexts()[0]);
  // The program without the manifest keeps its own, in the window system's classic controls.
  const char* screenshot = kProgramEdition == Edition::Japanese ? "parameter-dialog-japanese.png"
                           : kProgramCommonControls == 6        ? "parameter-dialog-english.png"
                                                         : "parameter-dialog-english-classic.png";
  EXPECT_EQ(WriteDialogPicture(run.beforeLastAction.window, screenshot), 1);
  // The window's picture holds the client area's, caption and frame around it.
  const DialogPicture& window = run.beforeLastAction.window;
  const DialogPicture& client = run.beforeLastAction.client;
  ASSERT_GT(window.width, client.width);
  ASSERT_GT(window.height, client.height);
  EXPECT_TRUE(HoldsPicture(window, client));
}

// The folder of `module`'s file, as the loader names it.
std::string FolderOf(HMODULE module) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(module, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\'));
}

// The program's manifest decides which controls the dialog is made of, as in a modeller: with it
// (kProgramCommonControls 6) the buttons and the list are those of the common controls of
// version 6, drawn with visual styles; without it (0), the window system's own.
TEST_F(ParameterDialog, TheControlsAreOfTheCommonControlsTheProgramsManifestAsksFor) {
  std::vector<HMODULE> handlers;
  DialogScript script;
  script.actions = {Observe(), Click(IDCANCEL)};
  const DWORD thread = GetCurrentThreadId();
  script.onObserve = [&](size_t) {
    HWND dialog = DialogOfThread(thread);
    for (int control : {IDOK, IDCANCEL, kCurveList}) {
      // The module whose code handles the control's messages.
      HMODULE module = nullptr;
      GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCSTR>(GetWindowLongPtrW(GetDlgItem(dialog, control), GWLP_WNDPROC)),
          &module);
      handlers.push_back(module);
    }
  };
  const DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
  EXPECT_EQ(run.result, 0);
  // Within the manifest's activation context, comctl32.dll is version 6.
  HMODULE expected = GetModuleHandleA(kProgramCommonControls == 6 ? "comctl32.dll" : "user32.dll");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(handlers, std::vector<HMODULE>(3, expected));
  // Version 6 is a side-by-side assembly, the system folder's comctl32.dll an older one.
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, sizeof system);
  if (kProgramCommonControls == 6) {
    EXPECT_STRCASENE(FolderOf(expected).c_str(), system);
  } else {
    EXPECT_STRCASEEQ(FolderOf(expected).c_str(), system);
  }
}

// ---- The θ label

// What a user sees of the θ label: its place, its text and its pixels, beside a θ and a "?"
// drawn as the label draws its text, into a memory device context of the label's size.
struct ThetaLabelSight {
  HWND label = nullptr;
  RECT place = {};  // in the dialog's client coordinates
  std::wstring text;
  std::vector<uint8_t> theta;  // red, green and blue rows, top down
  std::vector<uint8_t> question;
};

// The dialog's static child at the θ label's place in the template, found by its rectangle
// (the label has the identifier -1, as every label has).
HWND FindThetaLabel(HWND dialog, RECT* place) {
  const ExpectedControl& theta = kExpectedControls[std::size(kExpectedControls) - 1];
  RECT expected = {theta.x, theta.y, theta.x + theta.cx, theta.y + theta.cy};
  MapDialogRect(dialog, &expected);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16];
    RECT rectangle;
    GetWindowRect(child, &rectangle);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rectangle), 2);
    if (GetClassNameA(child, name, sizeof name) && lstrcmpiA(name, "Static") == 0 &&
        EqualRect(&rectangle, &expected)) {
      *place = rectangle;
      return child;
    }
  }
  return nullptr;
}

// The label behind the rise field shows θ, read through the wide-character call and seen in its
// pixels, under whichever ANSI code page the process has: 932 holds θ, 1252 (Western) does not,
// and the dialog's 8-bit functions would have turned the template's θ into "?" there. CTest runs
// this under both code pages for both editions, naming the one meant in PELMORA_ANSI_CODE_PAGE.
TEST_F(ParameterDialog, TheThetaLabelShowsThetaUnderEitherCodePage) {
  if (const char* meant = std::getenv("PELMORA_ANSI_CODE_PAGE")) {
    ASSERT_EQ(GetACP(), std::strtoul(meant, nullptr, 10));
  }
  std::printf("ANSI code page %u\n", GetACP());
  ThetaLabelSight sight;
  DialogScript script;
  script.actions = {Observe(), Click(IDCANCEL)};
  const DWORD thread = GetCurrentThreadId();
  script.onObserve = [&](size_t) {
    HWND dialog = DialogOfThread(thread);
    sight.label = FindThetaLabel(dialog, &sight.place);
    if (sight.label == nullptr) return;
    wchar_t text[16] = {};
    GetWindowTextW(sight.label, text, 16);
    sight.text = text;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(sight.label, WM_GETFONT, 0, 0));
    const int width = sight.place.right - sight.place.left;
    const int height = sight.place.bottom - sight.place.top;
    sight.theta = DrawLikeTheLabel(font, width, height, L"\u03B8");
    sight.question = DrawLikeTheLabel(font, width, height, L"?");
  };
  DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
  ASSERT_TRUE(run.found);
  ASSERT_EQ(run.observations.size(), 1u);
  ASSERT_NE(sight.label, nullptr) << "no static control at the θ label's place";
  EXPECT_EQ(sight.text, L"\u03B8");

  // The label's pixels as the user saw them.
  const DialogPicture& client = run.observations[0].client;
  ASSERT_GT(sight.place.right - sight.place.left, 0);
  ASSERT_LE(sight.place.right, client.width);
  ASSERT_LE(sight.place.bottom, client.height);
  const std::vector<uint8_t> shown = PixelsOf(client, sight.place);
  // The θ drawn for comparison has ink, and is not the "?" the 8-bit path shows.
  EXPECT_GT(PixelsOtherThan(sight.theta, DialogBackground()), 4);
  EXPECT_GT(DifferingPixels(sight.theta, sight.question), 0u);
  EXPECT_EQ(DifferingPixels(shown, sight.theta), 0u) << "the label does not show θ in its font";
}

}  // namespace
