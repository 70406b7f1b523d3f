// What the built plug-in DLLs offer and need, read from their files' export and import tables:
// exactly the seven plain export names and nothing else, and imports of system DLLs only; that
// each DLL carries its own edition's texts and not the other's; and that its header says what the
// release notes promise: it runs on Windows NT 4.0 (32-bit) or XP x64 (64-bit), with DEP and ASLR.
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
// What the header must say of the architecture: the operating system's and the subsystem's
// version as major.minor, and the DLL characteristics' flags it must have (more may be set).
uint16_t expectedOsVersion[2] = {};
uint16_t expectedSubsystemVersion[2] = {};
uint16_t expectedDllFlags = 0;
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

// The ordinals of the address table's slots that export something, in slot order; a linker may
// leave slots empty, below the first export or between two.
std::vector<uint32_t> FilledOrdinals(const PeTables& tables) {
  std::vector<uint32_t> ordinals;
  for (size_t slot = 0; slot < tables.exportAddresses.size(); ++slot) {
    if (tables.exportAddresses[slot] != 0) {
      ordinals.push_back(tables.exportOrdinalBase + static_cast<uint32_t>(slot));
    }
  }
  return ordinals;
}

// The ordinals the names export, in slot order.
std::vector<uint32_t> NamedOrdinals(const PeTables& tables) {
  std::vector<uint32_t> ordinals;
  for (const uint16_t slot : tables.exportNameSlots) {
    ordinals.push_back(tables.exportOrdinalBase + slot);
  }
  std::sort(ordinals.begin(), ordinals.end());
  return ordinals;
}

TEST(ModuleTables, TheReaderReadsAModuleWithManyExports) {
  const PeTables tables = TablesOf(hostModulePath);
  EXPECT_EQ(FilledOrdinals(tables).size(), 169u);
  EXPECT_EQ(NamedOrdinals(tables), FilledOrdinals(tables));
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
    EXPECT_EQ(tables.exportNames, seven) << path;
    // No export by ordinal alone either: the seven names export every filled slot, each its own.
    EXPECT_EQ(FilledOrdinals(tables).size(), 7u) << path;
    EXPECT_EQ(NamedOrdinals(tables), FilledOrdinals(tables)) << path;
  }
}

TEST(ModuleTables, EachPlugInSaysTheWindowsVersionsTheNotesPromise) {
  ASSERT_FALSE(plugInPaths.empty());
  for (const std::string& path : plugInPaths) {
    const PeTables tables = TablesOf(path);
    EXPECT_EQ(tables.majorOsVersion, expectedOsVersion[0]) << path << ": operating system";
    EXPECT_EQ(tables.minorOsVersion, expectedOsVersion[1]) << path << ": operating system";
    EXPECT_EQ(tables.majorSubsystemVersion, expectedSubsystemVersion[0]) << path << ": subsystem";
    EXPECT_EQ(tables.minorSubsystemVersion, expectedSubsystemVersion[1]) << path << ": subsystem";
  }
}

TEST(ModuleTables, EachPlugInAllowsDepAndAslr) {
  ASSERT_FALSE(plugInPaths.empty());
  const struct {
    uint16_t flag;
    const char* name;
  } flags[] = {{kDllNxCompat, "NX_COMPAT (DEP)"},
               {kDllDynamicBase, "DYNAMIC_BASE (ASLR)"},
               {kDllHighEntropyVa, "HIGH_ENTROPY_VA (64-bit ASLR)"}};
  for (const std::string& path : plugInPaths) {
    const PeTables tables = TablesOf(path);
    for (const auto& flag : flags) {
      if (expectedDllFlags & flag.flag) {
        EXPECT_TRUE(tables.dllCharacteristics & flag.flag) << path << " lacks " << flag.name;
      }
    }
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
  // NT 4.0 on 32-bit; on 64-bit the system 4.0 and the subsystem 5.2, XP x64's, as GNU ld writes.
  if (arch == "win32") {
    expectedMachine = 0x14C;
    expectedMagic = 0x10B;
    expectedSubsystemVersion[0] = 4;
    expectedDllFlags = kDllNxCompat | kDllDynamicBase;
  } else if (arch == "x64") {
    expectedMachine = 0x8664;
    expectedMagic = 0x20B;
    expectedSubsystemVersion[0] = 5;
    expectedSubsystemVersion[1] = 2;
    expectedDllFlags = kDllNxCompat | kDllDynamicBase | kDllHighEntropyVa;
  }
  expectedOsVersion[0] = 4;
  if (argc < 4 || expectedMachine == 0) {
    std::fprintf(stderr, "usage: %s win32|x64 HOST_MODULE PLUGIN.dll...\n", argv[0]);
    return 2;
  }
  hostModulePath = argv[2];
  plugInPaths.assign(argv + 3, argv + argc);
  return RUN_ALL_TESTS();
}
