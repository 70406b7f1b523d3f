// The create command of both editions' DLLs, end to end: the host loads and starts the real DLL,
// runs MQCreate, and the dialog driver plays the user on the real dialog. This test program is
// the host: it links the stand-in host's exports, its host side and the driver.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "duredu/duredu.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/gdi_accounting.h"
#include "standin-host/host_program.h"
#include "tests/windows/float_state.h"
#include "tests/windows/host_calls.h"
#include "tests/windows/plugin_test_support.h"

namespace {

// The host calls of one confirmed command that adds `points` vertices and `segments` faces.
std::vector<std::string> ConfirmedCalls(size_t points, size_t segments, int32_t newIndex) {
  std::vector<std::string> calls = {"MQ_GetWindowHandle", "MQ_CreateObject"};
  const std::string object = std::to_string(newIndex);
  for (size_t k = 0; k < points; ++k) calls.push_back("MQObj_AddVertex");
  for (size_t k = 0; k < segments; ++k) {
    calls.push_back("MQObj_AddFace " + object + " 2 " + std::to_string(k) + " " +
                    std::to_string(k + 1));
  }
  calls.push_back("MQDoc_AddObject doc " + object);
  calls.push_back("MQDoc_GetObjectCount doc");
  calls.push_back("MQDoc_SetCurrentObjectIndex doc " + object);
  return calls;
}

// The vertex lines carry floats; only their name is compared here, the values through the
// document.
std::vector<std::string> WithoutVertexValues(std::vector<std::string> calls) {
  for (std::string& call : calls) {
    if (call.rfind("MQObj_AddVertex ", 0) == 0) call = "MQObj_AddVertex";
  }
  return calls;
}

class CreateCommand : public ::testing::TestWithParam<EditionCase> {
 protected:
  void SetUp() override {
    ResetStandinHost();
    ASSERT_EQ(GetModuleHandleA(GetParam().dll), nullptr);
    ASSERT_EQ(LoadStandinPlugIn(GetParam().dll, &plugIn), 1);
    StandinPlugInIdentity identity;
    ASSERT_EQ(StartStandinPlugIn(plugIn, kStandinHostVersion, &identity), 1);
    // Two objects already in the document, the first one current.
    for (int i = 0; i < 2; ++i) {
      standinDocument.created.emplace_back();
      standinDocument.objects.push_back(&standinDocument.created.back());
    }
    standinDocument.currentObjectIndex = 0;
    standinCallLog.clear();
  }
  void TearDown() override { UnloadStandinPlugIn(&plugIn); }

  DialogRun Create(const std::vector<DialogAction>& actions) {
    DialogScript script;
    script.actions = actions;
    standinCallLog.clear();
    const size_t objectsBefore = standinDocument.objects.size();
    DialogRun run = RunDrivenDialog(
        script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
    EXPECT_TRUE(run.found);
    EXPECT_FALSE(run.stuck);
    ExpectOnlyAConfirmedDialogAdds(run, objectsBefore);
    return run;
  }

  // The host's rule, whatever a test asks besides: a command whose dialog no OK reached returns 0
  // and leaves the document with the objects it had.
  void ExpectOnlyAConfirmedDialogAdds(const DialogRun& run, size_t objectsBefore) {
    if (run.okCommands > 0) return;
    EXPECT_EQ(run.result, 0) << "MQCreate succeeded though no OK reached its dialog";
    EXPECT_EQ(standinDocument.objects.size(), objectsBefore)
        << "an object was added though no OK reached the dialog";
  }

  // The default spiral, added whole as object `newIndex` and made current, with the host calls of
  // a confirmed command.
  void ExpectDefaultSpiralAdded(size_t newIndex) {
    EXPECT_EQ(WithoutVertexValues(standinCallLog),
              ConfirmedCalls(65, 64, static_cast<int32_t>(newIndex)));
    ASSERT_EQ(standinDocument.objects.size(), newIndex + 1);
    EXPECT_EQ(standinDocument.currentObjectIndex, static_cast<int32_t>(newIndex));
    ExpectObjectIs(*standinDocument.objects[newIndex], DefaultParams(CurveType::Archimedean),
                   GetParam().edition);
  }

  void ExpectDocumentUnchanged() {
    ASSERT_EQ(standinDocument.objects.size(), 2u);
    EXPECT_EQ(standinDocument.objects[0], &standinDocument.created[0]);
    EXPECT_EQ(standinDocument.objects[1], &standinDocument.created[1]);
    EXPECT_EQ(standinDocument.created.size(), 2u);
    EXPECT_EQ(standinDocument.currentObjectIndex, 0);
  }

  StandinPlugIn plugIn;
};

TEST_P(CreateCommand, CancelEscapeAndTheCloseBoxAddNothing) {
  const std::vector<DialogAction> endings = {Click(IDCANCEL), PressKey(VK_ESCAPE), CloseBox()};
  for (size_t i = 0; i < endings.size(); ++i) {
    SCOPED_TRACE("ending " + std::to_string(i));
    const DialogRun run = Create({endings[i]});
    EXPECT_EQ(run.result, 0);
    EXPECT_FALSE(run.leftOpen);
    // The window was asked for before the dialog; MQ_CreateObject and the rest never came.
    EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_GetWindowHandle"});
    ExpectDocumentUnchanged();
  }
}

TEST_P(CreateCommand, OkWithTheDefaultsAddsTheFlatSpiralAsTheCurrentObject) {
  for (const DialogAction& confirm : {Click(IDOK), PressKey(VK_RETURN)}) {
    const size_t newIndex = standinDocument.objects.size();
    const DialogRun run = Create({confirm});
    EXPECT_EQ(run.result, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectDefaultSpiralAdded(newIndex));
    const StandinObject& object = *standinDocument.objects[newIndex];
    EXPECT_EQ(object.vertices[0].x, 3.0f);
    EXPECT_EQ(object.vertices[0].y, 0.0f);
    EXPECT_EQ(object.vertices[0].z, 0.0f);
    EXPECT_EQ(object.faces[63], (std::vector<int32_t>{63, 64}));
  }
}

TEST_P(CreateCommand, ANegativeSampleCountAddsAnEmptyCurrentObject) {
  const DialogRun run =
      Create({TypeText(kFieldTurns, "4"), TypeText(kFieldDivisions, "-16"), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(standinCallLog, ConfirmedCalls(0, 0, 2));
  ASSERT_EQ(standinDocument.objects.size(), 3u);
  EXPECT_TRUE(standinDocument.objects[2]->vertices.empty());
  EXPECT_TRUE(standinDocument.objects[2]->faces.empty());
  EXPECT_EQ(standinDocument.currentObjectIndex, 2);
}

// Divisions 0 is a set the generator refuses: the dialog keeps it from the host and stays open,
// and the command then cancelled adds nothing.
TEST_P(CreateCommand, ARefusedParameterSetNeverReachesTheHost) {
  const DialogRun run =
      Create({TypeText(kFieldDivisions, "0"), Click(IDOK), Observe(), Click(IDCANCEL)});
  EXPECT_EQ(run.result, 0);
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_TRUE(run.observations[0].open);
  EXPECT_EQ(run.actionsPlayed, 4u);
  EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_GetWindowHandle"});
  ExpectDocumentUnchanged();
}

TEST_P(CreateCommand, AHostThatCreatesNoObjectGetsZeroAndNothingMore) {
  standinRefusesObjects = true;
  const DialogRun run = Create({Click(IDOK)});
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(standinCallLog, (std::vector<std::string>{"MQ_GetWindowHandle", "MQ_CreateObject"}));
  ExpectDocumentUnchanged();
}

LRESULT CALLBACK RefuseWindows(int code, WPARAM wordParam, LPARAM longParam) {
  if (code == HCBT_CREATEWND) return 1;
  return CallNextHookEx(nullptr, code, wordParam, longParam);
}

// A dialog that fails to open (here a hook refuses its window) ends the command with 0, even
// when an earlier OK left a complete parameter set behind.
TEST_P(CreateCommand, ADialogThatFailsToOpenAddsNothing) {
  ASSERT_EQ(Create({Click(IDOK)}).result, 1);
  ASSERT_EQ(standinDocument.objects.size(), 3u);
  standinCallLog.clear();
  HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_GetWindowHandle"});
  EXPECT_EQ(standinDocument.objects.size(), 3u);
  EXPECT_EQ(standinDocument.currentObjectIndex, 2);
}

// Between commands only the curve type carries over: each opening shows the default texts, and
// a family chosen and then cancelled is not kept.
TEST_P(CreateCommand, SeveralCommandsInARowCarryTheCurveTypeOver) {
  const DialogAction observe = Observe();
  DialogRun run = Create({ChooseEntry(CurveType::Special3), TypeText(kFieldA, "2"), Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  DureduParams special3 = DefaultParams(CurveType::Special3);
  special3.a = 2.0f;
  ASSERT_EQ(standinDocument.objects.size(), 3u);
  ExpectObjectIs(*standinDocument.objects[2], special3, GetParam().edition);

  run = Create({observe, Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_EQ(run.observations[0].listSelection, CurveType::Special3);
  EXPECT_EQ(run.observations[0].fieldTexts.at(kFieldA), "1.50");
  EXPECT_EQ(run.observations[0].fieldTexts.at(kFieldDivisions), "16");
  ASSERT_EQ(standinDocument.objects.size(), 4u);
  ExpectObjectIs(*standinDocument.objects[3], DefaultParams(CurveType::Special3),
                 GetParam().edition);

  run = Create({ChooseEntry(CurveType::Special5), Click(IDCANCEL)});
  EXPECT_EQ(run.result, 0);

  run = Create({observe, Click(IDOK)});
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.observations.size(), 1u);
  EXPECT_EQ(run.observations[0].listSelection, CurveType::Special3);
  ASSERT_EQ(standinDocument.objects.size(), 5u);
  ExpectObjectIs(*standinDocument.objects[4], DefaultParams(CurveType::Special3),
                 GetParam().edition);
  EXPECT_EQ(standinDocument.currentObjectIndex, 4);
}

// A host that runs with the invalid, zero divide and overflow exceptions unmasked, as debug builds
// do: a set whose arithmetic overflowed past its last sample (Logarithmic a=3.7 b=0.01 c=2.2
// rise=1, 4 x 16) trapped inside OK and left the dialog open. The command now adds the object
// whole, and the host's state is as it was when it called MQCreate. (The window system's own code
// runs in the host's state throughout the dialog and raises the precision exception, so a host
// that unmasked that one too would trap in it: Wine's does. OK's arithmetic alone is tested with
// every exception unmasked in float_state_test.)
TEST_P(CreateCommand, AHostWithExceptionsUnmaskedGetsTheWholeObject) {
  constexpr FloatState kUnmasked = {0x0272, 0, 0x1900};
  FloatState during = {}, after = {};
  DialogScript script;
  script.actions = {ChooseEntry(CurveType::Logarithmic), TypeText(kFieldA, "3.7"),
                    TypeText(kFieldB, "0.01"),           TypeText(kFieldC, "2.2"),
                    TypeText(kFieldRise, "1"),           Click(IDOK)};
  const DialogRun run = RunDrivenDialog(script, [&] {
    const FloatState caller = CurrentFloatState();
    LoadFloatState(kUnmasked);
    during = CurrentFloatState();
    const int32_t created = plugIn.create(0, &standinDocument);
    after = CurrentFloatState();
    LoadFloatState(caller);
    return static_cast<intptr_t>(created);
  });
  EXPECT_TRUE(run.found);
  EXPECT_FALSE(run.leftOpen);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(during.x87Control, kUnmasked.x87Control);
  EXPECT_EQ(during.mxcsr, kUnmasked.mxcsr);
  // The control words only: the window system's code raises flags of its own meanwhile.
  EXPECT_EQ(after.x87Control, kUnmasked.x87Control);
  EXPECT_EQ(after.mxcsr & ~0x3Fu, kUnmasked.mxcsr);
  ASSERT_EQ(standinDocument.objects.size(), 3u);
  DureduParams params = DefaultParams(CurveType::Logarithmic);
  params.a = 3.7f;
  params.b = 0.01f;
  params.c = 2.2f;
  params.rise = 1.0f;
  ExpectObjectIs(*standinDocument.objects[2], params, GetParam().edition);
}

// A second create command started from the host's own window while the first one's dialog is
// open: the stand-in host's dialogs are owned by the desktop, so its window stays enabled and a
// user can choose the menu entry again, as in a host that gives no owner. The host window runs
// the command as its host call, inside the first dialog's message loop.
struct NestedCommand {
  StandinPlugIn* plugIn = nullptr;
  std::atomic<bool> returned{false};
  std::atomic<int32_t> result{-1};
};
NestedCommand nested;

// Outer OK while the inner command's dialog (if one opened) is still open, then the inner dialog
// ended with Cancel or OK: the order in which the inner command's end could throw away the spiral
// that the outer OK generated. Only the outer command may act: the inner one returns 0 at once,
// with no dialog and no host call, and the outer object is whole.
TEST_P(CreateCommand, ACommandStartedInsideAnotherIsRefusedAndTheFirstAddsItsWholeSpiral) {
  HWND hostWindow = CreateHostWindow();
  ASSERT_NE(hostWindow, nullptr);
  const DWORD thread = GetCurrentThreadId();
  for (const int32_t innerEnding : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(innerEnding == IDOK ? "inner OK" : "inner Cancel");
    nested.plugIn = &plugIn;
    nested.returned = false;
    nested.result = -1;
    hostCall = [] {
      nested.result = nested.plugIn->create(0, &standinDocument);
      nested.returned = true;
    };
    HWND inner = nullptr;
    DialogScript script;
    script.actions = {Observe(), Click(IDOK), Observe()};
    script.onObserve = [&](size_t index) {
      if (index == 0) {
        // The menu entry chosen again: the host window takes the command from the queue.
        const std::vector<HWND> outer = ShownDialogs(thread);
        PostMessageA(hostWindow, kRunHostCall, 0, 0);
        PollUntil([&] { return nested.returned || ShownDialogs(thread).size() > outer.size(); });
        for (HWND dialog : ShownDialogs(thread)) {
          if (std::find(outer.begin(), outer.end(), dialog) == outer.end()) inner = dialog;
        }
      } else if (inner) {
        // The outer dialog has ended with OK; now the user ends the inner one.
        HWND button = GetDlgItem(inner, innerEnding);
        RECT box;
        GetClientRect(button, &box);
        const LPARAM centre = MAKELPARAM(box.right / 2, box.bottom / 2);
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        PostMessageA(button, WM_LBUTTONUP, 0, centre);
        PollUntil([&] { return nested.returned.load(); });
      }
    };
    const size_t newIndex = standinDocument.objects.size();
    standinCallLog.clear();
    const DialogRun run = RunDrivenDialog(
        script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
    EXPECT_TRUE(run.found);
    EXPECT_FALSE(run.stuck);
    EXPECT_EQ(inner, nullptr) << "the inner command opened a dialog";
    EXPECT_TRUE(nested.returned);
    EXPECT_EQ(nested.result, 0);
    EXPECT_EQ(run.result, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectDefaultSpiralAdded(newIndex));
  }
  DestroyHostWindow(hostWindow);
}

// A host that shuts down while the dialog is open: its window's handler posts WM_QUIT with an
// exit code. That ends the dialog's modal loop, and DialogBoxParamA then returns 1 without any
// OK. The command adds nothing and calls the host no more; the WM_QUIT is the host's, in its
// queue once, with its code, when MQCreate returns. Code 1 is also what an OK ends the dialog
// with.
TEST_P(CreateCommand, AWmQuitDuringTheDialogAddsNothingAndStaysQueuedForTheHost) {
  HWND hostWindow = CreateHostWindow();
  ASSERT_NE(hostWindow, nullptr);
  MSG message;
  ASSERT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  for (const int exitCode : {7, 1}) {
    SCOPED_TRACE("exit code " + std::to_string(exitCode));
    HostCallRun call;
    hostCall = [&] {
      PostQuitMessage(exitCode);
      call.ran = true;
    };
    int32_t quitMessages = 0;
    uintptr_t quitCode = 0;
    standinCallLog.clear();
    const size_t objectsBefore = standinDocument.objects.size();
    const DialogRun run = RunDrivenDialog(HostCallScript(hostWindow, &call), [&] {
      const int32_t created = plugIn.create(0, &standinDocument);
      // Taken out here, so that nothing after the command meets it.
      quitMessages = TakeQuitMessages(&quitCode);
      return static_cast<intptr_t>(created);
    });
    EXPECT_TRUE(run.found);
    EXPECT_FALSE(run.stuck);
    EXPECT_FALSE(run.leftOpen);
    EXPECT_TRUE(call.ran);
    EXPECT_EQ(run.okCommands, 0);
    ExpectOnlyAConfirmedDialogAdds(run, objectsBefore);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_GetWindowHandle"});
    ExpectDocumentUnchanged();
    EXPECT_EQ(quitMessages, 1);
    EXPECT_EQ(quitCode, static_cast<uintptr_t>(exitCode));
  }
  DestroyHostWindow(hostWindow);
}

// A host's macro or a testing tool, in one handler on the dialog's thread: OK with the first
// values, which is accepted and ends the dialog with 1, then another text in the a field and OK
// again before the dialog's window is gone. The ended dialog takes no second OK, whether its set
// could be built or not (1e39 is beyond the floats, an a at infinity): no warning beep, and the
// host gets the first OK's spiral of 65 vertices, bit for bit.
TEST_P(CreateCommand, ASecondOkAfterAnAcceptedOneChangesNothing) {
  HWND hostWindow = CreateHostWindow();
  ASSERT_NE(hostWindow, nullptr);
  ASSERT_GT(CountStandinGdiCalls(plugIn.module), 0);
  for (const char* secondText : {"1e39", "2"}) {
    SCOPED_TRACE(std::string("then a = ") + secondText);
    HostCallRun call;
    bool openAtSecondOk = false;
    hostCall = [&] {
      SendMessageA(call.dialog, WM_COMMAND, IDOK, 0);
      SetDlgItemTextA(call.dialog, kFieldA, secondText);
      openAtSecondOk = IsWindow(call.dialog);
      SendMessageA(call.dialog, WM_COMMAND, IDOK, 0);
      call.ran = true;
    };
    ResetStandinGdiCounts();
    const size_t newIndex = standinDocument.objects.size();
    standinCallLog.clear();
    const DialogRun run = RunDrivenDialog(HostCallScript(hostWindow, &call), [&] {
      return static_cast<intptr_t>(plugIn.create(0, &standinDocument));
    });
    EXPECT_TRUE(run.found);
    EXPECT_FALSE(run.stuck);
    EXPECT_FALSE(run.leftOpen);
    EXPECT_TRUE(call.ran);
    EXPECT_TRUE(openAtSecondOk);
    EXPECT_EQ(run.okCommands, 2);
    EXPECT_EQ(ReadStandinGdiCounts().warningBeeps, 0);
    EXPECT_EQ(run.result, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectDefaultSpiralAdded(newIndex));
  }
  DestroyHostWindow(hostWindow);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, CreateCommand, ::testing::ValuesIn(kEditions),
                         EditionCaseName);

}  // namespace
