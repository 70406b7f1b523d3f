// The create command end to end under Wine: one plug-in DLL loaded and started as the stand-in
// host does, its create command run at kMaxSamples samples while the dialog driver types the
// count and presses OK, timed whole and in its parts; beside it the host's own insertion of the
// same points, so that the plug-in's share shows. A benchmark, run by rig/scripts/bench.sh.
//
//   create_command_bench PLUGIN.dll [RUNS]
//
// Every run starts from a fresh document with call logging off. Prints the least and the median
// of RUNS runs (default 5) of each figure. Exit status 0 when every run added the expected object.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "duredu/duredu.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/host_program.h"
#include "standin-host/plugin_tables.h"
#include "tests/float_bits.h"

namespace {

// 1000 turns of 1000 divisions, typed into the dialog as a person would.
constexpr const char* kTurnsText = "1000";
constexpr const char* kDivisionsText = "1000";
constexpr int32_t kTurns = 1000;
constexpr int32_t kDivisions = 1000;
static_assert(kTurns * kDivisions == kMaxSamples, "the command runs at the most samples");

constexpr int kDefaultRuns = 5;

LONGLONG Now() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

double ticksPerMillisecond = 0;

double Milliseconds(LONGLONG from, LONGLONG to) {
  return static_cast<double>(to - from) / ticksPerMillisecond;
}

// The moments of one create command, as the dialog's thread meets them. The hook below sees the
// messages the dialog is sent before its procedure does.
struct CommandMoments {
  LONGLONG called = 0;  // MQCreate called
  LONGLONG shown = 0;   // the dialog shown
  LONGLONG ok = 0;      // OK's command reached the dialog
  LONGLONG closed = 0;  // the dialog destroyed
  LONGLONG returned = 0;
  HWND dialog = nullptr;
};

CommandMoments moments;
HHOOK momentsHook = nullptr;

bool IsTopDialog(HWND window) {
  char name[16];
  return !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD) &&
         GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32770") == 0;
}

LRESULT CALLBACK WatchMoments(int code, WPARAM wordParam, LPARAM longParam) {
  if (code == HC_ACTION) {
    const CWPSTRUCT& call = *reinterpret_cast<const CWPSTRUCT*>(longParam);
    if (call.message == WM_SHOWWINDOW && call.wParam && !moments.dialog && IsTopDialog(call.hwnd)) {
      moments.shown = Now();
      moments.dialog = call.hwnd;
    } else if (call.message == WM_COMMAND && LOWORD(call.wParam) == IDOK && !moments.ok &&
               call.hwnd == moments.dialog) {
      moments.ok = Now();
    } else if (call.message == WM_NCDESTROY && call.hwnd == moments.dialog) {
      moments.closed = Now();
    }
  }
  return CallNextHookEx(momentsHook, code, wordParam, longParam);
}

// One whole create command into a fresh document; false when it did not add one object.
bool RunCreateCommand(const StandinPlugIn& plugIn, CommandMoments* result) {
  ResetStandinHost();
  standinLogsCalls = false;
  DialogScript script;
  script.actions = {TypeText(kFieldTurns, kTurnsText), TypeText(kFieldDivisions, kDivisionsText),
                    Click(IDOK)};
  moments = CommandMoments();
  momentsHook = SetWindowsHookExA(WH_CALLWNDPROC, WatchMoments, nullptr, GetCurrentThreadId());
  const DialogRun run = RunDrivenDialog(script, [&] {
    moments.called = Now();
    const int32_t created = plugIn.create(0, &standinDocument);
    moments.returned = Now();
    return static_cast<intptr_t>(created);
  });
  UnhookWindowsHookEx(momentsHook);
  momentsHook = nullptr;
  *result = moments;
  return run.found && !run.stuck && run.result == 1 && standinDocument.objects.size() == 1 &&
         moments.shown && moments.ok && moments.closed;
}

// Whether the plug-in's object is exactly `polyline`, so that both sides handle the same points.
bool IsObjectOf(const StandinObject& object, const DureduPolyline& polyline) {
  if (object.vertices.size() != polyline.pointCount ||
      object.faces.size() != polyline.segmentCount) {
    return false;
  }
  for (size_t k = 0; k < polyline.pointCount; ++k) {
    const DureduPoint& point = polyline.points[k];
    const HostPoint& vertex = object.vertices[k];
    if (BitsOf(vertex.x) != BitsOf(point.x) || BitsOf(vertex.y) != BitsOf(point.y) ||
        BitsOf(vertex.z) != BitsOf(point.z)) {
      return false;
    }
  }
  for (size_t k = 0; k < polyline.segmentCount; ++k) {
    const std::vector<int32_t>& face = object.faces[k];
    if (face.size() != 2 || face[0] != polyline.segments[k].first ||
        face[1] != polyline.segments[k].second) {
      return false;
    }
  }
  return true;
}

// The host functions the insertion calls, found by name in this program, which exports them, as
// the plug-in finds them.
struct HostInsertion {
  MQ_CreateObjectProc createObject = nullptr;
  MQObj_AddVertexProc addVertex = nullptr;
  MQObj_AddFaceProc addFace = nullptr;
  MQDoc_AddObjectProc addObject = nullptr;
};

template <typename Proc>
bool FindHostFunction(const char* name, Proc* slot) {
  FARPROC proc = GetProcAddress(GetModuleHandleA(nullptr), name);
  *slot = reinterpret_cast<Proc>(reinterpret_cast<void*>(proc));
  return proc != nullptr;
}

// The host's own insertion of `points` and `faces` into a fresh document, without the plug-in:
// one object, every point a vertex, every pair a face, the object into the document. Returns its
// time in milliseconds, or a negative figure when the host refused a call.
double TimeHostInsertion(const HostInsertion& host, std::vector<HostPoint>& points,
                         std::vector<int32_t>& pairs) {
  ResetStandinHost();
  standinLogsCalls = false;
  const LONGLONG start = Now();
  MQObject object = host.createObject();
  if (!object) return -1;
  bool refused = false;
  for (HostPoint& point : points) refused |= host.addVertex(object, &point) < 0;
  for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
    refused |= host.addFace(object, 2, &pairs[k]) < 0;
  }
  refused |= host.addObject(&standinDocument, object) < 0;
  const LONGLONG end = Now();
  return refused ? -1 : Milliseconds(start, end);
}

struct Figure {
  const char* name;
  std::vector<double> runs;
};

double Least(std::vector<double> values) { return *std::min_element(values.begin(), values.end()); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The edition whose interface version the plug-in answered with.
bool EditionOf(uint32_t interfaceVersion, Edition* edition) {
  for (Edition candidate : {Edition::Japanese, Edition::English}) {
    if (EditionTableOf(candidate).interfaceVersion == interfaceVersion) {
      *edition = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: create_command_bench PLUGIN.dll [RUNS]\n");
    return 2;
  }
  const char* path = argv[1];
  int runs = kDefaultRuns;
  if (argc == 3) {
    char* end = nullptr;
    const long given = std::strtol(argv[2], &end, 10);
    runs = *end == '\0' && given >= 1 && given <= 1000 ? static_cast<int>(given) : 0;
  }
  if (runs < 1) {
    std::fprintf(stderr, "create_command_bench: RUNS is a whole number from 1 to 1000\n");
    return 2;
  }
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  ticksPerMillisecond = static_cast<double>(frequency.QuadPart) / 1000;

  StandinPlugIn plugIn;
  if (!LoadStandinPlugIn(path, &plugIn)) {
    std::fprintf(stderr, "create_command_bench: %s does not load or lacks an export\n", path);
    return 2;
  }
  StandinPlugInIdentity identity;
  Edition edition = Edition::English;
  if (!StartStandinPlugIn(plugIn, kStandinHostVersion, &identity) ||
      !EditionOf(identity.interfaceVersion, &edition)) {
    std::fprintf(stderr, "create_command_bench: %s refused this host\n", path);
    return 2;
  }
  HostInsertion host;
  if (!FindHostFunction("MQ_CreateObject", &host.createObject) ||
      !FindHostFunction("MQObj_AddVertex", &host.addVertex) ||
      !FindHostFunction("MQObj_AddFace", &host.addFace) ||
      !FindHostFunction("MQDoc_AddObject", &host.addObject)) {
    std::fprintf(stderr, "create_command_bench: this program lacks a host export\n");
    return 2;
  }

  // The points the dialog's defaults with the typed count give: the host's insertion gets them
  // ready made, as host points and index pairs.
  DureduParams params = InitialDureduParams();
  params.turns = kTurns;
  params.divisions = kDivisions;
  DureduPolyline polyline;
  if (!GenerateDuredu(params, edition, &polyline)) return 1;
  std::vector<HostPoint> points;
  points.reserve(polyline.pointCount);
  for (size_t k = 0; k < polyline.pointCount; ++k) {
    points.push_back({polyline.points[k].x, polyline.points[k].y, polyline.points[k].z});
  }
  std::vector<int32_t> pairs;
  pairs.reserve(polyline.segmentCount * 2);
  for (size_t k = 0; k < polyline.segmentCount; ++k) {
    pairs.push_back(polyline.segments[k].first);
    pairs.push_back(polyline.segments[k].second);
  }

  Figure whole = {"create command, MQCreate to its return", {}};
  Figure opening = {"  MQCreate to the dialog shown", {}};
  Figure typing = {"  the driver types the count, to OK", {}};
  Figure confirming = {"  OK to the dialog closed", {}};
  Figure building = {"  dialog closed to MQCreate's return", {}};
  Figure afterOk = {"  OK to MQCreate's return", {}};
  Figure insertion = {"host's own insertion of the same points", {}};
  Figure generation = {"GenerateDuredu alone, in this program", {}};
  for (int run = 0; run < runs; ++run) {
    CommandMoments command;
    if (!RunCreateCommand(plugIn, &command)) {
      std::fprintf(stderr, "create_command_bench: run %d added no object\n", run + 1);
      return 1;
    }
    if (run == 0 && !IsObjectOf(*standinDocument.objects[0], polyline)) {
      std::fprintf(stderr, "create_command_bench: the plug-in made other points than expected\n");
      return 1;
    }
    whole.runs.push_back(Milliseconds(command.called, command.returned));
    opening.runs.push_back(Milliseconds(command.called, command.shown));
    typing.runs.push_back(Milliseconds(command.shown, command.ok));
    confirming.runs.push_back(Milliseconds(command.ok, command.closed));
    building.runs.push_back(Milliseconds(command.closed, command.returned));
    afterOk.runs.push_back(Milliseconds(command.ok, command.returned));

    const double inserted = TimeHostInsertion(host, points, pairs);
    if (inserted < 0) {
      std::fprintf(stderr, "create_command_bench: the host refused the insertion\n");
      return 1;
    }
    insertion.runs.push_back(inserted);

    ResetStandinHost();
    DureduPolyline generated;
    const LONGLONG start = Now();
    const int built = GenerateDuredu(params, edition, &generated);
    generation.runs.push_back(Milliseconds(start, Now()));
    FreeDureduPolyline(&generated);
    if (!built) return 1;
  }
  FreeDureduPolyline(&polyline);
  UnloadStandinPlugIn(&plugIn);

  SYSTEM_INFO system;
  GetSystemInfo(&system);
  std::printf(
      "%s (%s edition, %s): %d turns x %d divisions = %d samples, %d runs, %lu processors\n", path,
      edition == Edition::Japanese ? "Japanese" : "English", sizeof(void*) == 8 ? "x64" : "win32",
      kTurns, kDivisions, kTurns * kDivisions, runs,
      static_cast<unsigned long>(system.dwNumberOfProcessors));
  std::printf("%-44s %10s %10s\n", "", "least ms", "median ms");
  for (const Figure* figure :
       {&whole, &opening, &typing, &confirming, &building, &afterOk, &insertion, &generation}) {
    std::printf("%-44s %10.1f %10.1f\n", figure->name, Least(figure->runs), Median(figure->runs));
  }
  const double share = 1 - Median(insertion.runs) / Median(afterOk.runs);
  std::printf(
      "the plug-in's share of OK to return (median, beyond the host's insertion): %.0f %%\n",
      100 * share);
  // OK's own work is one generation and the insertion: everything else is overhead.
  std::printf("OK to return / (host's insertion + one generation), medians: %.2f\n",
              Median(afterOk.runs) / (Median(insertion.runs) + Median(generation.runs)));
  return 0;
}
