// Benchmarks of the spiral generator: GenerateDuredu for every family and edition at a million
// samples, beside a floor that does only the work no generator can avoid for the same samples
// (each sample's angle, the family's radius with its math calls, cos and sin, summed into a
// sink), and the memory the generation allocates at its peak, counted by wrappers of malloc and
// free that the link puts in place of the C library's for this program and the generator. At the
// end a table gives the time ratio to the floor and the bytes per sample.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "duredu/duredu.h"

namespace {

// Allocation counting: every block carries its size in a header in front of it. The link
// (-Wl,--wrap=malloc,--wrap=free) sends the calls of this program and of the generator's library
// to the wrappers below, and theirs to the C library's; nothing else in the process reaches them,
// so no block from elsewhere is ever freed here.
constexpr size_t kHeader = alignof(std::max_align_t);
size_t allocatedBytes = 0;
size_t peakBytes = 0;

}  // namespace

extern "C" void* __real_malloc(size_t size);  // NOLINT(bugprone-reserved-identifier)
extern "C" void __real_free(void* pointer);   // NOLINT(bugprone-reserved-identifier)

extern "C" void* __wrap_malloc(size_t size) {  // NOLINT(bugprone-reserved-identifier)
  void* block = __real_malloc(size + kHeader);
  if (block == nullptr) return nullptr;
  *static_cast<size_t*>(block) = size;
  allocatedBytes += size;
  if (allocatedBytes > peakBytes) peakBytes = allocatedBytes;
  return static_cast<char*>(block) + kHeader;
}

extern "C" void __wrap_free(void* pointer) {  // NOLINT(bugprone-reserved-identifier)
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  allocatedBytes -= *static_cast<size_t*>(block);
  __real_free(block);
}

namespace {

constexpr int32_t kTurns = 1000;
constexpr int32_t kDivisions = 1000;
constexpr int64_t kSamples = int64_t{kTurns} * kDivisions;
// The polyline's payload: n + 1 points of three floats and n segments of two indices.
constexpr double kPayloadBytes = (kSamples + 1) * 12.0 + kSamples * 8.0;

const char* const kFamilyNames[kCurveTypeCount] = {
    "Archimedean", "Parabolic", "Hyperbolic", "Lituus",   "Logarithmic", "Special1", "Special2",
    "Special3",    "Special4",  "Special5",   "Special6", "Special7",    "Special8"};

// The dialog's default coefficients, with rise 1 so that y is computed too; Logarithmic with
// a = 1.01, since 1.5 raised to a thousand turns' angle is beyond the float range.
DureduParams BenchParams(int32_t family) {
  DureduParams params = {};
  params.curveType = family;
  params.a = family == CurveType::Logarithmic ? 1.01f : 1.5f;
  params.b = 1.2f;
  params.c = 1.2f;
  params.rise = 1.0f;
  params.turns = kTurns;
  params.divisions = kDivisions;
  return params;
}

void Generate(benchmark::State& state, int32_t family, Edition edition) {
  const DureduParams params = BenchParams(family);
  size_t generationPeak = 0;
  while (state.KeepRunning()) {
    DureduPolyline polyline;
    const size_t before = allocatedBytes;
    peakBytes = before;
    if (GenerateDuredu(params, edition, &polyline) != 1) {
      state.SkipWithError("the generator refused the set");
      break;
    }
    generationPeak = peakBytes - before;
    benchmark::DoNotOptimize(polyline.points);
    FreeDureduPolyline(&polyline);
  }
  state.counters["peak_bytes"] = static_cast<double>(generationPeak);
  state.counters["bytes_per_sample"] = static_cast<double>(generationPeak) / kSamples;
  state.counters["peak_over_payload"] = static_cast<double>(generationPeak) / kPayloadBytes;
}

// GenerateDuredu as a create command meets it: into pages the process has not touched yet, as
// every block is handed back to the system between the runs.
void GenerateIntoFreshPages(benchmark::State& state, int32_t family, Edition edition) {
  const DureduParams params = BenchParams(family);
  while (state.KeepRunning()) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    DureduPolyline polyline;
    if (GenerateDuredu(params, edition, &polyline) != 1) {
      state.SkipWithError("the generator refused the set");
      break;
    }
    benchmark::DoNotOptimize(polyline.points);
    FreeDureduPolyline(&polyline);
  }
}

// The floor, in two orders of the same calls: the C library's sine and cosine save and restore
// the rounding mode, which waits for the arithmetic in flight, so the time of the same work
// depends on what comes before them; the floor is the faster order.
template <bool kTrigonometryFirst>
void Floor(benchmark::State& state, int32_t family, Edition edition) {
  const DureduParams params = BenchParams(family);
  while (state.KeepRunning()) {
    double sink = 0.0;
    for (int32_t k = 0; k <= kSamples; ++k) {
      const float theta = SampleAngle(k, params.divisions);
      double r = 0.0;
      if (!kTrigonometryFirst)
        r = CurveRadius(family, theta, params.a, params.b, params.c, edition);
      const double cosine = std::cos(static_cast<double>(theta));
      const double sine = std::sin(static_cast<double>(theta));
      if (kTrigonometryFirst) r = CurveRadius(family, theta, params.a, params.b, params.c, edition);
      sink += r + cosine + sine;
    }
    benchmark::DoNotOptimize(sink);
  }
}

// The console report, and at the end the generator's time over the floor's for every family and
// edition, each the least of its repetitions (the run least disturbed by the rest of the
// machine), with the bytes the generator allocated per sample.
struct RatioReporter : benchmark::ConsoleReporter {
  std::map<std::string, double> fastest;  // by benchmark name
  std::map<std::string, double> bytesPerSample;

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min") continue;
      const std::string name = run.run_name.function_name;
      fastest[name] = run.GetAdjustedRealTime();
      const auto bytes = run.counters.find("bytes_per_sample");
      if (bytes != run.counters.end()) bytesPerSample[name] = bytes->second.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-10s %-12s %10s %10s %7s %14s %10s\n", "edition", "family", "generate", "floor",
                "ratio", "bytes/sample", "peak/load");
    for (const char* edition : {"Japanese", "English"}) {
      for (const char* family : kFamilyNames) {
        const std::string suffix = std::string("/") + edition + "/" + family;
        const auto generate = fastest.find("Generate" + suffix);
        const auto radiusFirst = fastest.find("FloorRadiusFirst" + suffix);
        const auto trigonometryFirst = fastest.find("FloorTrigonometryFirst" + suffix);
        if (generate == fastest.end() || radiusFirst == fastest.end() ||
            trigonometryFirst == fastest.end()) {
          continue;
        }
        const double floor = std::min(radiusFirst->second, trigonometryFirst->second);
        const double bytes = bytesPerSample["Generate" + suffix];
        std::printf("%-10s %-12s %8.2fms %8.2fms %6.3fx %14.3f %9.4fx\n", edition, family,
                    generate->second, floor, generate->second / floor, bytes,
                    bytes * kSamples / kPayloadBytes);
      }
    }
    for (const char* edition : {"Japanese", "English"}) {
      const std::string suffix = std::string("/") + edition + "/Archimedean";
      const auto fresh = fastest.find("GenerateIntoFreshPages" + suffix);
      const auto generate = fastest.find("Generate" + suffix);
      if (fresh == fastest.end() || generate == fastest.end()) continue;
      std::printf("%-10s Archimedean into fresh pages %8.2fms, %.2fms more than into reused ones\n",
                  edition, fresh->second, fresh->second - generate->second);
    }
  }
};

double Least(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

constexpr int kRepetitions = 5;

}  // namespace

int main(int argc, char** argv) {
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    const std::string editionName = edition == Edition::English ? "English" : "Japanese";
    for (int32_t family = 0; family < kCurveTypeCount; ++family) {
      const std::string suffix = "/" + editionName + "/" + kFamilyNames[family];
      benchmark::RegisterBenchmark(("Generate" + suffix).c_str(), Generate, family, edition)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(kRepetitions)
          ->ComputeStatistics("min", Least)
          ->ReportAggregatesOnly(true);
      benchmark::RegisterBenchmark(("FloorRadiusFirst" + suffix).c_str(), Floor<false>, family,
                                   edition)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(kRepetitions)
          ->ComputeStatistics("min", Least)
          ->ReportAggregatesOnly(true);
      benchmark::RegisterBenchmark(("FloorTrigonometryFirst" + suffix).c_str(), Floor<true>, family,
                                   edition)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(kRepetitions)
          ->ComputeStatistics("min", Least)
          ->ReportAggregatesOnly(true);
    }
  }
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    const std::string editionName = edition == Edition::English ? "English" : "Japanese";
    benchmark::RegisterBenchmark(("GenerateIntoFreshPages/" + editionName + "/Archimedean").c_str(),
                                 GenerateIntoFreshPages, CurveType::Archimedean, edition)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("min", Least)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
