// Bitmap 1030 in the plug-in DLLs: each edition's module carries the generated preview strip, byte
// for byte, as the only bitmap under the Japanese language identifier, and LoadBitmapA makes a
// bitmap of one 120 x 70 frame a family of it (1560 x 70 for thirteen), as the dialog's painting
// does.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialog/dialog_resources.h"
#include "editions/curve_families.h"

namespace {

constexpr WORD kJapaneseLanguage = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
constexpr size_t kFileHeaderSize = 14;
constexpr int kStripWidth = kCurveTypeCount * kPreviewFrameWidth;
// The bitmap's header, its 242 colours, rows of kStripWidth bytes and two zero bytes.
constexpr size_t kResourceSize = 40 + 242 * 4 + size_t{kStripWidth} * kPreviewFrameHeight + 2;

std::vector<std::string> PluginModules() {
  std::vector<std::string> names;
  std::istringstream list(PELMORA_PLUGIN_DLLS);
  std::string name;
  while (std::getline(list, name, ',')) names.push_back(name);
  return names;
}

std::vector<unsigned char> ReadGeneratedStrip() {
  std::vector<unsigned char> bytes;
  std::FILE* file = std::fopen(PELMORA_PREVIEW_STRIP_BMP, "rb");
  if (!file) return bytes;
  unsigned char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  std::fclose(file);
  return bytes;
}

// Every (name, language) pair of the module's bitmaps; a name is its integer identifier, or -1
// for a string name.
using BitmapEntries = std::vector<std::pair<int, WORD>>;

BOOL CALLBACK AddLanguage(HMODULE, LPCSTR, LPCSTR name, WORD language, LONG_PTR entries) {
  const int id = IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<uintptr_t>(name)) : -1;
  reinterpret_cast<BitmapEntries*>(entries)->push_back({id, language});
  return TRUE;
}

BOOL CALLBACK AddName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR entries) {
  EnumResourceLanguagesA(module, type, name, AddLanguage, entries);
  return TRUE;
}

class PreviewStripResource : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    module = LoadLibraryA(GetParam().c_str());
    ASSERT_NE(module, nullptr) << GetParam() << ": error " << GetLastError();
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }
  HMODULE module = nullptr;
};

TEST_P(PreviewStripResource, HoldsTheGeneratedStripUnderTheJapaneseLanguage) {
  const std::vector<unsigned char> file = ReadGeneratedStrip();
  ASSERT_EQ(file.size(), kFileHeaderSize + kResourceSize) << PELMORA_PREVIEW_STRIP_BMP;

  HRSRC found =
      FindResourceExA(module, RT_BITMAP, MAKEINTRESOURCEA(kPreviewStripId), kJapaneseLanguage);
  ASSERT_NE(found, nullptr);
  const DWORD size = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  ASSERT_NE(loaded, nullptr);
  const unsigned char* bytes = static_cast<const unsigned char*>(LockResource(loaded));
  ASSERT_NE(bytes, nullptr);
  ASSERT_EQ(size, kResourceSize);
  EXPECT_TRUE(std::equal(bytes, bytes + size, file.begin() + kFileHeaderSize))
      << "resource 1030 differs from " << PELMORA_PREVIEW_STRIP_BMP;

  BitmapEntries entries;
  EnumResourceNamesA(module, RT_BITMAP, AddName, reinterpret_cast<LONG_PTR>(&entries));
  EXPECT_EQ(entries, (BitmapEntries{{kPreviewStripId, kJapaneseLanguage}}))
      << "bitmap 1030, under 1041 only, is the module's one bitmap";
}

TEST_P(PreviewStripResource, LoadsAsTheDialogLoadsIt) {
  HBITMAP strip = LoadBitmapA(module, MAKEINTRESOURCEA(kPreviewStripId));
  ASSERT_NE(strip, nullptr) << "error " << GetLastError();
  BITMAP info = {};
  EXPECT_EQ(GetObjectA(strip, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, kStripWidth);
  EXPECT_EQ(info.bmHeight, kPreviewFrameHeight);
  EXPECT_NE(DeleteObject(strip), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PreviewStripResource, ::testing::ValuesIn(PluginModules()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
