// Benchmarks of the spiral generator: GenerateDuredu for every family and edition at a million
// and at a thousand samples, beside the generator as it was before it worked in blocks, and
// beside two floors of the same samples: the limit, the formulas' mathematics alone over
// precomputed angles (the family's radius, inline, and one sincos a sample, results summed into
// a sink), and the old floor (each sample's SampleAngle and CurveRadius with the family chosen at
// each sample, then cos and sin). Counting wrappers of malloc and free give the memory the
// generation allocates at its peak. Every benchmark runs kRepetitions repetitions, interleaved in
// random order with all the others' within one run, and the table at the end gives their medians
// and ratios.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "duredu/curve_formulas.h"
#include "duredu/duredu.h"

namespace {

// The families' names as the code spells them, in list order: the rows of the table.
#define PELMORA_CURVE_TYPE_NAME(name) #name,
constexpr const char* kCurveTypeNames[] = {PELMORA_CURVE_FAMILIES(PELMORA_CURVE_TYPE_NAME)};
#undef PELMORA_CURVE_TYPE_NAME

// Allocation counting: every block carries its size in a header in front of it. The link
// (-Wl,--wrap=malloc,--wrap=free) sends the calls of this program and of the generator's library
// to the wrappers below, and theirs to the C library's; nothing else in the process reaches them,
// so no block from elsewhere is ever freed here.
constexpr size_t kHeader = alignof(std::max_align_t);
size_t allocatedBytes = 0;
size_t peakBytes = 0;

}  // namespace

extern "C" void* __real_malloc(size_t size);  // NOLINT(clang-diagnostic-reserved-identifier)
extern "C" void __real_free(void* pointer);   // NOLINT(clang-diagnostic-reserved-identifier)

extern "C" void* __wrap_malloc(size_t size) {  // NOLINT(clang-diagnostic-reserved-identifier)
  void* block = __real_malloc(size + kHeader);
  if (block == nullptr) return nullptr;
  *static_cast<size_t*>(block) = size;
  allocatedBytes += size;
  if (allocatedBytes > peakBytes) peakBytes = allocatedBytes;
  return static_cast<char*>(block) + kHeader;
}

extern "C" void __wrap_free(void* pointer) {  // NOLINT(clang-diagnostic-reserved-identifier)
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  allocatedBytes -= *static_cast<size_t*>(block);
  __real_free(block);
}

namespace {

// The two sizes: 1000 turns of 1000 divisions, and one turn of 1000 divisions. Each repetition
// runs a fixed number of iterations, about 0.1 s of work at either size.
struct Size {
  const char* name;
  int32_t turns, divisions;
  int64_t iterations;
};
constexpr Size kSizes[] = {{"1e6", 1000, 1000, 3}, {"1e3", 1, 1000, 3000}};
constexpr int kRepetitions = 15;

const char* EditionName(Edition edition) {
  return edition == Edition::English ? "English" : "Japanese";
}

// The dialog's default coefficients, with rise 1 so that y is computed too; Logarithmic with
// a = 1.01, since 1.5 raised to a thousand turns' angle is beyond the float range.
DureduParams BenchParams(int32_t family, const Size& size) {
  DureduParams params = {};
  params.curveType = family;
  params.a = family == CurveType::Logarithmic ? 1.01f : 1.5f;
  params.b = 1.2f;
  params.c = 1.2f;
  params.rise = 1.0f;
  params.turns = size.turns;
  params.divisions = size.divisions;
  return params;
}

int64_t SamplesOf(const Size& size) { return int64_t{size.turns} * size.divisions; }

// The polyline's payload: n + 1 points of three floats and n segments of two indices.
double PayloadBytes(const Size& size) {
  return (SamplesOf(size) + 1) * 12.0 + SamplesOf(size) * 8.0;
}

void Generate(benchmark::State& state, int32_t family, Edition edition, Size size) {
  const DureduParams params = BenchParams(family, size);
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
  state.counters["peak_over_payload"] = static_cast<double>(generationPeak) / PayloadBytes(size);
}

// The generator as it was before it worked in blocks, kept here as the figure to compare with:
// the polyline sized once, each sample's point by the per-sample functions (SampleAngle and
// CurveRadius with the family chosen at each sample, cos and sin, the rounding) stored after its
// finiteness check; then the segments.
int GenerateSampleBySample(const DureduParams& params, Edition edition, DureduPolyline* polyline) {
  const int64_t count = int64_t{params.turns} * params.divisions + 1;
  if (!SizeDureduPolyline(polyline, static_cast<size_t>(count), static_cast<size_t>(count - 1))) {
    return 0;
  }
  for (int32_t k = 0; k < count; ++k) {
    const DureduPoint point = PerSamplePoint(params, edition, k);
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return 0;
    polyline->points[k] = point;
  }
  for (int32_t k = 0; k + 1 < count; ++k) polyline->segments[k] = {k, k + 1};
  return 1;
}

void GenerateBefore(benchmark::State& state, int32_t family, Edition edition, Size size) {
  const DureduParams params = BenchParams(family, size);
  while (state.KeepRunning()) {
    DureduPolyline polyline;
    if (GenerateSampleBySample(params, edition, &polyline) != 1) {
      state.SkipWithError("the generator refused the set");
      break;
    }
    benchmark::DoNotOptimize(polyline.points);
    FreeDureduPolyline(&polyline);
  }
}

// GenerateDuredu as a create command meets it: into pages the process has not touched yet, as
// every block is handed back to the system between the runs.
void GenerateIntoFreshPages(benchmark::State& state, int32_t family, Edition edition, Size size) {
  const DureduParams params = BenchParams(family, size);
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

// The limit: over angles computed beforehand, the radius of family kType of kEdition expanded
// inline and one sincos a sample, summed into a sink.
template <int32_t kType, Edition kEdition>
void Limit(benchmark::State& state, Size size) {
  const DureduParams params = BenchParams(kType, size);
  std::vector<float> angles(static_cast<size_t>(SamplesOf(size) + 1));
  for (size_t k = 0; k < angles.size(); ++k) {
    angles[k] = SampleAngle(static_cast<int32_t>(k), params.divisions);
  }
  while (state.KeepRunning()) {
    double sink = 0.0;
    for (const float theta : angles) {
      const double cosine = std::cos(static_cast<double>(theta));
      const double sine = std::sin(static_cast<double>(theta));
      const float r = CurveRadius(kType, theta, params.a, params.b, params.c, kEdition);
      sink += r + cosine + sine;
    }
    benchmark::DoNotOptimize(sink);
  }
}

// The old floor, in two orders of the same calls: the C library's sine and cosine save and
// restore the rounding mode, which waits for the arithmetic in flight, so the time of the same
// work depends on what comes before them; the floor is the faster order.
template <bool kTrigonometryFirst>
void OldFloor(benchmark::State& state, int32_t family, Edition edition, Size size) {
  const DureduParams params = BenchParams(family, size);
  while (state.KeepRunning()) {
    double sink = 0.0;
    for (int32_t k = 0; k <= SamplesOf(size); ++k) {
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

using LimitBenchmark = void (*)(benchmark::State&, Size);

template <Edition kEdition, int32_t... kTypes>
LimitBenchmark LimitOf(int32_t type, std::integer_sequence<int32_t, kTypes...>) {
  static constexpr LimitBenchmark kLimits[] = {&Limit<kTypes, kEdition>...};
  return kLimits[type];
}

// The console report, and at the end the table of medians: for each family and edition at a
// million samples the limit, the old floor, the generator before and now, and the ratios to the
// limit; at a thousand samples the generator before and now.
struct RatioReporter : benchmark::ConsoleReporter {
  std::map<std::string, double> median;  // by benchmark name
  std::map<std::string, double> peakOverPayload;

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      median[name] = run.GetAdjustedRealTime();
      const auto peak = run.counters.find("peak_over_payload");
      if (peak != run.counters.end()) peakOverPayload[name] = peak->second.value;
    }
  }

  double Median(const std::string& name) const {
    const auto found = median.find(name);
    return found == median.end() ? NAN : found->second;
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nMedians of %d interleaved repetitions, ms at 1e6 samples, us at 1e3\n",
                kRepetitions);
    std::printf("%-9s %-12s %8s %8s %8s %8s %7s %7s %7s | %8s %8s %7s %9s\n", "edition", "family",
                "limit", "oldfloor", "before", "now", "now/lim", "bef/lim", "now/old", "before",
                "now", "now/bef", "peak/load");
    for (const Edition edition : {Edition::Japanese, Edition::English}) {
      for (const char* family : kCurveTypeNames) {
        const std::string row = std::string("/") + EditionName(edition) + "/" + family;
        const double limit = Median("Limit" + row + "/1e6");
        const double oldFloor = std::fmin(Median("OldFloorRadiusFirst" + row + "/1e6"),
                                          Median("OldFloorTrigonometryFirst" + row + "/1e6"));
        const double before = Median("GenerateBefore" + row + "/1e6");
        const double now = Median("Generate" + row + "/1e6");
        const double beforeSmall = Median("GenerateBefore" + row + "/1e3");
        const double nowSmall = Median("Generate" + row + "/1e3");
        std::printf(
            "%-9s %-12s %8.2f %8.2f %8.2f %8.2f %7.3f %7.3f %7.3f | %8.2f %8.2f %7.3f %9.4f\n",
            EditionName(edition), family, limit, oldFloor, before, now, now / limit, before / limit,
            now / oldFloor, beforeSmall, nowSmall, nowSmall / beforeSmall,
            peakOverPayload["Generate" + row + "/1e6"]);
      }
    }
    for (const Edition edition : {Edition::Japanese, Edition::English}) {
      const std::string row = std::string("/") + EditionName(edition) + "/Archimedean/1e6";
      const double fresh = Median("GenerateIntoFreshPages" + row);
      std::printf(
          "%-9s Archimedean into fresh pages %8.2f ms, %.2f ms more than into reused ones\n",
          EditionName(edition), fresh, fresh - Median("Generate" + row));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto add = [](const std::string& name, auto&& function, const Size& size) {
    benchmark::RegisterBenchmark((name + "/" + size.name).c_str(), function)
        ->Unit(size.iterations > 100 ? benchmark::kMicrosecond : benchmark::kMillisecond)
        ->Iterations(size.iterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
  };
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    for (int32_t family = 0; family < kCurveTypeCount; ++family) {
      const std::string row =
          std::string("/") + EditionName(edition) + "/" + kCurveTypeNames[family];
      const auto limit = edition == Edition::English
                             ? LimitOf<Edition::English>(
                                   family, std::make_integer_sequence<int32_t, kCurveTypeCount>())
                             : LimitOf<Edition::Japanese>(
                                   family, std::make_integer_sequence<int32_t, kCurveTypeCount>());
      for (const Size& size : kSizes) {
        const auto bind = [&](auto function) {
          return [=](benchmark::State& state) { function(state, family, edition, size); };
        };
        add("Generate" + row, bind(Generate), size);
        add("GenerateBefore" + row, bind(GenerateBefore), size);
        if (SamplesOf(size) != kMaxSamples) continue;
        add(
            "Limit" + row, [=](benchmark::State& state) { limit(state, size); }, size);
        add("OldFloorRadiusFirst" + row, bind(OldFloor<false>), size);
        add("OldFloorTrigonometryFirst" + row, bind(OldFloor<true>), size);
        if (family == CurveType::Archimedean)
          add("GenerateIntoFreshPages" + row, bind(GenerateIntoFreshPages), size);
      }
    }
  }
  // Every repetition of every benchmark in one random order, so that a slow spell of the shared
  // machine spreads over all of them rather than falling on one row.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaving.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
