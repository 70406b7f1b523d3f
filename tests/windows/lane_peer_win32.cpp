// One of two programs started together, each opening the parameter dialog through the English
// DLL's create command, to show whether they share a desktop: while its dialog is open and idle,
// each says so in a file, waits for the other to say the same, then looks at the top-level
// windows of its desktop for dialogs of other processes, and at the foreground window; only
// after both have looked does either press OK. Run in two lanes, neither may see the other's
// dialog and each dialog is its desktop's foreground window; run in one lane, each must see the
// other's, which shows that the look finds a dialog that is there.
//
//   lane_peer NAME PEER FOLDER apart|together
//
// Exit status: 0 when it saw what it was told to expect, 1 when not, 2 when the dialog did not
// run or the other program never came.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "standin-host/dialog_driver.h"
#include "standin-host/host_program.h"

namespace {

constexpr DWORD kWaitForPeerMs = 60000;

// Writes `text` to `path` whole: a reader sees the file only once it holds everything.
bool WriteWhole(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// Waits until `path` exists; false after kWaitForPeerMs.
bool AwaitFile(const std::string& path) {
  for (DWORD waited = 0; waited < kWaitForPeerMs; waited += 50) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(50);
  }
  return false;
}

struct Look {
  int ownDialogs = 0;    // visible dialogs of this process
  int otherDialogs = 0;  // visible dialogs of any other process
  bool foregroundIsOwn = false;
};

BOOL CALLBACK CountDialog(HWND window, LPARAM lookAddress) {
  Look& look = *reinterpret_cast<Look*>(lookAddress);
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::strcmp(className, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) {
    ++look.ownDialogs;
  } else {
    ++look.otherDialogs;
  }
  return TRUE;
}

Look LookAtDesktop() {
  Look look;
  EnumWindows(CountDialog, reinterpret_cast<LPARAM>(&look));
  DWORD process = 0;
  const HWND foreground = GetForegroundWindow();
  if (foreground) GetWindowThreadProcessId(foreground, &process);
  look.foregroundIsOwn = foreground && process == GetCurrentProcessId();
  return look;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || (std::strcmp(argv[4], "apart") != 0 && std::strcmp(argv[4], "together") != 0)) {
    std::fprintf(stderr, "usage: lane_peer NAME PEER FOLDER apart|together\n");
    return 2;
  }
  const std::string name = argv[1], peer = argv[2], folder = argv[3];
  const bool apart = std::strcmp(argv[4], "apart") == 0;
  StandinPlugIn plugIn;
  StandinPlugInIdentity identity;
  if (!LoadStandinPlugIn("PelmoraEnglish.dll", &plugIn) ||
      !StartStandinPlugIn(plugIn, kStandinHostVersion, &identity)) {
    std::fprintf(stderr, "lane_peer %s: PelmoraEnglish.dll does not load or start\n", argv[1]);
    return 2;
  }

  bool peerCame = true;
  Look look;
  DialogScript script;
  script.actions = {Observe(), Click(IDOK)};
  script.onObserve = [&](size_t) {
    peerCame = WriteWhole(folder + "/" + name + ".open", "open\n") &&
               AwaitFile(folder + "/" + peer + ".open");
    look = LookAtDesktop();
    // The other may still be looking: its dialog stays open until it has.
    peerCame = WriteWhole(folder + "/" + name + ".looked", "looked\n") && peerCame &&
               AwaitFile(folder + "/" + peer + ".looked");
  };
  ResetStandinHost();
  standinLogsCalls = false;
  const DialogRun run = RunDrivenDialog(
      script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
  UnloadStandinPlugIn(&plugIn);
  if (!run.found || run.stuck || run.result != 1) {
    std::fprintf(stderr, "lane_peer %s: the dialog %s\n", argv[1],
                 !run.found  ? "never opened"
                 : run.stuck ? "stopped responding"
                             : "was not confirmed");
    return 2;
  }
  if (!peerCame) {
    std::fprintf(stderr, "lane_peer %s: %s never opened its dialog or never looked in %lu s\n",
                 argv[1], argv[2], kWaitForPeerMs / 1000);
    return 2;
  }
  std::printf("lane_peer %s: own dialogs %d, other processes' dialogs %d, foreground %s\n", argv[1],
              look.ownDialogs, look.otherDialogs, look.foregroundIsOwn ? "its own" : "not its own");
  const bool expected =
      look.ownDialogs == 1 &&
      (apart ? look.otherDialogs == 0 && look.foregroundIsOwn : look.otherDialogs == 1);
  if (!expected) {
    std::printf("lane_peer %s: expected, %s: own dialogs 1, other processes' dialogs %s\n", argv[1],
                argv[4], apart ? "0, foreground its own" : "1");
  }
  return expected ? 0 : 1;
}
