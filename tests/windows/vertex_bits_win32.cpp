// The same spirals from the 32-bit and the 64-bit DLL: this program is built in both Windows
// trees; it loads one edition's DLL, runs its create command once per case of a table (every
// family with each parameter set, typed into the real dialog by the driver) and writes, per case,
// whether an object was added and the raw bits of every vertex coordinate. Given the file the
// other architecture wrote, it compares the two case by case and shows each case that differs.
// With --piece K/N it runs the parameter sets K, K + N, K + 2N, ... only (each with every family),
// so that N runs side by side make the whole table.
//
//   vertex_bits PLUGIN.dll OUT_FILE [--piece K/N] [--against OTHER_FILE]
//   vertex_bits --compare FILE OTHER_FILE
//
// The second form runs nothing: it compares two files the first wrote, as --against does, so that
// the two runs can be made at once, each in a prefix of its own.
//
// Exit status: 0 when the file was written (and matches OTHER_FILE bit for bit), 1 when a case
// differs, 2 when the host could not run the cases or a file cannot be read or written.
#include <windows.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_fields.h"
#include "duredu/duredu.h"
#include "editions/editions.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/host_program.h"
#include "tests/float_bits.h"

namespace {

// One parameter set, as the user types it into the dialog's six fields, in the order of
// kParameterFields: a, b, c, rise, turns, divisions.
struct ParameterSet {
  const char* name;
  const char* texts[kParameterFieldCount];
};

// Each set runs with every family. The first five are the dialog's initial values and the
// generator's own edge cases; then sets of other coefficients, many samples over large angles
// (where the math library's argument reduction works hardest), and sets the dialog refuses for
// some families or for all.
const ParameterSet kParameterSets[] = {
    {"initial", {"1.5", "1.2", "1.2", "0", "4", "16"}},
    {"rise", {"1.5", "1.2", "1.2", "1", "4", "16"}},
    {"one_vertex", {"1.5", "1.2", "1.2", "0", "0", "16"}},
    {"negative_divisions", {"1.5", "1.2", "1.2", "0", "4", "-16"}},
    {"negative_both", {"1.5", "1.2", "1.2", "0.5", "-1", "-4"}},
    {"other_coefficients", {"0.75", "2.5", "-0.3", "-0.5", "7", "33"}},
    {"many_samples", {"2", "3", "0.5", "0.25", "40", "125"}},
    {"large_angles", {"1.01", "0.5", "2", "0.001", "2000", "3"}},
    {"negative_b", {"1.5", "-5", "1.2", "0", "4", "16"}},
    {"zero_divisions", {"1.5", "1.2", "1.2", "0", "4", "0"}},
    {"beyond_the_bound", {"1.5", "1.2", "1.2", "0", "1001", "1000"}},
};

// A case's line: its name, 1 when an object was added (0 when the dialog refused the set or the
// command added nothing), the vertex count, then x, y and z of each vertex as 8 hexadecimal
// digits of the float's bit pattern.
std::string CaseName(int32_t family, const ParameterSet& set) {
  return "family" + std::to_string(family) + "_" + set.name;
}

constexpr size_t kSetCount = sizeof kParameterSets / sizeof kParameterSets[0];

// Runs the cases of the parameter sets `piece`, `piece` + `pieces`, ... through `plugIn` and
// writes their lines to `out`. Returns false when a dialog did not open or stopped responding.
bool RunCases(const StandinPlugIn& plugIn, size_t piece, size_t pieces, std::FILE* out) {
  for (size_t index = piece; index < kSetCount; index += pieces) {
    const ParameterSet& set = kParameterSets[index];
    for (int32_t family = 0; family < kCurveTypeCount; ++family) {
      DialogScript script;
      script.actions = {ChooseEntry(family)};
      for (int i = 0; i < kParameterFieldCount; ++i) {
        script.actions.push_back(SetText(kParameterFields[i].control, set.texts[i]));
      }
      script.actions.push_back(Click(IDOK));
      // Only the new object is kept: the document starts empty for each case.
      ResetStandinHost();
      standinLogsCalls = false;
      const DialogRun run = RunDrivenDialog(
          script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
      if (!run.found || run.stuck) {
        std::fprintf(stderr, "vertex_bits: the dialog of %s %s (the create command returned %d)\n",
                     CaseName(family, set).c_str(),
                     run.found ? "stopped responding" : "never opened",
                     static_cast<int>(run.result));
        return false;
      }
      const bool added = run.result == 1 && standinDocument.objects.size() == 1;
      std::fprintf(out, "%s %d", CaseName(family, set).c_str(), added ? 1 : 0);
      if (added) {
        const StandinObject& object = *standinDocument.objects[0];
        std::fprintf(out, " %zu", object.vertices.size());
        for (const HostPoint& point : object.vertices) {
          std::fprintf(out, " %08" PRIX32 " %08" PRIX32 " %08" PRIX32, BitsOf(point.x),
                       BitsOf(point.y), BitsOf(point.z));
        }
      } else {
        std::fprintf(out, " 0");
      }
      std::fprintf(out, "\n");
    }
  }
  return true;
}

struct CaseResult {
  int added = 0;
  std::vector<uint32_t> bits;  // x, y, z of each vertex
};

// The cases of a file written by RunCases, by name; empty when it cannot be read.
std::map<std::string, CaseResult> ReadCases(const char* path) {
  std::map<std::string, CaseResult> cases;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    size_t count = 0;
    CaseResult result;
    words >> name >> result.added >> count;
    for (size_t i = 0; i < 3 * count; ++i) {
      uint32_t value = 0;
      words >> std::hex >> value;
      result.bits.push_back(value);
    }
    if (!words.fail()) cases[name] = result;
  }
  return cases;
}

// How far apart two floats are in units in the last place, through their ordered bit patterns;
// -1 when one of them is not finite and they differ.
int64_t UlpsApart(uint32_t first, uint32_t second) {
  if (!std::isfinite(FloatOf(first)) || !std::isfinite(FloatOf(second))) return -1;
  const auto ordered = [](uint32_t bits) -> int64_t {
    return (bits & 0x80000000u) ? -static_cast<int64_t>(bits & 0x7FFFFFFFu)
                                : static_cast<int64_t>(bits);
  };
  const int64_t apart = ordered(first) - ordered(second);
  return apart < 0 ? -apart : apart;
}

// Compares this run's cases with the other architecture's, case by case; prints each case that
// differs (its differing coordinates, the largest distance in ulps and the first difference).
// Returns the number of cases that differ, missing ones included.
int CompareCases(const std::map<std::string, CaseResult>& mine,
                 const std::map<std::string, CaseResult>& other, const char* otherName) {
  int differing = 0;
  for (const auto& entry : mine) {
    const auto found = other.find(entry.first);
    if (found == other.end()) {
      std::printf("%s: missing from %s\n", entry.first.c_str(), otherName);
      ++differing;
      continue;
    }
    const CaseResult& a = entry.second;
    const CaseResult& b = found->second;
    if (a.added != b.added || a.bits.size() != b.bits.size()) {
      std::printf("%s: added %d with %zu vertices here, %d with %zu in %s\n", entry.first.c_str(),
                  a.added, a.bits.size() / 3, b.added, b.bits.size() / 3, otherName);
      ++differing;
      continue;
    }
    size_t coordinates = 0, first = 0;
    int64_t largest = 0;
    for (size_t i = 0; i < a.bits.size(); ++i) {
      if (a.bits[i] == b.bits[i]) continue;
      if (coordinates++ == 0) first = i;
      const int64_t apart = UlpsApart(a.bits[i], b.bits[i]);
      if (apart < 0 || largest < 0) {
        largest = -1;
      } else if (apart > largest) {
        largest = apart;
      }
    }
    if (coordinates == 0) continue;
    ++differing;
    std::printf("%s: %zu of %zu coordinates differ, at most %" PRId64
                " ulp (-1: not finite); first at vertex %zu %c: %.9g (%08" PRIX32
                ") here, %.9g (%08" PRIX32 ") in %s\n",
                entry.first.c_str(), coordinates, a.bits.size(), largest, first / 3,
                "xyz"[first % 3], static_cast<double>(FloatOf(a.bits[first])), a.bits[first],
                static_cast<double>(FloatOf(b.bits[first])), b.bits[first], otherName);
  }
  for (const auto& entry : other) {
    if (mine.count(entry.first) == 0) {
      std::printf("%s: only in %s\n", entry.first.c_str(), otherName);
      ++differing;
    }
  }
  return differing;
}

// Reads "K/N" into `piece` and `pieces`: true when K < N <= kSetCount.
bool ReadPiece(const char* text, size_t* piece, size_t* pieces) {
  char* end = nullptr;
  const unsigned long k = std::strtoul(text, &end, 10);
  if (end == text || *end != '/') return false;
  const char* rest = end + 1;
  const unsigned long n = std::strtoul(rest, &end, 10);
  if (end == rest || *end != '\0' || n == 0 || k >= n || n > kSetCount) return false;
  *piece = k;
  *pieces = n;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) {
    const std::map<std::string, CaseResult> mine = ReadCases(argv[2]);
    const std::map<std::string, CaseResult> other = ReadCases(argv[3]);
    if (mine.empty() || other.empty()) {
      std::fprintf(stderr, "vertex_bits: %s cannot be read\n", mine.empty() ? argv[2] : argv[3]);
      return 2;
    }
    const int differing = CompareCases(mine, other, argv[3]);
    std::printf("%d of %zu cases differ from %s\n", differing, mine.size(), argv[3]);
    return differing == 0 ? 0 : 1;
  }
  const char* againstPath = nullptr;
  size_t piece = 0, pieces = 1;
  bool usage = argc < 3 || (argc - 3) % 2 != 0;
  for (int i = 3; !usage && i < argc; i += 2) {
    if (std::strcmp(argv[i], "--against") == 0) {
      againstPath = argv[i + 1];
    } else if (std::strcmp(argv[i], "--piece") == 0) {
      usage = !ReadPiece(argv[i + 1], &piece, &pieces);
    } else {
      usage = true;
    }
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: vertex_bits PLUGIN.dll OUT_FILE [--piece K/N] [--against OTHER_FILE]\n"
                 "       vertex_bits --compare FILE OTHER_FILE\n"
                 "       (K < N <= %zu, the parameter sets)\n",
                 kSetCount);
    return 2;
  }
  StandinPlugIn plugIn;
  StandinPlugInIdentity identity;
  if (!LoadStandinPlugIn(argv[1], &plugIn)) {
    std::fprintf(stderr, "vertex_bits: %s does not load or lacks an export\n", argv[1]);
    return 2;
  }
  if (!StartStandinPlugIn(plugIn, kStandinHostVersion, &identity)) {
    std::fprintf(stderr, "vertex_bits: %s refused the host\n", argv[1]);
    return 2;
  }
  // Binary, so that both architectures' files end their lines alike.
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 2;
  }
  const bool ran = RunCases(plugIn, piece, pieces, out);
  if (std::fclose(out) != 0 || !ran) return 2;
  UnloadStandinPlugIn(&plugIn);

  const std::map<std::string, CaseResult> mine = ReadCases(argv[2]);
  const size_t expected = (kSetCount - piece + pieces - 1) / pieces * kCurveTypeCount;
  if (mine.size() != expected) {
    std::fprintf(stderr, "vertex_bits: %s holds %zu of the %zu cases\n", argv[2], mine.size(),
                 expected);
    return 2;
  }
  int added = 0;
  for (const auto& entry : mine) added += entry.second.added;
  std::printf("%s: %zu cases, %d added an object, %zu refused or added nothing\n", argv[1],
              mine.size(), added, mine.size() - static_cast<size_t>(added));
  if (!againstPath) return 0;
  const std::map<std::string, CaseResult> other = ReadCases(againstPath);
  if (other.empty()) {
    std::fprintf(stderr, "vertex_bits: %s cannot be read\n", againstPath);
    return 2;
  }
  const int differing = CompareCases(mine, other, againstPath);
  std::printf("%d of %zu cases differ from %s\n", differing, mine.size(), againstPath);
  return differing == 0 ? 0 : 1;
}
