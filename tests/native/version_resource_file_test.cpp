// The resources of the built plug-in DLL files, read by the project's own PE reader on the build
// machine, of either architecture: the version resource with the project's version, the edition's
// language and code page 1200 and its texts, beside dialog template 101 and bitmap 1030 under the
// Japanese language, and no other resource.
//   version_resource_file_test PelmoraEnglish.dll|PelmoraJapanese.dll...
// The edition of each file is read from its name.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editions/release_texts.h"
#include "pelmora_version.h"
#include "tests/native/pe_tables.h"

namespace {

std::vector<std::string> dllPaths;

constexpr int32_t kBitmapType = 2, kDialogType = 5, kVersionType = 16;
constexpr uint16_t kJapaneseLanguage = 0x0411, kEnglishLanguage = 0x0409;

// One node of the version resource's tree: its value's bytes (text values as UTF-8).
struct VersionNode {
  bool text = false;
  std::vector<uint8_t> value;
};

uint32_t U16(const std::vector<uint8_t>& bytes, size_t at) {
  return at + 2 <= bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0;
}

std::string Utf8Of(const std::vector<uint8_t>& bytes, size_t at, size_t units) {
  std::string text;
  for (size_t i = 0; i < units; ++i) {
    uint32_t code = U16(bytes, at + 2 * i);
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < units) {
      code = 0x10000 + ((code - 0xD800) << 10) + (U16(bytes, at + 2 * ++i) - 0xDC00);
    }
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | code >> 12);
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | code >> 18);
      text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

size_t Aligned(size_t at) { return (at + 3) & ~size_t{3}; }

// Reads the node at `at` and its children into `nodes` under their key paths ("a/b/c"): each
// node is its length, its value's length (in bytes, or in UTF-16 units for text), its type
// (1 text), its null-terminated UTF-16 key, then the value and the children, 32-bit aligned.
// Returns false when a length runs past its parent.
bool ReadVersionNode(const std::vector<uint8_t>& bytes, size_t at, size_t end,
                     const std::string& parent, std::map<std::string, VersionNode>* nodes) {
  const size_t length = U16(bytes, at), valueLength = U16(bytes, at + 2);
  if (length < 6 || at + length > end) return false;
  const size_t nodeEnd = at + length;
  VersionNode node;
  node.text = U16(bytes, at + 4) == 1;
  size_t keyUnits = 0;
  while (at + 6 + 2 * keyUnits < nodeEnd && U16(bytes, at + 6 + 2 * keyUnits) != 0) ++keyUnits;
  const std::string key = Utf8Of(bytes, at + 6, keyUnits);
  const std::string path = parent.empty() ? key : parent + "/" + key;
  size_t cursor = Aligned(at + 6 + 2 * (keyUnits + 1));
  const size_t valueBytes = node.text ? 2 * valueLength : valueLength;
  if (cursor + valueBytes > nodeEnd) return false;
  if (node.text) {
    // The text's length counts its terminating null.
    const std::string text = Utf8Of(bytes, cursor, valueLength > 0 ? valueLength - 1 : 0);
    node.value.assign(text.begin(), text.end());
  } else {
    node.value.assign(bytes.begin() + cursor, bytes.begin() + cursor + valueBytes);
  }
  (*nodes)[path] = node;
  for (cursor = Aligned(cursor + valueBytes); cursor < nodeEnd; cursor = Aligned(cursor)) {
    const size_t childLength = U16(bytes, cursor);
    if (!ReadVersionNode(bytes, cursor, nodeEnd, path, nodes)) return false;
    cursor += childLength;
  }
  return true;
}

std::string TextOf(const std::map<std::string, VersionNode>& nodes, const std::string& path) {
  const auto found = nodes.find(path);
  if (found == nodes.end() || !found->second.text) return "(no text " + path + ")";
  return std::string(found->second.value.begin(), found->second.value.end());
}

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

TEST(VersionResourceFile, EachDllCarriesItsVersionBesideTheDialogAndTheStripOnly) {
  ASSERT_FALSE(dllPaths.empty());
  for (const std::string& path : dllPaths) {
    SCOPED_TRACE(path);
    const bool japanese = path.find("Japanese") != std::string::npos;
    const uint16_t language = japanese ? kJapaneseLanguage : kEnglishLanguage;
    PeTables tables;
    ASSERT_EQ(ReadPeTables(ReadWholeFile(path), &tables), 1);
    EXPECT_TRUE(tables.machine == 0x14C || tables.machine == 0x8664) << tables.machine;
    ASSERT_EQ(tables.resources.size(), 3u);
    EXPECT_EQ(tables.resources[0].type, kBitmapType);
    EXPECT_EQ(tables.resources[0].name, 1030);
    EXPECT_EQ(tables.resources[0].language, kJapaneseLanguage);
    EXPECT_EQ(tables.resources[1].type, kDialogType);
    EXPECT_EQ(tables.resources[1].name, 101);
    EXPECT_EQ(tables.resources[1].language, kJapaneseLanguage);
    const PeResource& version = tables.resources[2];
    EXPECT_EQ(version.type, kVersionType);
    EXPECT_EQ(version.name, 1);
    EXPECT_EQ(version.language, language);

    std::map<std::string, VersionNode> nodes;
    ASSERT_TRUE(ReadVersionNode(version.data, 0, version.data.size(), "", &nodes));
    ASSERT_EQ(nodes.count("VS_VERSION_INFO"), 1u);
    const std::vector<uint8_t>& fixed = nodes["VS_VERSION_INFO"].value;
    ASSERT_EQ(fixed.size(), 52u);
    EXPECT_EQ(U32(fixed, 0), 0xFEEF04BDu);
    const uint32_t high = PELMORA_VERSION_MAJOR << 16 | PELMORA_VERSION_MINOR;
    const uint32_t low = PELMORA_VERSION_PATCH << 16;
    EXPECT_EQ(U32(fixed, 8), high);  // file version
    EXPECT_EQ(U32(fixed, 12), low);
    EXPECT_EQ(U32(fixed, 16), high);  // product version
    EXPECT_EQ(U32(fixed, 20), low);

    const std::vector<uint8_t>& translation =
        nodes["VS_VERSION_INFO/VarFileInfo/Translation"].value;
    ASSERT_EQ(translation.size(), 4u);
    EXPECT_EQ(U16(translation, 0), language);
    EXPECT_EQ(U16(translation, 2), 1200u);

    const std::string table =
        std::string("VS_VERSION_INFO/StringFileInfo/") + (japanese ? "041104B0" : "040904B0") + "/";
    EXPECT_EQ(TextOf(nodes, table + "ProductName"), "Pelmora");
    EXPECT_EQ(TextOf(nodes, table + "FileDescription"),
              japanese ? PELMORA_JAPANESE_FILE_DESCRIPTION : PELMORA_ENGLISH_FILE_DESCRIPTION);
    EXPECT_EQ(TextOf(nodes, table + "FileVersion"), PELMORA_VERSION_TEXT);
    EXPECT_EQ(TextOf(nodes, table + "ProductVersion"), PELMORA_VERSION_TEXT);
    EXPECT_EQ(TextOf(nodes, table + "LegalCopyright"), PELMORA_AUTHORSHIP);
    EXPECT_EQ(TextOf(nodes, table + "OriginalFilename"),
              japanese ? "PelmoraJapanese.dll" : "PelmoraEnglish.dll");
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PLUGIN.dll...\n", argv[0]);
    return 2;
  }
  dllPaths.assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
