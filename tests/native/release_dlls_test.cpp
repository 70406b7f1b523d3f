// What the release's DLLs are made of, read from their files: each at most 192 KiB, no part of
// the C++ runtime's libraries linked in (libstdc++, libsupc++, the exception unwinder, winpthread,
// which only the runtime needs), shown by the DLL itself whichever linker made it, and every time
// stamp in the DLL and its debug file the build's time, so that a rebuild gives the same bytes.
// release_dlls_test SOURCE_DATE_EPOCH EXPORT_STAMP PLUGIN.dll...: the debug file of X.dll is
// X.dll.debug; EXPORT_STAMP is what the tree's linker writes as the export directory's stamp,
// the build's time (GNU ld) or 0 (lld, which writes none).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/native/pe_tables.h"

namespace {

uint32_t sourceDateEpoch = 0;
uint32_t exportStamp = 0;
std::vector<std::string> plugInPaths;

constexpr size_t kMostBytes = 192 * 1024;

// The file header's time stamp of the PE file `file`; 0 when it is not one.
uint32_t FileHeaderTimeOf(const std::vector<uint8_t>& file) {
  const auto u32 = [&](size_t at) -> uint32_t {
    if (at + 4 > file.size()) return 0;
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
           static_cast<uint32_t>(file[at + 3]) << 24;
  };
  const uint32_t pe = u32(0x3C);
  return u32(pe) == 0x00004550 ? u32(pe + 8) : 0;
}

TEST(ReleaseDlls, EachIsAtMost192KiB) {
  ASSERT_FALSE(plugInPaths.empty());
  for (const std::string& path : plugInPaths) {
    const std::vector<uint8_t> file = ReadWholeFile(path);
    ASSERT_FALSE(file.empty()) << path;
    EXPECT_LE(file.size(), kMostBytes) << path;
  }
}

// The runtime linked in statically leaves no section of its own (the linker merges its input
// sections into .text, .rdata and .data), but its marks in the two places it cannot avoid: the
// Windows functions it imports and the texts it holds.
TEST(ReleaseDlls, NoneHoldsAPartOfTheCppRuntime) {
  ASSERT_FALSE(plugInPaths.empty());
  // Functions that only the runtime calls: the unwinder's raising and unwinding of exceptions,
  // winpthread's semaphores, threads and exception handler.
  const char* const runtimeImports[] = {"RaiseException", "RtlUnwindEx",
                                        "RtlUnwind",      "CreateSemaphoreA",
                                        "_beginthreadex", "AddVectoredExceptionHandler"};
  // Texts of the runtime: the C++ ABI's and libstdc++'s type names, its messages, winpthread's
  // source paths.
  const char* const runtimeTexts[] = {"__cxxabiv1",       "__gnu_cxx",
                                      "St9exception",     "basic_string",
                                      "terminate called", "pure virtual method called",
                                      "winpthreads"};
  for (const std::string& path : plugInPaths) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    PeTables tables;
    ASSERT_EQ(ReadPeTables(bytes, &tables), 1) << path;
    // What every plug-in imports, so that the check reads its real import table: the dialog.
    EXPECT_NE(std::find(tables.importedFunctions.begin(), tables.importedFunctions.end(),
                        "DialogBoxParamA"),
              tables.importedFunctions.end())
        << path;
    for (const char* name : runtimeImports) {
      EXPECT_EQ(std::find(tables.importedFunctions.begin(), tables.importedFunctions.end(), name),
                tables.importedFunctions.end())
          << path << " imports " << name << ", which only the C++ runtime calls";
    }
    const std::string file(bytes.begin(), bytes.end());
    for (const char* text : runtimeTexts) {
      EXPECT_EQ(file.find(text), std::string::npos)
          << path << " holds \"" << text << "\", a text of the C++ runtime";
    }
  }
}

TEST(ReleaseDlls, EveryTimeStampIsTheSourceDate) {
  ASSERT_FALSE(plugInPaths.empty());
  // 0 would be a build that found no time: the release always has one.
  ASSERT_NE(sourceDateEpoch, 0u);
  for (const std::string& path : plugInPaths) {
    PeTables tables;
    ASSERT_EQ(ReadPeTables(ReadWholeFile(path), &tables), 1) << path;
    EXPECT_EQ(tables.timeDateStamp, sourceDateEpoch) << path;
    EXPECT_EQ(tables.exportTimeDateStamp, exportStamp) << path << "'s export directory";
    EXPECT_EQ(FileHeaderTimeOf(ReadWholeFile(path + ".debug")), sourceDateEpoch)
        << path << ".debug";
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SOURCE_DATE_EPOCH EXPORT_STAMP PLUGIN.dll...\n", argv[0]);
    return 2;
  }
  sourceDateEpoch = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  exportStamp = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  plugInPaths.assign(argv + 3, argv + argc);
  return RUN_ALL_TESTS();
}
