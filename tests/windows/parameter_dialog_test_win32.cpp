// The parameter dialog's behaviour, run for real under the window system: the program links the
// dialog procedure and the resource scripts, opens template 101 modally itself and lets the
// stand-in host's driver play the user, as one who opens, types, confirms and cancels, and as a
// host's own code that acts on the open dialog. The program's other parts read the template back
// from the edition's built DLL (parameter_dialog_template_test_win32.cpp) and look at what its
// code page and font show (parameter_dialog_look_test_win32.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_dialog_win32.h"
#include "standin-host/dialog_driver.h"
#include "tests/windows/dialog_pictures.h"
#include "tests/windows/host_calls.h"
#include "tests/windows/parameter_dialog_support.h"

namespace {

// ---- Opening and confirming

TEST_F(ParameterDialog, FirstOpeningShowsFamilyZeroAndDefaultsAndOkStoresThem) {
  DialogRun run = RunDialog({Observe(), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.leftOpen);
  ASSERT_EQ(run.observations.size(), 1u);
  const DialogObservation& opened = run.observations[0];
  ASSERT_TRUE(opened.open);
  EXPECT_EQ(opened.caption, kProgramEdition == Edition::Japanese ? "Torvane" : "Duredu");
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
    EXPECT_EQ(CheckDureduParams(seen[0], kProgramEdition), 0);
    // The refused set holds no memory while the dialog stays open.
    EXPECT_EQ(heldAfterRefusal, 0u);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(CheckDureduParams(dureduParams, kProgramEdition), 1);
    ExpectPolylineOf(dureduParams);
  }
}

// ---- A host's own code on the dialog's thread

// The dialog opened with ParameterDialogProc while the host's window runs `hostCall` from its
// message loop (host_calls.h), once the dialog is open and idle; the test waits until the call
// has run and the dialog's window is gone.
DialogRun RunHostCall(HWND hostWindow, HostCallRun* call) {
  DialogRun run = RunDrivenDialog(HostCallScript(hostWindow, call), OpenParameterDialog);
  EXPECT_TRUE(run.found);
  EXPECT_FALSE(run.stuck);
  EXPECT_FALSE(run.leftOpen);
  EXPECT_TRUE(call->ran);
  return run;
}

// Once an OK is accepted the dialog has ended: a second OK before its window is gone, with
// another family and an a that builds (2) or not (1e39, beyond the floats), leaves the parameter
// block and the spiral as the first OK made them, and okAccepted set.
TEST_F(ParameterDialog, AnAcceptedOkIsTheLastOneTheDialogTakes) {
  HWND hostWindow = CreateHostWindow();
  ASSERT_NE(hostWindow, nullptr);
  const DureduParams first = {0, 1.5f, 1.2f, 1.2f, 0.0f, 4, 16, 0};
  for (const char* secondText : {"2", "1e39"}) {
    SCOPED_TRACE(std::string("then a = ") + secondText);
    dureduParams = DureduParams{};
    ReleaseDureduPolyline();
    HostCallRun call;
    int okAcceptedBetween = -1;  // okAccepted after the first OK
    bool openAtSecondOk = false;
    DureduParams paramsBetween = {};
    std::vector<DureduPoint> pointsBetween;  // dureduPolyline's points after the first OK
    // OK, then family 7 and a = secondText, then OK.
    hostCall = [&] {
      SendMessageA(call.dialog, WM_COMMAND, IDOK, 0);
      okAcceptedBetween = okAccepted;
      paramsBetween = dureduParams;
      pointsBetween.assign(dureduPolyline.points,
                           dureduPolyline.points + dureduPolyline.pointCount);
      SendDlgItemMessageA(call.dialog, kCurveList, CB_SETCURSEL, 7, 0);
      SetDlgItemTextA(call.dialog, kFieldA, secondText);
      openAtSecondOk = IsWindow(call.dialog);
      SendMessageA(call.dialog, WM_COMMAND, IDOK, 0);
      call.ran = true;
    };
    const DialogRun run = RunHostCall(hostWindow, &call);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(okAcceptedBetween, 1);
    ExpectParams(paramsBetween, first);
    EXPECT_EQ(pointsBetween.size(), 65u);
    EXPECT_TRUE(openAtSecondOk);
    EXPECT_EQ(okAccepted, 1);
    ExpectParams(dureduParams, first);
    ExpectPolylineOf(first);
  }
  DestroyHostWindow(hostWindow);
}

// A WM_QUIT that ends the dialog's loop is no OK: the window system's result then is its own
// (Wine's is 1), but okAccepted stays 0 and the parameter block is untouched; the WM_QUIT is left
// queued, once, with its code.
TEST_F(ParameterDialog, AWmQuitEndsTheDialogWithNoOkAccepted) {
  HWND hostWindow = CreateHostWindow();
  ASSERT_NE(hostWindow, nullptr);
  const DureduParams before = {5, 1.0f, 2.0f, 3.0f, 4.0f, 5, 6, 5};
  dureduParams = before;
  MSG quit;
  ASSERT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  HostCallRun call;
  // PostQuitMessage(7), as a host that shuts down.
  hostCall = [&] {
    PostQuitMessage(7);
    call.ran = true;
  };
  RunHostCall(hostWindow, &call);
  uintptr_t quitCode = 0;
  EXPECT_EQ(TakeQuitMessages(&quitCode), 1);
  EXPECT_EQ(quitCode, 7u);
  EXPECT_EQ(okAccepted, 0);
  ExpectParams(dureduParams, before);
  EXPECT_EQ(dureduPolyline.pointCount, 0u);
  DestroyHostWindow(hostWindow);
}

}  // namespace
