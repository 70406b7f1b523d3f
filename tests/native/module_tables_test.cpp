// What the built plug-in DLLs offer and need, read from their files' export and import tables:
// exactly the seven plain export names and nothing else, and imports of system DLLs only; and
// that each DLL carries its own edition's texts and not the other's.
// module_tables_test ARCH HOST_MODULE PLUGIN.dll...: ARCH is the modules' architecture, win32
// (PE32, i386) or x64 (PE32+, x86_64); HOST_MODULE is a stand-in host module lacking
// MQObj_GetFaceCount, whose many exports show that the reader reads what a module really has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "standin-host/plugin_tables.h"
#include "tests/native/pe_tables.h"

namespace {

// The machine and optional-header format every module must have.
uint16_t expectedMachine = 0;
uint16_t expectedMagic = 0;
std::string hostModulePath;
std::vector<std::string> plugInPaths;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

PeTables TablesOf(const std::string& path) {
  PeTables tables;
  const std::vector<uint8_t> file = ReadWholeFile(path);
  EXPECT_FALSE(file.empty()) << path;
  EXPECT_EQ(ReadPeTables(file, &tables), 1) << path;
  EXPECT_EQ(tables.machine, expectedMachine) << path;
  EXPECT_EQ(tables.optionalMagic, expectedMagic) << path;
  return tables;
}

TEST(ModuleTables, TheReaderReadsAModuleWithManyExports) {
  const PeTables tables = TablesOf(hostModulePath);
  EXPECT_EQ(tables.exportedFunctionCount, 169u);
  ASSERT_EQ(tables.exportNames.size(), 169u);
  EXPECT_TRUE(std::is_sorted(tables.exportNames.begin(), tables.exportNames.end()));
  const auto has = [&](const char* name) {
    return std::count(tables.exportNames.begin(), tables.exportNames.end(), name) == 1;
  };
  EXPECT_TRUE(has("Lacking_MQObj_GetFaceCount"));
  EXPECT_FALSE(has("MQObj_GetFaceCount"));
  EXPECT_TRUE(has("MQ_GetWindowHandle"));
  EXPECT_TRUE(has("MQXmlElem_NextChildElement"));
}

TEST(ModuleTables, EachPlugInExportsExactlyTheSevenNames) {
  ASSERT_FALSE(plugInPaths.empty());
  const std::vector<std::string> seven = {"MQCheckVersion", "MQCreate",        "MQEnumString",
                                          "MQGetPlugInID",  "MQGetPlugInName", "MQGetPlugInType",
                                          "MQInit"};
  for (const std::string& path : plugInPaths) {
    const PeTables tables = TablesOf(path);
    // No export by ordinal alone either: the address table has the seven entries only.
    EXPECT_EQ(tables.exportedFunctionCount, 7u) << path;
    EXPECT_EQ(tables.exportNames, seven) << path;
  }
}

TEST(ModuleTables, EachPlugInImportsSystemDllsOnly) {
  ASSERT_FALSE(plugInPaths.empty());
  const std::set<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"};
  for (const std::string& path : plugInPaths) {
    const PeTables tables = TablesOf(path);
    EXPECT_FALSE(tables.importedDlls.empty()) << path;
    for (const std::string& dll : tables.importedDlls) {
      EXPECT_EQ(system.count(Lower(dll)), 1u) << path << " imports " << dll;
    }
    EXPECT_TRUE(tables.delayImportedDlls.empty()) << path;
  }
}

// The edition a plug-in file is built for, told by its name (PelmoraEnglish.dll, ...).
Edition EditionOfFile(const std::string& path) {
  return path.find("Japanese") != std::string::npos ? Edition::Japanese : Edition::English;
}

bool FileHolds(const std::vector<uint8_t>& file, const char* text) {
  // With its terminating zero, as the table holds it; compared as bytes, as Shift-JIS has high
  // ones.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  return std::search(file.begin(), file.end(), bytes, bytes + std::strlen(text) + 1) != file.end();
}

TEST(ModuleTables, EachPlugInCarriesItsOwnEditionsTextsOnly) {
  ASSERT_FALSE(plugInPaths.empty());
  for (const std::string& path : plugInPaths) {
    const Edition edition = EditionOfFile(path);
    const EditionTable& own = EditionTableOf(edition);
    const EditionTable& other =
        EditionTableOf(edition == Edition::English ? Edition::Japanese : Edition::English);
    const std::vector<uint8_t> file = ReadWholeFile(path);
    EXPECT_TRUE(FileHolds(file, own.plugInName)) << path;
    EXPECT_FALSE(FileHolds(file, other.plugInName)) << path;
    for (int i = 0; i < kCurveTypeCount; ++i) {
      EXPECT_TRUE(FileHolds(file, own.listTexts[i])) << path << " list text " << i;
      EXPECT_FALSE(FileHolds(file, other.listTexts[i])) << path << " list text " << i;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string arch = argc > 1 ? argv[1] : "";
  if (arch == "win32") {
    expectedMachine = 0x14C;
    expectedMagic = 0x10B;
  } else if (arch == "x64") {
    expectedMachine = 0x8664;
    expectedMagic = 0x20B;
  }
  if (argc < 4 || expectedMachine == 0) {
    std::fprintf(stderr, "usage: %s win32|x64 HOST_MODULE PLUGIN.dll...\n", argv[0]);
    return 2;
  }
  hostModulePath = argv[2];
  plugInPaths.assign(argv + 3, argv + argc);
  return RUN_ALL_TESTS();
}
