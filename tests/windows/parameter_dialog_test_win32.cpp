// The parameter dialog run for real under the window system, one test program per edition: the
// program links the dialog procedure and the resource scripts, opens template 101 modally itself
// and lets the stand-in host's driver play the user. It also reads the template back from the
// edition's built DLL and runs the dialog from that DLL's resources.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_dialog_win32.h"
#include "editions/build_edition.h"
#include "editions/editions.h"
#include "standin-host/dialog_driver.h"
#include "tests/owned_polyline.h"
#include "tests/windows/dialog_template.h"

// The module the dialog is opened from, whose template and strip it shows: this program, unless a
// test switches to the DLL's resources.
HINSTANCE resourceModule = GetModuleHandleA(nullptr);

namespace {

// The dialog as the create command opens it: template 101 of resourceModule, modal, owned by a
// main window, with ParameterDialogProc (or a procedure that hands messages on to it) and 0 as
// the init parameter.
intptr_t OpenParameterDialogWith(DLGPROC procedure) {
  HWND owner = CreateWindowExA(0, "STATIC", "Stand-in main window", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                               480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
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
  EXPECT_TRUE(run.found);
  EXPECT_FALSE(run.stuck);
  return run;
}

// An 8-bit text in the ANSI code page, from UTF-8.
std::string AnsiText(const char* utf8) {
  wchar_t wide[256];
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide, 256);
  char ansi[512];
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, 0, wide, length, ansi, sizeof ansi, nullptr, &lossy);
  EXPECT_FALSE(lossy) << "the ANSI code page cannot hold " << utf8;
  return ansi;
}

// The curve list in CurveType order, per edition, and the default field texts.
const char* const kEnglishListTexts[] = {
    "Archimedean Duredu", "Parabolic Duredu", "Hyperbolic Duredu", "Lituus",
    "Logarithmic Duredu", "Special 1",        "Special 2",         "Special 3",
    "Special 4",          "Special 5",        "Special 6",         "Special 7",
    "Special 8"};
const char* const kJapaneseListTexts[] = {
    "アルキメデス螺旋", "放物螺旋",    "双曲螺旋",    "リチュース",  "対数螺旋",
    "オリジナル1",      "オリジナル2", "オリジナル3", "オリジナル4", "オリジナル5",
    "オリジナル6",      "オリジナル7", "オリジナル8"};
static_assert(std::size(kEnglishListTexts) == kCurveTypeCount &&
                  std::size(kJapaneseListTexts) == kCurveTypeCount,
              "one expected text a family of the list");

std::vector<std::string> ExpectedListTexts() {
  std::vector<std::string> texts;
  for (const char* text :
       kBuildEdition == Edition::Japanese ? kJapaneseListTexts : kEnglishListTexts) {
    texts.push_back(AnsiText(text));
  }
  return texts;
}

const std::map<int32_t, std::string> kDefaultTexts = {{kFieldA, "1.50"},  {kFieldB, "1.20"},
                                                      {kFieldC, "1.20"},  {kFieldRise, "0.00"},
                                                      {kFieldTurns, "4"}, {kFieldDivisions, "16"}};

// ---- Pictures

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

Rgb PixelAt(const DialogPicture& picture, int x, int y) {
  const uint8_t* p = &picture.rgb[3 * (static_cast<size_t>(y) * picture.width + x)];
  return {p[0], p[1], p[2]};
}

// The preview strip as the build drew it: 1560 x 70 pixels of an 8-bit colour-table DIB whose
// rows are stored bottom up, read into top-down rows.
struct Strip {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
};

Strip ReadStrip() {
  Strip strip;
  std::FILE* file = std::fopen(PELMORA_PREVIEW_STRIP_BMP, "rb");
  if (!file) {
    ADD_FAILURE() << "no preview strip at " << PELMORA_PREVIEW_STRIP_BMP;
    return strip;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  BITMAPFILEHEADER fileHeader;
  BITMAPINFOHEADER header;
  if (bytes.size() < sizeof fileHeader + sizeof header) {
    ADD_FAILURE() << "preview strip too short";
    return strip;
  }
  std::memcpy(&fileHeader, bytes.data(), sizeof fileHeader);
  std::memcpy(&header, bytes.data() + sizeof fileHeader, sizeof header);
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_GT(header.biHeight, 0);
  if (header.biBitCount != 8 || header.biHeight <= 0) return strip;
  const uint8_t* table = bytes.data() + sizeof fileHeader + header.biSize;
  const uint8_t* rows = bytes.data() + fileHeader.bfOffBits;
  const size_t stride = (static_cast<size_t>(header.biWidth) + 3) / 4 * 4;
  strip.width = header.biWidth;
  strip.height = header.biHeight;
  for (int y = 0; y < strip.height; ++y) {
    const uint8_t* row = rows + stride * (strip.height - 1 - y);
    for (int x = 0; x < strip.width; ++x) {
      const uint8_t* entry = table + 4 * row[x];
      strip.pixels.push_back({entry[2], entry[1], entry[0]});
    }
  }
  return strip;
}

const Strip& PreviewStrip() {
  static const Strip strip = ReadStrip();
  return strip;
}

constexpr int kPreviewLeft = 50, kPreviewTop = 30, kFrameWidth = 120, kFrameHeight = 70;

// How many pixels of the preview area differ from frame `frame` of the strip.
int FrameMismatches(const DialogPicture& client, int frame) {
  const Strip& strip = PreviewStrip();
  if (strip.width < kFrameWidth * (frame + 1) || client.width < kPreviewLeft + kFrameWidth ||
      client.height < kPreviewTop + kFrameHeight) {
    return kFrameWidth * kFrameHeight;
  }
  int mismatches = 0;
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const Rgb expected =
          strip.pixels[static_cast<size_t>(y) * strip.width + kFrameWidth * frame + x];
      if (!(PixelAt(client, kPreviewLeft + x, kPreviewTop + y) == expected)) ++mismatches;
    }
  }
  return mismatches;
}

Rgb DialogBackground() {
  const COLORREF colour = GetSysColor(COLOR_3DFACE);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// How many pixels of the preview area (and of a margin of two pixels around it) are not the
// dialog's background.
int NonBackgroundAroundPreview(const DialogPicture& client) {
  const Rgb background = DialogBackground();
  int count = 0;
  for (int y = kPreviewTop - 2; y < kPreviewTop + kFrameHeight + 2; ++y) {
    for (int x = kPreviewLeft - 2; x < kPreviewLeft + kFrameWidth + 2; ++x) {
      if (!(PixelAt(client, x, y) == background)) ++count;
    }
  }
  return count;
}

// The frame just outside the preview area is background: the block lands exactly at (50, 30).
void ExpectFrameAt(const DialogPicture& client, int frame) {
  ASSERT_GE(client.width, kPreviewLeft + kFrameWidth + 1);
  EXPECT_EQ(FrameMismatches(client, frame), 0) << "frame " << frame;
  const Rgb background = DialogBackground();
  for (int y = kPreviewTop; y < kPreviewTop + kFrameHeight; y += 7) {
    EXPECT_EQ(PixelAt(client, kPreviewLeft - 1, y), background) << y;
    EXPECT_EQ(PixelAt(client, kPreviewLeft + kFrameWidth, y), background) << y;
  }
  for (int x = kPreviewLeft; x < kPreviewLeft + kFrameWidth; x += 7) {
    EXPECT_EQ(PixelAt(client, x, kPreviewTop - 1), background) << x;
    EXPECT_EQ(PixelAt(client, x, kPreviewTop + kFrameHeight), background) << x;
  }
}

void ExpectParams(const DureduParams& actual, const DureduParams& expected) {
  EXPECT_EQ(actual.curveType, expected.curveType);
  EXPECT_EQ(actual.a, expected.a);
  EXPECT_EQ(actual.b, expected.b);
  EXPECT_EQ(actual.c, expected.c);
  EXPECT_EQ(actual.rise, expected.rise);
  EXPECT_EQ(actual.turns, expected.turns);
  EXPECT_EQ(actual.divisions, expected.divisions);
  EXPECT_EQ(actual.previewType, expected.previewType);
}

// Every test starts as the library does when it is loaded: the parameter block all zero.
class ParameterDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dureduParams = DureduParams{};
    ReleaseDureduPolyline();
  }
};

// dureduPolyline is the generator's spiral of `params`, point for point.
void ExpectPolylineOf(const DureduParams& params) {
  OwnedPolyline expected;
  ASSERT_EQ(GenerateDuredu(params, kBuildEdition, &expected), 1);
  ASSERT_EQ(dureduPolyline.pointCount, expected.pointCount);
  ASSERT_EQ(dureduPolyline.segmentCount, expected.segmentCount);
  for (size_t k = 0; k < expected.pointCount; ++k) {
    EXPECT_EQ(dureduPolyline.points[k].x, expected.points[k].x) << k;
    EXPECT_EQ(dureduPolyline.points[k].y, expected.points[k].y) << k;
    EXPECT_EQ(dureduPolyline.points[k].z, expected.points[k].z) << k;
  }
}

// ---- Opening and confirming

TEST_F(ParameterDialog, FirstOpeningShowsFamilyZeroAndDefaultsAndOkStoresThem) {
  DialogRun run = RunDialog({Observe(), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.leftOpen);
  ASSERT_EQ(run.observations.size(), 1u);
  const DialogObservation& opened = run.observations[0];
  ASSERT_TRUE(opened.open);
  EXPECT_EQ(opened.caption, kBuildEdition == Edition::Japanese ? "Torvane" : "Duredu");
  // In CurveType order, not sorted, each text the edition's bytes.
  EXPECT_EQ(opened.listTexts, ExpectedListTexts());
  EXPECT_EQ(opened.listSelection, 0);
  EXPECT_EQ(opened.listFieldText, ExpectedListTexts()[0]);
  EXPECT_EQ(opened.fieldTexts, kDefaultTexts);
  EXPECT_EQ(opened.focusControl, IDOK);
  ExpectFrameAt(opened.client, 0);

  ExpectParams(dureduParams, {0, 1.5f, 1.2f, 1.2f, 0.0f, 4, 16, 0});
  // OK generated the spiral the create command inserts: 65 points and 64 segments.
  EXPECT_EQ(dureduPolyline.pointCount, 65u);
  ExpectPolylineOf(dureduParams);
}

TEST_F(ParameterDialog, EnterConfirmsThroughTheDefaultButton) {
  DialogRun run = RunDialog({ChooseEntry(3), SetText(kFieldDivisions, "8"), PressKey(VK_RETURN)});
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(dureduParams.curveType, 3);
  EXPECT_EQ(dureduParams.divisions, 8);
}

TEST_F(ParameterDialog, TypedTextsAreConvertedAtOk) {
  DialogRun run =
      RunDialog({TypeText(kFieldA, "-2.5e1x"), TypeText(kFieldB, " .5"), TypeText(kFieldC, "1,5"),
                 TypeText(kFieldRise, "4.9"), TypeText(kFieldTurns, "+7"),
                 TypeText(kFieldDivisions, "1e3"), Observe(), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_EQ(run.observations[0].fieldTexts.at(kFieldA), "-2.5e1x");
  EXPECT_EQ(run.observations[0].fieldTexts.at(kFieldB), " .5");
  ExpectParams(dureduParams, {0, -25.0f, 0.5f, 1.0f, 4.9f, 7, 1, 0});
}

TEST_F(ParameterDialog, OkWithAFamilyReopensOnItWithTheDefaultTexts) {
  DialogRun first =
      RunDialog({ChooseEntry(7), SetText(kFieldA, "9"), SetText(kFieldTurns, "2"), Click(IDOK)});
  EXPECT_EQ(first.result, 1);
  EXPECT_EQ(dureduParams.curveType, 7);
  EXPECT_EQ(dureduParams.a, 9.0f);

  DialogRun second = RunDialog({Observe(), PressKey(VK_ESCAPE)});
  EXPECT_EQ(second.result, 0);
  ASSERT_EQ(second.observations.size(), 1u);
  EXPECT_EQ(second.observations[0].listSelection, 7);
  EXPECT_EQ(second.observations[0].fieldTexts, kDefaultTexts);
  ExpectFrameAt(second.observations[0].client, 7);
}

TEST_F(ParameterDialog, CancelAfterChoosingKeepsTheFamilyButNotThePicture) {
  dureduParams.curveType = 2;
  dureduParams.previewType = 2;
  DialogRun first = RunDialog({ChooseEntry(9), Observe(), Click(IDCANCEL)});
  EXPECT_EQ(first.result, 0);
  ASSERT_EQ(first.observations.size(), 1u);
  ExpectFrameAt(first.observations[0].client, 9);
  EXPECT_EQ(dureduParams.curveType, 2);
  EXPECT_EQ(dureduParams.previewType, 9);

  // The stored family is selected again, the last preview shows until the list reports.
  DialogRun second = RunDialog({Observe(), Click(IDCANCEL)});
  ASSERT_EQ(second.observations.size(), 1u);
  EXPECT_EQ(second.observations[0].listSelection, 2);
  ExpectFrameAt(second.observations[0].client, 9);
}

TEST_F(ParameterDialog, EveryFamilyShowsItsOwnFrame) {
  std::vector<DialogAction> actions;
  for (int k = 0; k < kCurveTypeCount; ++k) {
    actions.push_back(ChooseEntry(k));
    actions.push_back(Observe());
  }
  // Back up the list, so that moving upwards is seen as well.
  actions.push_back(ChooseEntry(4));
  actions.push_back(Observe());
  actions.push_back(Click(IDCANCEL));
  DialogRun run = RunDialog(actions);
  ASSERT_EQ(run.observations.size(), static_cast<size_t>(kCurveTypeCount) + 1);
  for (int k = 0; k < kCurveTypeCount; ++k) {
    EXPECT_EQ(run.observations[k].listSelection, k);
    ExpectFrameAt(run.observations[k].client, k);
  }
  EXPECT_EQ(run.observations[kCurveTypeCount].listSelection, 4);
  ExpectFrameAt(run.observations[kCurveTypeCount].client, 4);
}

TEST_F(ParameterDialog, NothingSelectedBlanksThePictureAndOkStoresMinusOneAndStaysOpen) {
  std::vector<DureduParams> seen;
  DialogScript script;
  script.actions = {
      TypeText(kCurveList, "x"), Observe(), Click(IDOK), Observe(), ChooseEntry(4), Click(IDOK)};
  script.onObserve = [&](size_t) { seen.push_back(dureduParams); };
  DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
  ASSERT_EQ(run.observations.size(), 2u);

  const DialogObservation& typed = run.observations[0];
  ASSERT_TRUE(typed.open);
  EXPECT_EQ(typed.listSelection, -1);
  EXPECT_EQ(typed.listFieldText, "x");
  EXPECT_EQ(NonBackgroundAroundPreview(typed.client), 0);
  EXPECT_EQ(seen[0].previewType, -1);

  const DialogObservation& refused = run.observations[1];
  EXPECT_TRUE(refused.open);
  EXPECT_EQ(refused.fieldTexts, kDefaultTexts);
  EXPECT_EQ(seen[1].curveType, -1);
  // Nothing else is read when nothing is selected.
  EXPECT_EQ(seen[1].a, 0.0f);
  EXPECT_EQ(seen[1].divisions, 0);

  EXPECT_EQ(run.result, 1);
  ExpectParams(dureduParams, {4, 1.5f, 1.2f, 1.2f, 0.0f, 4, 16, 4});
}

TEST_F(ParameterDialog, AfterOkWithNothingSelectedTheNextOpeningSelectsNothing) {
  dureduParams.curveType = -1;
  dureduParams.previewType = -1;
  DialogRun run = RunDialog({Observe(), CloseBox()});
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_EQ(run.observations[0].listSelection, -1);
  EXPECT_EQ(NonBackgroundAroundPreview(run.observations[0].client), 0);
  EXPECT_EQ(run.result, 0);
}

// An empty field stops OK there: the fields before it are stored, it and the later ones keep
// their values, and the dialog stays open with the texts as they are.
TEST_F(ParameterDialog, AnEmptyFieldStopsOkAfterTheFieldsBeforeIt) {
  struct Field {
    int32_t id;
    const char* text;
  };
  // In the order OK reads them.
  const Field fields[] = {{kFieldA, "2"},    {kFieldB, "3"},     {kFieldC, "4"},
                          {kFieldRise, "5"}, {kFieldTurns, "6"}, {kFieldDivisions, "7"}};
  const DureduParams before = {1, 10.0f, 20.0f, 30.0f, 40.0f, 50, 60, 1};
  for (int empty = 0; empty < 6; ++empty) {
    SCOPED_TRACE(empty);
    dureduParams = before;
    std::vector<DialogAction> actions;
    actions.reserve(8);
    for (int i = 0; i < 6; ++i)
      actions.push_back(SetText(fields[i].id, i == empty ? "" : fields[i].text));
    actions.push_back(Click(IDOK));
    actions.push_back(Observe());
    DialogRun run = RunDialog(actions);
    EXPECT_TRUE(run.leftOpen);
    EXPECT_EQ(run.result, 0);
    ASSERT_EQ(run.observations.size(), 1u);
    EXPECT_EQ(run.observations[0].fieldTexts.at(fields[empty].id), "");

    DureduParams expected = before;
    const float stored[4] = {2.0f, 3.0f, 4.0f, 5.0f};
    float* floats[4] = {&expected.a, &expected.b, &expected.c, &expected.rise};
    for (int i = 0; i < empty && i < 4; ++i) *floats[i] = stored[i];
    if (empty > 4) expected.turns = 6;
    ExpectParams(dureduParams, expected);
  }
}

TEST_F(ParameterDialog, ASingleSpaceIsNotEmptyAndConvertsToZero) {
  DialogRun run = RunDialog({SetText(kFieldA, " "), SetText(kFieldTurns, " "), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(dureduParams.a, 0.0f);
  EXPECT_EQ(dureduParams.turns, 0);
}

TEST_F(ParameterDialog, OnlyTheFirst63BytesOfAFieldAreConverted) {
  // 62 spaces and a digit make 63 bytes; the digit after them is cut off.
  const std::string padding(62, ' ');
  DialogRun run = RunDialog({SetText(kFieldA, padding + "25"), SetText(kFieldTurns, padding + "39"),
                             Observe(), Click(IDOK)});
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_EQ(run.observations[0].fieldTexts.at(kFieldA), padding + "25");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(dureduParams.a, 2.0f);
  EXPECT_EQ(dureduParams.turns, 3);
}

// ---- Ending without OK

TEST_F(ParameterDialog, CancelEscAndTheCloseBoxEndWithZeroAndLeaveTheParametersAlone) {
  const struct {
    const char* how;
    DialogAction action;
  } endings[] = {
      {"Cancel", Click(IDCANCEL)}, {"Esc", PressKey(VK_ESCAPE)}, {"close box", CloseBox()}};
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.how);
    const DureduParams before = {5, 1.0f, 2.0f, 3.0f, 4.0f, 5, 6, 5};
    dureduParams = before;
    DialogRun run =
        RunDialog({SetText(kFieldA, "7"), SetText(kFieldDivisions, "9"), ending.action});
    EXPECT_EQ(run.result, 0);
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(run.actionsPlayed, 3u);
    ExpectParams(dureduParams, before);
  }
}

// ---- Sets the generator refuses

// OK with a set that the generator would refuse keeps the dialog open with the texts as typed;
// the fields are stored as OK reads them, and a corrected set then ends the dialog.
TEST_F(ParameterDialog, ARefusedSetKeepsTheDialogOpenWithTheTextsAsTyped) {
  const struct {
    const char* why;
    int32_t family;
    int32_t field;
    const char* text;
    int32_t otherField;
    const char* otherText;
  } refusals[] = {
      {"no divisions", CurveType::Archimedean, kFieldDivisions, "0", kFieldTurns, "4"},
      {"more samples than the limit", CurveType::Archimedean, kFieldTurns, "1001", kFieldDivisions,
       "1000"},
      {"a point that is not finite", CurveType::Parabolic, kFieldB, "-5", kFieldTurns, "4"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.why);
    dureduParams = DureduParams{};
    std::vector<DureduParams> seen;
    size_t heldAfterRefusal = 1;
    DialogScript script;
    script.actions = {ChooseEntry(refusal.family),
                      SetText(refusal.field, refusal.text),
                      SetText(refusal.otherField, refusal.otherText),
                      Click(IDOK),
                      Observe(),
                      SetText(kFieldDivisions, "16"),
                      SetText(kFieldTurns, "4"),
                      SetText(kFieldB, "1.20"),
                      Click(IDOK)};
    script.onObserve = [&](size_t) {
      seen.push_back(dureduParams);
      // Blocks the polyline still holds.
      heldAfterRefusal = (dureduPolyline.points != nullptr) + (dureduPolyline.segments != nullptr);
    };
    DialogRun run = RunDrivenDialog(script, OpenParameterDialog);
    ASSERT_EQ(run.observations.size(), 1u);
    const DialogObservation& refused = run.observations[0];
    EXPECT_TRUE(refused.open);
    EXPECT_EQ(refused.fieldTexts.at(refusal.field), refusal.text);
    EXPECT_EQ(refused.fieldTexts.at(refusal.otherField), refusal.otherText);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].curveType, refusal.family);
    EXPECT_EQ(CheckDureduParams(seen[0], kBuildEdition), 0);
    // The refused set holds no memory while the dialog stays open.
    EXPECT_EQ(heldAfterRefusal, 0u);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(CheckDureduParams(dureduParams, kBuildEdition), 1);
    ExpectPolylineOf(dureduParams);
  }
}

// ---- A host's own code on the dialog's thread

// Messages that stand for a host's own code run from the dialog's message loop, in one handler:
// the dialog procedure below runs them before ParameterDialogProc would see them.
constexpr UINT kHostConfirmTwice = WM_APP + 1;  // OK, then family 7 and a = secondText, then OK
constexpr UINT kHostQuits = WM_APP + 2;         // PostQuitMessage(7), as a host that shuts down
struct HostCalls {
  std::atomic<HWND> dialog{nullptr};  // the open dialog, from its WM_INITDIALOG
  std::atomic<bool> ran{false};
  const char* secondText = "";
  int okAcceptedBetween = -1;  // okAccepted after the first OK
  bool openAtSecondOk = false;
  DureduParams paramsBetween = {};
  std::vector<DureduPoint> pointsBetween;  // dureduPolyline's points after the first OK
};
HostCalls hostCalls;

INT_PTR CALLBACK ProcedureWithHostCalls(HWND dialog, UINT message, WPARAM wordParam,
                                        LPARAM longParam) {
  switch (message) {
    case WM_INITDIALOG: hostCalls.dialog = dialog; break;
    case kHostConfirmTwice:
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
      hostCalls.okAcceptedBetween = okAccepted;
      hostCalls.paramsBetween = dureduParams;
      hostCalls.pointsBetween.assign(dureduPolyline.points,
                                     dureduPolyline.points + dureduPolyline.pointCount);
      SendDlgItemMessageA(dialog, kCurveList, CB_SETCURSEL, 7, 0);
      SetDlgItemTextA(dialog, kFieldA, hostCalls.secondText);
      hostCalls.openAtSecondOk = IsWindow(dialog);
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
      hostCalls.ran = true;
      return 0;
    case kHostQuits:
      PostQuitMessage(7);
      hostCalls.ran = true;
      return 0;
  }
  return ParameterDialogProc(dialog, message, wordParam, longParam);
}

// Opens the dialog with the procedure above; once it is open and idle, posts `call` to it and
// waits, posting nothing more, until the call has run and the dialog's window is gone.
DialogRun RunHostCall(UINT call) {
  hostCalls.dialog = nullptr;
  hostCalls.ran = false;
  DialogScript script;
  script.actions = {Observe()};
  script.onObserve = [call](size_t) {
    PostMessageA(hostCalls.dialog, call, 0, 0);
    for (int i = 0; i < 3000 && !(hostCalls.ran && !IsWindow(hostCalls.dialog)); ++i) Sleep(10);
  };
  DialogRun run =
      RunDrivenDialog(script, [] { return OpenParameterDialogWith(ProcedureWithHostCalls); });
  EXPECT_TRUE(run.found);
  EXPECT_FALSE(run.stuck);
  EXPECT_FALSE(run.leftOpen);
  EXPECT_TRUE(hostCalls.ran);
  return run;
}

// Once an OK is accepted the dialog has ended: a second OK before its window is gone, with
// another family and an a that builds (2) or not (1e39, beyond the floats), leaves the parameter
// block and the spiral as the first OK made them, and okAccepted set.
TEST_F(ParameterDialog, AnAcceptedOkIsTheLastOneTheDialogTakes) {
  const DureduParams first = {0, 1.5f, 1.2f, 1.2f, 0.0f, 4, 16, 0};
  for (const char* secondText : {"2", "1e39"}) {
    SCOPED_TRACE(std::string("then a = ") + secondText);
    dureduParams = DureduParams{};
    ReleaseDureduPolyline();
    hostCalls.secondText = secondText;
    const DialogRun run = RunHostCall(kHostConfirmTwice);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(hostCalls.okAcceptedBetween, 1);
    ExpectParams(hostCalls.paramsBetween, first);
    EXPECT_EQ(hostCalls.pointsBetween.size(), 65u);
    EXPECT_TRUE(hostCalls.openAtSecondOk);
    EXPECT_EQ(okAccepted, 1);
    ExpectParams(dureduParams, first);
    ExpectPolylineOf(first);
  }
}

// A WM_QUIT that ends the dialog's loop is no OK: the window system's result then is its own
// (Wine's is 1), but okAccepted stays 0 and the parameter block is untouched; the WM_QUIT is left
// queued, once, with its code.
TEST_F(ParameterDialog, AWmQuitEndsTheDialogWithNoOkAccepted) {
  const DureduParams before = {5, 1.0f, 2.0f, 3.0f, 4.0f, 5, 6, 5};
  dureduParams = before;
  MSG quit;
  ASSERT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  RunHostCall(kHostQuits);
  uintptr_t quitCode = 0;
  EXPECT_EQ(TakeQuitMessages(&quitCode), 1);
  EXPECT_EQ(quitCode, 7u);
  EXPECT_EQ(okAccepted, 0);
  ExpectParams(dureduParams, before);
  EXPECT_EQ(dureduPolyline.pointCount, 0u);
}

// ---- The built DLL's resources

struct ExpectedControl {
  DWORD id;
  const char* className;
  const char16_t* english;
  const char16_t* japanese;
  short x, y, cx, cy;
  DWORD style, exStyle;
};

constexpr DWORD kUnused = 0xFFFFFFFF;  // -1, the identifier of the controls never addressed

const ExpectedControl kExpectedControls[18] = {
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

std::string Utf8(const std::u16string& text) {
  char utf8[512];
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.c_str()),
                          static_cast<int>(text.size()), utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, length > 0 ? length : 0);
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
  reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
  return TRUE;
}

TEST(ParameterDialogTemplate, TheBuiltDllHoldsTemplate101AsTheTablesGiveIt) {
  HMODULE dll = LoadLibraryExA(PELMORA_PLUGIN_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(dll, nullptr) << PELMORA_PLUGIN_DLL;
  std::vector<WORD> languages;
  EnumResourceLanguagesA(dll, MAKEINTRESOURCEA(5) /* RT_DIALOG */,
                         MAKEINTRESOURCEA(kParameterDialogId), CollectLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  EXPECT_EQ(languages, std::vector<WORD>{0x0411});
  HRSRC found = FindResourceExA(dll, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(kParameterDialogId),
                                MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN));
  ASSERT_NE(found, nullptr);
  const uint8_t* data = static_cast<const uint8_t*>(LockResource(LoadResource(dll, found)));
  ASSERT_NE(data, nullptr);
  DialogTemplate dialog;
  ASSERT_EQ(ReadDialogTemplate(data, SizeofResource(dll, found), &dialog), 1);

  EXPECT_EQ(dialog.version, 1);
  EXPECT_EQ(dialog.signature, 0xFFFF);  // DIALOGEX
  EXPECT_EQ(dialog.helpId, 0u);
  EXPECT_EQ(dialog.exStyle, 0u);
  EXPECT_EQ(dialog.style, 0x80C808C0u);
  EXPECT_EQ(dialog.x, 0);
  EXPECT_EQ(dialog.y, 0);
  EXPECT_EQ(dialog.cx, 123);
  EXPECT_EQ(dialog.cy, 261);
  EXPECT_EQ(dialog.menu, u"");
  EXPECT_EQ(dialog.windowClass, u"");
  EXPECT_EQ(Utf8(dialog.caption), kBuildEdition == Edition::Japanese ? "Torvane" : "Duredu");
  EXPECT_EQ(dialog.pointSize, 9);
  EXPECT_EQ(dialog.weight, 0);
  EXPECT_EQ(dialog.italic, 0);
  EXPECT_EQ(dialog.charset, 1);
  // Full-width M and S, a half-width space, then katakana.
  EXPECT_EQ(dialog.face, u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");

  ASSERT_EQ(dialog.items.size(), 18u);
  for (size_t i = 0; i < 18; ++i) {
    SCOPED_TRACE("control " + std::to_string(i + 1));
    const ExpectedControl& expected = kExpectedControls[i];
    const TemplateItem& item = dialog.items[i];
    EXPECT_EQ(item.id, expected.id);
    EXPECT_EQ(item.className, expected.className);
    EXPECT_EQ(Utf8(item.text),
              Utf8(kBuildEdition == Edition::Japanese ? expected.japanese : expected.english));
    EXPECT_EQ(item.x, expected.x);
    EXPECT_EQ(item.y, expected.y);
    EXPECT_EQ(item.cx, expected.cx);
    EXPECT_EQ(item.cy, expected.cy);
    EXPECT_EQ(item.style, expected.style);
    EXPECT_EQ(item.exStyle, expected.exStyle);
    EXPECT_EQ(item.helpId, 0u);
    EXPECT_EQ(item.extraCount, 0);
  }
  FreeLibrary(dll);
}

// The dialog opened from the built DLL's own template and strip, with the procedure of this
// program: the controls that the template's classes make behave as the dialog needs.
TEST_F(ParameterDialog, OpensFromTheBuiltDllsResources) {
  HMODULE dll = LoadLibraryExA(PELMORA_PLUGIN_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(dll, nullptr);
  HINSTANCE ownResources = resourceModule;
  resourceModule = dll;
  DialogRun run =
      RunDialog({Observe(), ChooseEntry(12), Observe(), TypeText(kFieldTurns, "3"), Click(IDOK)});
  resourceModule = ownResources;
  FreeLibrary(dll);
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.observations.size(), 2u);
  EXPECT_EQ(run.observations[0].listTexts, ExpectedListTexts());
  EXPECT_EQ(run.observations[0].fieldTexts, kDefaultTexts);
  ExpectFrameAt(run.observations[0].client, 0);
  ExpectFrameAt(run.observations[1].client, 12);
  EXPECT_EQ(dureduParams.curveType, 12);
  EXPECT_EQ(dureduParams.turns, 3);
}

// ---- The edition's code page and font

BOOL CALLBACK FindDialogWindow(HWND window, LPARAM found) {
  char name[16];
  if (GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0) {
    *reinterpret_cast<HWND*>(found) = window;
  }
  return TRUE;
}

// The screenshot of the dialog as a user first sees it, saved beside the test program; the face
// of the dialog's font has a glyph for every character of its texts.
TEST_F(ParameterDialog, TheDialogsTextsHaveGlyphsInItsFontAndAScreenshotIsSaved) {
  if (kBuildEdition == Edition::Japanese) {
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
    HWND dialog = nullptr;
    EnumThreadWindows(thread, FindDialogWindow, reinterpret_cast<LPARAM>(&dialog));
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
      texts.push_back(kBuildEdition == Edition::Japanese ? control.japanese : control.english);
    }
    for (const char* text :
         kBuildEdition == Edition::Japanese ? kJapaneseListTexts : kEnglishListTexts) {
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
  const char* screenshot = kBuildEdition == Edition::Japanese ? "parameter-dialog-japanese.png"
                           : PELMORA_COMMON_CONTROLS == 6     ? "parameter-dialog-english.png"
                                                          : "parameter-dialog-english-classic.png";
  EXPECT_EQ(WriteDialogPicture(run.beforeLastAction.window, screenshot), 1);
  // The window's picture holds the client area's, caption and frame around it.
  const DialogPicture& window = run.beforeLastAction.window;
  const DialogPicture& client = run.beforeLastAction.client;
  ASSERT_GT(window.width, client.width);
  ASSERT_GT(window.height, client.height);
  bool inside = false;
  for (int top = 0; top <= window.height - client.height && !inside; ++top) {
    for (int left = 0; left <= window.width - client.width && !inside; ++left) {
      inside = true;
      for (int y = 0; y < client.height && inside; ++y) {
        inside =
            std::memcmp(&window.rgb[3 * ((static_cast<size_t>(top) + y) * window.width + left)],
                        &client.rgb[3 * static_cast<size_t>(y) * client.width],
                        3 * static_cast<size_t>(client.width)) == 0;
      }
    }
  }
  EXPECT_TRUE(inside);
}

// The folder of `module`'s file, as the loader names it.
std::string FolderOf(HMODULE module) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(module, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\'));
}

// The program's manifest decides which controls the dialog is made of, as in a modeller: with it
// (PELMORA_COMMON_CONTROLS 6) the buttons and the list are those of the common controls of
// version 6, drawn with visual styles; without it (0), the window system's own.
TEST_F(ParameterDialog, TheControlsAreOfTheCommonControlsTheProgramsManifestAsksFor) {
  std::vector<HMODULE> handlers;
  DialogScript script;
  script.actions = {Observe(), Click(IDCANCEL)};
  const DWORD thread = GetCurrentThreadId();
  script.onObserve = [&](size_t) {
    HWND dialog = nullptr;
    EnumThreadWindows(thread, FindDialogWindow, reinterpret_cast<LPARAM>(&dialog));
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
  HMODULE expected = GetModuleHandleA(PELMORA_COMMON_CONTROLS == 6 ? "comctl32.dll" : "user32.dll");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(handlers, std::vector<HMODULE>(3, expected));
  // Version 6 is a side-by-side assembly, the system folder's comctl32.dll an older one.
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, sizeof system);
  if (PELMORA_COMMON_CONTROLS == 6) {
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

// `text` in `font` as a static control of style SS_CENTER paints it: on the dialog's face
// colour, in the window text colour, centred and broken at words.
std::vector<uint8_t> DrawLikeTheLabel(HFONT font, int width, int height, const wchar_t* text) {
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont = SelectObject(dc, font);
  RECT area = {0, 0, width, height};
  FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  DrawTextW(dc, text, -1, &area, DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK);
  GdiFlush();
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(width) * height);
  const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = bgrx[4 * i + 2];
    rgb[3 * i + 1] = bgrx[4 * i + 1];
    rgb[3 * i + 2] = bgrx[4 * i];
  }
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return rgb;
}

// How many pixels of two pictures of the same size differ; every one when the sizes differ.
size_t DifferingPixels(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right) {
  if (left.size() != right.size()) return std::max(left.size(), right.size()) / 3;
  size_t count = 0;
  for (size_t i = 0; i < left.size(); i += 3) {
    if (std::memcmp(&left[i], &right[i], 3) != 0) ++count;
  }
  return count;
}

// The dialog's static child at the θ label's place in the template, found by its rectangle
// (the label has the identifier -1, as every label has).
HWND FindThetaLabel(HWND dialog, RECT* place) {
  const ExpectedControl& theta = kExpectedControls[17];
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
    HWND dialog = nullptr;
    EnumThreadWindows(thread, FindDialogWindow, reinterpret_cast<LPARAM>(&dialog));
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
  const int width = sight.place.right - sight.place.left;
  const int height = sight.place.bottom - sight.place.top;
  ASSERT_GT(width, 0);
  ASSERT_LE(sight.place.right, client.width);
  ASSERT_LE(sight.place.bottom, client.height);
  std::vector<uint8_t> shown;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row =
        &client.rgb[3 *
                    ((static_cast<size_t>(sight.place.top) + y) * client.width + sight.place.left)];
    shown.insert(shown.end(), row, row + 3 * width);
  }
  // The θ drawn for comparison has ink, and is not the "?" the 8-bit path shows.
  const Rgb face = DialogBackground();
  int ink = 0;
  for (size_t i = 0; i < sight.theta.size(); i += 3) {
    if (!(Rgb{sight.theta[i], sight.theta[i + 1], sight.theta[i + 2]} == face)) ++ink;
  }
  EXPECT_GT(ink, 4);
  EXPECT_GT(DifferingPixels(sight.theta, sight.question), 0u);
  EXPECT_EQ(DifferingPixels(shown, sight.theta), 0u) << "the label does not show θ in its font";
}

}  // namespace
