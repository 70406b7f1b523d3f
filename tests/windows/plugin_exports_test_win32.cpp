// The plug-in DLLs of both editions as the host meets them: loaded by path, their seven exports
// found by name and called. This test program is the host: it links the stand-in host's
// exports, so MQInit binds from its own file. No test here lets a window open: a CBT hook
// counts every window the thread tries to create and refuses it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "editions/editions.h"
#include "plugin/plugin.h"
#include "standin-host/host_program.h"
#include "standin-host/plugin_tables.h"
#include "tests/windows/plugin_test_support.h"

// DllMain itself, linked into this program from the plug-in's code.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

// Windows the thread tried to create while the hook was in place, and the instance handle the
// first of them was created with.
int refusedWindows = 0;
HINSTANCE firstWindowInstance = nullptr;

LRESULT CALLBACK RefuseWindows(int code, WPARAM wordParam, LPARAM longParam) {
  if (code == HCBT_CREATEWND) {
    if (refusedWindows++ == 0) {
      firstWindowInstance = reinterpret_cast<CBT_CREATEWNDA*>(longParam)->lpcs->hInstance;
    }
    return 1;  // the window is not created
  }
  return CallNextHookEx(nullptr, code, wordParam, longParam);
}

class PlugInExports : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStandinHost();
    refusedWindows = 0;
    firstWindowInstance = nullptr;
    hook = SetWindowsHookExA(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook);
    for (StandinPlugIn& plugIn : plugIns) UnloadStandinPlugIn(&plugIn);
  }
  // Loads the edition's DLL afresh: its module-level state is as at load.
  StandinPlugIn& Load(const EditionCase& edition) {
    StandinPlugIn& plugIn = plugIns[EditionIndex(edition.edition)];
    UnloadStandinPlugIn(&plugIn);
    EXPECT_EQ(GetModuleHandleA(edition.dll), nullptr) << edition.dll << " is still loaded";
    EXPECT_EQ(LoadStandinPlugIn(edition.dll, &plugIn), 1) << edition.dll;
    return plugIn;
  }
  std::string OwnPath() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
  }

  HHOOK hook = nullptr;
  StandinPlugIn plugIns[2];
};

TEST_F(PlugInExports, CheckVersionAcceptsTheEditionsLeastHostVersionAndNewer) {
  struct Case {
    Edition edition;
    uint32_t hostVersion, answer;
  };
  const Case cases[] = {
      {Edition::English, 0, 0},
      {Edition::English, 0x2400, 0},
      {Edition::English, 0x3100, 0},
      {Edition::English, 0x3101, 0x311},
      {Edition::English, 0x3102, 0x311},
      {Edition::English, 0x7FFFFFFF, 0x311},
      {Edition::English, 0x80000000, 0x311},
      {Edition::English, 0xFFFFFFFF, 0x311},
      {Edition::Japanese, 0, 0},
      {Edition::Japanese, 0x23FF, 0},
      {Edition::Japanese, 0x2400, 0x240},
      {Edition::Japanese, 0x3101, 0x240},
      {Edition::Japanese, 0x80000000, 0x240},
      {Edition::Japanese, 0xFFFFFFFF, 0x240},
  };
  for (const EditionCase& edition : kEditions) Load(edition);
  for (const Case& c : cases) {
    const EditionCase* edition = BuiltEdition(c.edition);
    if (!edition) continue;
    EXPECT_EQ(plugIns[EditionIndex(c.edition)].checkVersion(c.hostVersion), c.answer)
        << edition->dll << " host 0x" << std::hex << c.hostVersion;
  }
  EXPECT_TRUE(standinCallLog.empty());
}

TEST_F(PlugInExports, IdentityIsTheEditionsAndTheIdPairIsShared) {
  uint32_t ids[2][2] = {};
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn& plugIn = Load(edition);
    const EditionTable& table = EditionTableOf(edition.edition);
    const char* name = plugIn.getPlugInName();
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, table.plugInName);
    EXPECT_EQ(plugIn.getPlugInName(), name);  // the same static string every time
    EXPECT_EQ(plugIn.getPlugInName(), name);
    // The name, then exactly four separator characters, then the authorship notice.
    const std::string text = name;
    const std::string head =
        edition.edition == Edition::English ? "Duredu ver.2.10 (en 1.1)" : "Torvane ver.2.10";
    const std::string separator =
        edition.edition == Edition::English ? "    " : "\x81\x40\x81\x40\x81\x40\x81\x40";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    EXPECT_EQ(text.substr(head.size(), separator.size()), separator);
    const std::string notice = text.substr(head.size() + separator.size());
    EXPECT_EQ(notice, "Copyright (C) 2026 The Pelmora Authors");

    EXPECT_EQ(plugIn.getPlugInType(), 3);

    const char* menu = plugIn.enumString(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu, edition.edition == Edition::English ? "Duredu" : "\x89\x51\x8A\xAA\x82\xAB");
    EXPECT_EQ(plugIn.enumString(0), menu);
    for (int32_t index : {1, 2, -1, INT32_MIN, INT32_MAX}) {
      EXPECT_EQ(plugIn.enumString(index), nullptr) << index;
    }

    uint32_t* pair = ids[EditionIndex(edition.edition)];
    pair[0] = pair[1] = 0xDEADBEEF;
    plugIn.getPlugInId(&pair[0], &pair[1]);
    EXPECT_EQ(pair[0], kPlugInProductId);
    EXPECT_EQ(pair[1], kPlugInId);
    EXPECT_NE(pair[0], pair[1]);
  }
  if (BuiltEdition(Edition::English) && BuiltEdition(Edition::Japanese)) {
    const uint32_t* english = ids[EditionIndex(Edition::English)];
    const uint32_t* japanese = ids[EditionIndex(Edition::Japanese)];
    EXPECT_EQ(english[0], japanese[0]);
    EXPECT_EQ(english[1], japanese[1]);
  }
  EXPECT_TRUE(standinCallLog.empty());
  EXPECT_EQ(refusedWindows, 0);
}

TEST_F(PlugInExports, TheStandinHostStartsEitherEdition) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn& plugIn = Load(edition);
    StandinPlugInIdentity identity;
    EXPECT_EQ(StartStandinPlugIn(plugIn, kStandinHostVersion, &identity), 1);
    EXPECT_EQ(identity.interfaceVersion, EditionTableOf(edition.edition).interfaceVersion);
    EXPECT_EQ(identity.initResult, 1);
    ASSERT_EQ(identity.menuTexts.size(), 1u);
    EXPECT_STREQ(identity.menuTexts[0], EditionTableOf(edition.edition).menuText);
    EXPECT_EQ(identity.type, 3);
    // A host too old for the edition is refused and not initialised.
    EXPECT_EQ(
        StartStandinPlugIn(plugIn, EditionTableOf(edition.edition).leastHostVersion - 1, &identity),
        0);
    EXPECT_EQ(identity.initResult, 0);
  }
  // Binding reads names, it calls none of them.
  EXPECT_TRUE(standinCallLog.empty());
}

TEST_F(PlugInExports, CreateRefusesAnyIndexButZeroWithoutDialogOrHostCall) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn& plugIn = Load(edition);
    ASSERT_EQ(plugIn.init(OwnPath().c_str()), 1);
    for (int32_t index : {1, -1, 2, INT32_MIN}) {
      EXPECT_EQ(plugIn.create(index, &standinDocument), 0) << index;
    }
    EXPECT_TRUE(standinCallLog.empty());
    EXPECT_EQ(refusedWindows, 0);
  }
}

TEST_F(PlugInExports, CreateRefusesToRunUntilInitHasBound) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    StandinPlugIn& plugIn = Load(edition);
    // Before any MQInit.
    EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
    // After an MQInit that failed: a missing module, an empty path, no path at all.
    for (const char* path : {"no_such_host.exe", "", static_cast<const char*>(nullptr)}) {
      EXPECT_EQ(plugIn.init(path), 0) << (path ? path : "null");
      EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
    }
    // A host module that lacks one of the edition's names.
    EXPECT_EQ(plugIn.init("standin_lacks_both.dll"), 0);
    EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
    // A failed MQInit after a good one takes the binding back.
    ASSERT_EQ(plugIn.init(OwnPath().c_str()), 1);
    EXPECT_EQ(plugIn.init("no_such_host.exe"), 0);
    EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
    EXPECT_TRUE(standinCallLog.empty());
    EXPECT_EQ(refusedWindows, 0);
  }
}

TEST_F(PlugInExports, TheJapaneseEditionBindsFromAHostWithoutTheEnglishOnlyNames) {
  if (const EditionCase* japanese = BuiltEdition(Edition::Japanese)) {
    EXPECT_EQ(Load(*japanese).init("standin_lacks_english.dll"), 1);
  }
  if (const EditionCase* english = BuiltEdition(Edition::English)) {
    EXPECT_EQ(Load(*english).init("standin_lacks_english.dll"), 0);
  }
}

// The create command asks for the host's window before it opens the dialog, and a dialog that
// fails to open (here the hook refuses its window) ends the command with 0 and no further call.
// The window the dialog tried to create carries the instance handle the command passed, which is
// moduleInstance: the DLL's own handle, still right after the loader has told the library of
// threads that started and ended while it was loaded.
TEST_F(PlugInExports, TheDialogIsOpenedFromTheLibrarysOwnModuleAfterThreadNotifications) {
  for (const EditionCase& edition : kEditions) {
    SCOPED_TRACE(edition.dll);
    ResetStandinHost();
    refusedWindows = 0;
    firstWindowInstance = nullptr;
    StandinPlugIn& plugIn = Load(edition);
    ASSERT_EQ(plugIn.init(OwnPath().c_str()), 1);
    for (int i = 0; i < 3; ++i) std::thread([] {}).join();
    EXPECT_EQ(plugIn.create(0, &standinDocument), 0);
    EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_GetWindowHandle"});
    EXPECT_GE(refusedWindows, 1);
    EXPECT_EQ(firstWindowInstance, static_cast<HINSTANCE>(plugIn.module));
    EXPECT_TRUE(standinDocument.objects.empty());
  }
}

// Every reason code stores the handle it is given and answers TRUE.
TEST(DllMain, StoresTheHandleAndAnswersTrueForEveryReason) {
  const HINSTANCE handles[] = {reinterpret_cast<HINSTANCE>(0x10000000),
                               reinterpret_cast<HINSTANCE>(0x20000000)};
  for (HINSTANCE handle : handles) {
    for (DWORD reason :
         {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH}) {
      moduleInstance = nullptr;
      EXPECT_EQ(DllMain(handle, reason, nullptr), TRUE) << reason;
      EXPECT_EQ(moduleInstance, handle) << reason;
    }
  }
}

}  // namespace
