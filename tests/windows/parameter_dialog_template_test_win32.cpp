// The parameter dialog's template in the edition's built DLL: read back from the DLL's resources
// and held against the template's table, and the dialog opened from the DLL's own template and
// strip with this program's procedure. A part of the parameter dialog's test program
// (parameter_dialog_test_win32.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_dialog_win32.h"
#include "standin-host/dialog_driver.h"
#include "tests/windows/dialog_pictures.h"
#include "tests/windows/dialog_template.h"
#include "tests/windows/parameter_dialog_support.h"

namespace {

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
  reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
  return TRUE;
}

TEST(ParameterDialogTemplate, TheBuiltDllHoldsTemplate101AsTheTablesGiveIt) {
  HMODULE dll = LoadLibraryExA(kProgramPluginDll, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(dll, nullptr) << kProgramPluginDll;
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
  EXPECT_EQ(Utf8(dialog.caption), kProgramEdition == Edition::Japanese ? "Torvane" : "Duredu");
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
              Utf8(kProgramEdition == Edition::Japanese ? expected.japanese : expected.english));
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
  HMODULE dll = LoadLibraryExA(kProgramPluginDll, nullptr, LOAD_LIBRARY_AS_DATAFILE);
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

}  // namespace
