// The version resource of each plug-in DLL as Windows reads it: GetFileVersionInfoW and
// VerQueryValueW on the built file give the project's version, the product name, the edition's
// description and language with code page 1200, the authorship notice and the file's own name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/release_texts.h"
#include "pelmora_version.h"

namespace {

// Each row of the case table goes through a fixture that reads that DLL's whole version block into
// memory, and the tests then query the block without opening the file again. What a query returns
// points into that block, so it stays valid only while the fixture's buffer is alive and
// unresized. The checks move from the fixed numeric part to the translation pair, then to the
// strings stored under the table name built from that pair.
struct VersionCase {
  const wchar_t* dll;
  WORD language;
  const char* description;  // UTF-8
};

const VersionCase kVersionCases[] = {
    {L"PelmoraEnglish.dll", 0x0409, PELMORA_ENGLISH_FILE_DESCRIPTION},
    {L"PelmoraJapanese.dll", 0x0411, PELMORA_JAPANESE_FILE_DESCRIPTION},
};

// With -1 as the input length the counted size includes the terminating null, so "abc" gives 4 and
// a string of 3. Invalid UTF-8 gives size 0 and ends up as an empty string.
std::wstring Wide(const char* utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
  std::wstring text(size > 0 ? size - 1 : 0, L'\0');
  if (size > 1) MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, &text[0], size);
  return text;
}

class VersionResource : public ::testing::TestWithParam<VersionCase> {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(GetParam().dll, &ignored);
    // A fatal failure here keeps the test body from running, so the tests can query the block
    // without checking that it was filled.
    ASSERT_GT(size, 0u) << "no version resource";
    block.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(GetParam().dll, 0, size, block.data()));
  }

  // The text of `name` in the string table `table` (such as L"040904B0"); empty when absent.
  std::wstring Text(const wchar_t* table, const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value) return L"";
    // The length counts the terminating null.
    return std::wstring(static_cast<const wchar_t*>(value), length > 0 ? length - 1 : 0);
  }

  std::vector<unsigned char> block;
};

TEST_P(VersionResource, FixedPartCarriesTheProjectVersion) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first: version 1.2 gives 0x00010002.
  const DWORD high = MAKELONG(PELMORA_VERSION_MINOR, PELMORA_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, PELMORA_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug or pre-release flag";
}

TEST_P(VersionResource, OneTranslationInTheEditionsLanguageAndUnicode) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // A translation is two 16-bit words, language then code page, so four bytes mean exactly one
  // pair.
  ASSERT_EQ(length, 4u);
  const WORD* pair = static_cast<const WORD*>(value);
  EXPECT_EQ(pair[0], GetParam().language);
  EXPECT_EQ(pair[1], 1200);
}

TEST_P(VersionResource, StringTableOfThatTranslationNamesTheDll) {
  // Eight hexadecimal digits and the null; 04B0 is 1200, so language 0x0411 gives "041104B0".
  wchar_t table[9];
  swprintf(table, 9, L"%04X04B0", GetParam().language);
  EXPECT_EQ(Text(table, L"ProductName"), Wide(PELMORA_PRODUCT_NAME));
  EXPECT_EQ(Text(table, L"FileDescription"), Wide(GetParam().description));
  EXPECT_EQ(Text(table, L"FileVersion"), Wide(PELMORA_VERSION_TEXT));
  EXPECT_EQ(Text(table, L"ProductVersion"), Wide(PELMORA_VERSION_TEXT));
  EXPECT_EQ(Text(table, L"LegalCopyright"), L"Copyright (C) 2026 The Pelmora Authors");
  EXPECT_EQ(Text(table, L"OriginalFilename"), GetParam().dll);
  // No table under the other edition's language: Explorer shows this one.
  const wchar_t* other = GetParam().language == 0x0409 ? L"041104B0" : L"040904B0";
  EXPECT_EQ(Text(other, L"ProductName"), L"");
}

// Test names must be unique within the suite, and every language but 0x0409 is named Japanese
// here, so a third row needs its own name.
INSTANTIATE_TEST_SUITE_P(Editions, VersionResource, ::testing::ValuesIn(kVersionCases),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                           return info.param.language == 0x0409 ? "English" : "Japanese";
                         });

}  // namespace
