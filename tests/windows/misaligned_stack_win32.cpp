// The 32-bit DLLs called as a 32-bit host calls them: on a stack aligned to 4 bytes only. Every
// entry point (the loader's entry point with DllMain behind it, the seven exports, the dialog
// procedure's messages) is called through a thunk that leaves the stack 0, 4, 8 or 12 bytes off a
// 16-byte boundary at the call, and everything it answers and makes must be the same at each.
// The dialog procedure is the DLL's own, taken from the dialog that MQCreate opens and called
// through the thunk for every message the dialog gets. This test program is the host: it links
// the stand-in host's exports, its host side and the dialog driver.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialog/dialog_resources.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/host_program.h"
#include "tests/float_bits.h"
#include "tests/windows/plugin_test_support.h"

#if !defined(__i386__)
#error "the misaligned stack is a 32-bit matter: this test is built for i686 only"
#endif

// Calls `function` with `count` 32-bit `arguments` (pushed right to left, as both __cdecl and
// __stdcall take them) while the stack pointer is `misalignment` bytes below a 16-byte boundary at
// the call instruction; returns what it returns in EAX. The stack is restored from the frame,
// so the callee may pop its arguments or not.
extern "C" uint32_t CallMisaligned(const void* function, const uint32_t* arguments, uint32_t count,
                                   uint32_t misalignment);
// The stack pointer at its own entry, the return address on top.
extern "C" uint32_t EntryStackPointer();

asm(R"(
    .text
    .globl _CallMisaligned
    .def _CallMisaligned; .scl 2; .type 32; .endef
_CallMisaligned:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    leal (,%ecx,4), %ebx
    movl %esp, %edi
    subl %ebx, %edi
    andl $-16, %edi
    subl 20(%ebp), %edi
    addl %ebx, %edi
    movl %edi, %esp
1:  testl %ecx, %ecx
    jz 2f
    pushl -4(%esi,%ecx,4)
    decl %ecx
    jmp 1b
2:  call *8(%ebp)
    leal -12(%ebp), %esp
    popl %ebx
    popl %edi
    popl %esi
    popl %ebp
    ret

    .globl _EntryStackPointer
    .def _EntryStackPointer; .scl 2; .type 32; .endef
_EntryStackPointer:
    movl %esp, %eax
    ret
)");

namespace {

constexpr uint32_t kMisalignments[] = {0, 4, 8, 12};

template <typename Function, typename... Arguments>
uint32_t CallAt(uint32_t misalignment, Function* function, Arguments... arguments) {
  const uint32_t words[] = {0, (uint32_t)(uintptr_t)(arguments)...};
  return CallMisaligned(reinterpret_cast<const void*>(function), words + 1, sizeof...(arguments),
                        misalignment);
}

// The DLL's dialog procedure, taken from its dialog at WM_INITDIALOG, and the misalignment every
// message is handed to it at; the messages it was handed (WM_COMMAND with its control).
DLGPROC plugInDialogProc = nullptr;
uint32_t dialogMisalignment = 0;
std::set<std::pair<UINT, WPARAM>> messagesSeen;

INT_PTR CALLBACK MisalignedDialogProc(HWND dialog, UINT message, WPARAM wordParam,
                                      LPARAM longParam) {
  messagesSeen.insert({message, message == WM_COMMAND ? LOWORD(wordParam) : 0});
  return static_cast<INT_PTR>(
      CallAt(dialogMisalignment, plugInDialogProc, dialog, message, wordParam, longParam));
}

// On the dialog's thread, before WM_INITDIALOG reaches the dialog: from then on the dialog
// manager hands every message to MisalignedDialogProc, which hands it on to the DLL's procedure.
LRESULT CALLBACK TakeDialogProc(int code, WPARAM wordParam, LPARAM longParam) {
  if (code == HC_ACTION) {
    const CWPSTRUCT& call = *reinterpret_cast<const CWPSTRUCT*>(longParam);
    if (call.message == WM_INITDIALOG) {
      const LONG_PTR proc = GetWindowLongPtrA(call.hwnd, DWLP_DLGPROC);
      if (proc != reinterpret_cast<LONG_PTR>(MisalignedDialogProc)) {
        plugInDialogProc = reinterpret_cast<DLGPROC>(proc);
        SetWindowLongPtrA(call.hwnd, DWLP_DLGPROC,
                          reinterpret_cast<LONG_PTR>(MisalignedDialogProc));
      }
    }
  }
  return CallNextHookEx(nullptr, code, wordParam, longParam);
}

// Everything the DLL answered and made at one misalignment.
struct Outcome {
  uint32_t entryAnswers[3] = {};    // DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH
  uint32_t versionAnswers[2] = {};  // the stand-in host's version, and 0
  uint32_t initAnswers[2] = {};     // this program's path, and null
  uint32_t productId = 0, plugInId = 0;
  uint32_t name = 0, type = 0, menuTexts[3] = {};  // MQEnumString 0, 1 and -1
  uint32_t createOtherIndex = 0;
  uint32_t okResult = 0, cancelResult = 0, closeResult = 0;
  std::vector<uint8_t> picture;  // the dialog's client area after the family was chosen
  std::vector<uint32_t> vertexBits;
  std::vector<std::vector<int32_t>> faces;
  bool procInDll = false;  // the procedure the messages went to lies in the DLL's image
  std::set<std::pair<UINT, WPARAM>> messages;
};

// The address the loader entered the module at, from its PE header, and the image's extent.
void* EntryPointOf(HMODULE module, uintptr_t* imageEnd) {
  const auto* base = reinterpret_cast<const uint8_t*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  *imageEnd = reinterpret_cast<uintptr_t>(base) + nt->OptionalHeader.SizeOfImage;
  return const_cast<uint8_t*>(base) + nt->OptionalHeader.AddressOfEntryPoint;
}

// One dialog run of MQCreate(0) through the thunk, its messages through it too.
uint32_t CreateAt(const StandinPlugIn& plugIn, uint32_t misalignment,
                  const std::vector<DialogAction>& actions, DialogRun* run) {
  DialogScript script;
  script.actions = actions;
  dialogMisalignment = misalignment;
  plugInDialogProc = nullptr;
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, TakeDialogProc, nullptr, GetCurrentThreadId());
  *run = RunDrivenDialog(script, [&] {
    return static_cast<intptr_t>(CallAt(misalignment, plugIn.create, 0, &standinDocument));
  });
  UnhookWindowsHookEx(hook);
  EXPECT_TRUE(run->found);
  EXPECT_FALSE(run->stuck);
  return static_cast<uint32_t>(run->result);
}

Outcome RunEveryEntryPoint(const StandinPlugIn& plugIn, uint32_t misalignment) {
  Outcome outcome;
  HMODULE module = static_cast<HMODULE>(plugIn.module);
  uintptr_t imageEnd = 0;
  void* entry = EntryPointOf(module, &imageEnd);
  const DWORD reasons[] = {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH};
  for (int i = 0; i < 3; ++i) {
    outcome.entryAnswers[i] = CallMisaligned(
        entry,
        std::vector<uint32_t>{static_cast<uint32_t>(reinterpret_cast<uintptr_t>(module)),
                              reasons[i], 0}
            .data(),
        3, misalignment);
  }
  outcome.versionAnswers[0] = CallAt(misalignment, plugIn.checkVersion, kStandinHostVersion);
  outcome.versionAnswers[1] = CallAt(misalignment, plugIn.checkVersion, 0u);
  char ownPath[MAX_PATH];
  GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
  outcome.initAnswers[1] = CallAt(misalignment, plugIn.init, static_cast<const char*>(nullptr));
  outcome.initAnswers[0] = CallAt(misalignment, plugIn.init, static_cast<const char*>(ownPath));
  CallAt(misalignment, plugIn.getPlugInId, &outcome.productId, &outcome.plugInId);
  outcome.name = CallAt(misalignment, plugIn.getPlugInName);
  outcome.type = CallAt(misalignment, plugIn.getPlugInType);
  const int32_t indices[] = {0, 1, -1};
  for (int i = 0; i < 3; ++i) {
    outcome.menuTexts[i] = CallAt(misalignment, plugIn.enumString, indices[i]);
  }
  outcome.createOtherIndex = CallAt(misalignment, plugIn.create, 1, &standinDocument);

  messagesSeen.clear();
  DialogRun run;
  outcome.okResult = CreateAt(
      plugIn, misalignment,
      {ChooseEntry(CurveType::Logarithmic), TypeText(kFieldRise, "1"), Observe(), Click(IDOK)},
      &run);
  const uintptr_t proc = reinterpret_cast<uintptr_t>(plugInDialogProc);
  outcome.procInDll = proc >= reinterpret_cast<uintptr_t>(module) && proc < imageEnd;
  if (run.observations.size() == 1) outcome.picture = run.observations[0].client.rgb;
  if (outcome.okResult == 1 && !standinDocument.objects.empty()) {
    const StandinObject& object = *standinDocument.objects.back();
    for (const HostPoint& vertex : object.vertices) {
      for (float value : {vertex.x, vertex.y, vertex.z})
        outcome.vertexBits.push_back(BitsOf(value));
    }
    outcome.faces = object.faces;
  }
  outcome.cancelResult = CreateAt(plugIn, misalignment, {Click(IDCANCEL)}, &run);
  outcome.closeResult = CreateAt(plugIn, misalignment, {CloseBox()}, &run);
  outcome.messages = messagesSeen;
  return outcome;
}

uint32_t __cdecl DigitsOf(uint32_t a, uint32_t b, uint32_t c) { return a * 100 + b * 10 + c; }
uint32_t __stdcall DigitsPoppedOf(uint32_t a, uint32_t b, uint32_t c) {
  return a * 100 + b * 10 + c;
}

class MisalignedStack : public ::testing::TestWithParam<EditionCase> {
 protected:
  void SetUp() override {
    ResetStandinHost();
    standinLogsCalls = false;
    ASSERT_EQ(LoadStandinPlugIn(GetParam().dll, &plugIn), 1);
  }
  void TearDown() override { UnloadStandinPlugIn(&plugIn); }
  StandinPlugIn plugIn;
};

// The thunk itself: the callee finds the stack where it was asked to be.
TEST(MisalignedCall, LeavesTheStackOffABoundaryByTheAskedBytes) {
  for (uint32_t misalignment : kMisalignments) {
    const uint32_t atEntry =
        CallMisaligned(reinterpret_cast<const void*>(EntryStackPointer), nullptr, 0, misalignment);
    EXPECT_EQ((atEntry + 4 + misalignment) % 16, 0u) << misalignment;
  }
  // The arguments arrive in order, whether the callee pops them or not.
  const uint32_t arguments[] = {1, 2, 3};
  for (uint32_t misalignment : kMisalignments) {
    EXPECT_EQ(CallMisaligned(reinterpret_cast<const void*>(DigitsOf), arguments, 3, misalignment),
              123u);
    EXPECT_EQ(
        CallMisaligned(reinterpret_cast<const void*>(DigitsPoppedOf), arguments, 3, misalignment),
        123u);
  }
}

TEST_P(MisalignedStack, EveryEntryPointAnswersAndMakesTheSameAsOnAnAlignedStack) {
  const Outcome aligned = RunEveryEntryPoint(plugIn, 0);
  // What the host expects of the aligned calls: a sound baseline for the others.
  EXPECT_EQ(aligned.entryAnswers[0], 1u);
  EXPECT_NE(aligned.versionAnswers[0], 0u);
  EXPECT_EQ(aligned.versionAnswers[1], 0u);
  EXPECT_EQ(aligned.initAnswers[0], 1u);
  EXPECT_EQ(aligned.initAnswers[1], 0u);
  EXPECT_EQ(aligned.okResult, 1u);
  EXPECT_EQ(aligned.cancelResult, 0u);
  EXPECT_EQ(aligned.closeResult, 0u);
  EXPECT_EQ(aligned.menuTexts[1], 0u);
  EXPECT_TRUE(aligned.procInDll);
  ASSERT_FALSE(standinDocument.objects.empty());
  DureduParams logarithmic = DefaultParams(CurveType::Logarithmic);
  logarithmic.rise = 1.0f;
  ExpectObjectIs(*standinDocument.objects.back(), logarithmic, GetParam().edition);
  EXPECT_FALSE(aligned.picture.empty());
  // The dialog procedure's main messages all went through the thunk.
  for (const std::pair<UINT, WPARAM>& message : {std::pair<UINT, WPARAM>{WM_INITDIALOG, 0},
                                                 {WM_COMMAND, IDOK},
                                                 {WM_COMMAND, IDCANCEL},
                                                 {WM_COMMAND, kCurveList},
                                                 {WM_PAINT, 0},
                                                 {WM_CLOSE, 0}}) {
    EXPECT_EQ(aligned.messages.count(message), 1u) << message.first << " " << message.second;
  }

  for (uint32_t misalignment : {4u, 8u, 12u}) {
    SCOPED_TRACE("misaligned by " + std::to_string(misalignment));
    const Outcome off = RunEveryEntryPoint(plugIn, misalignment);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(off.entryAnswers[i], aligned.entryAnswers[i]) << i;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(off.versionAnswers[i], aligned.versionAnswers[i]) << i;
      EXPECT_EQ(off.initAnswers[i], aligned.initAnswers[i]) << i;
    }
    EXPECT_EQ(off.productId, aligned.productId);
    EXPECT_EQ(off.plugInId, aligned.plugInId);
    EXPECT_EQ(off.name, aligned.name);
    EXPECT_EQ(off.type, aligned.type);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(off.menuTexts[i], aligned.menuTexts[i]) << i;
    EXPECT_EQ(off.createOtherIndex, aligned.createOtherIndex);
    EXPECT_EQ(off.okResult, aligned.okResult);
    EXPECT_EQ(off.cancelResult, aligned.cancelResult);
    EXPECT_EQ(off.closeResult, aligned.closeResult);
    EXPECT_TRUE(off.procInDll);
    EXPECT_EQ(off.messages, aligned.messages);
    EXPECT_TRUE(off.picture == aligned.picture) << "the dialog's picture differs";
    EXPECT_EQ(off.vertexBits, aligned.vertexBits);
    EXPECT_EQ(off.faces, aligned.faces);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, MisalignedStack, ::testing::ValuesIn(kEditions),
                         EditionCaseName);

}  // namespace
