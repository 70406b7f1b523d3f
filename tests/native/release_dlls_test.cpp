// What the release's DLLs are made of, read from their files and the link maps beside them: each
// at most 192 KiB, no member of the C++ runtime's libraries linked in (libstdc++, libsupc++, the
// exception unwinder libgcc_eh, winpthread, which only the runtime needs), and every time stamp
// in the DLL and its debug file the build's time, so that a rebuild gives the same bytes.
// release_dlls_test SOURCE_DATE_EPOCH PLUGIN.dll...: the map of X.dll is X.map, its debug file
// X.dll.debug.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/native/pe_tables.h"

namespace {

uint32_t sourceDateEpoch = 0;
std::vector<std::string> plugInPaths;

constexpr size_t kMostBytes = 192 * 1024;

std::string MapOf(const std::string& dll) { return dll.substr(0, dll.size() - 4) + ".map"; }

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

TEST(ReleaseDlls, TheLinkMapsHoldNoPartOfTheCppRuntime) {
  ASSERT_FALSE(plugInPaths.empty());
  // A member is named as ARCHIVE(MEMBER) wherever the map lists it; the archives themselves
  // stand in the map's LOAD lines whether or not anything is taken from them.
  const char* const runtime[] = {"libstdc++.a(", "libsupc++.a(", "libgcc_eh.a(", "libwinpthread.a(",
                                 "libpthread.a("};
  // What every plug-in's map must show, so that the check reads a real map of the plug-in.
  const char* const expected[] = {"Archive member included", "exports.cpp.obj", "libkernel32.a(",
                                  "libmsvcrt.a("};
  for (const std::string& dll : plugInPaths) {
    const std::vector<uint8_t> bytes = ReadWholeFile(MapOf(dll));
    ASSERT_FALSE(bytes.empty()) << MapOf(dll);
    const std::string map(bytes.begin(), bytes.end());
    for (const char* name : expected) {
      EXPECT_NE(map.find(name), std::string::npos) << MapOf(dll) << " lacks " << name;
    }
    for (const char* name : runtime) {
      const size_t at = map.find(name);
      if (at == std::string::npos) continue;
      const size_t begin = map.rfind('\n', at) + 1;
      ADD_FAILURE() << dll << " links a member of the C++ runtime: "
                    << map.substr(begin, map.find('\n', at) - begin);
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
    EXPECT_EQ(tables.exportTimeDateStamp, sourceDateEpoch) << path;
    EXPECT_EQ(FileHeaderTimeOf(ReadWholeFile(path + ".debug")), sourceDateEpoch)
        << path << ".debug";
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DATE_EPOCH PLUGIN.dll...\n", argv[0]);
    return 2;
  }
  sourceDateEpoch = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  plugInPaths.assign(argv + 2, argv + argc);
  return RUN_ALL_TESTS();
}
