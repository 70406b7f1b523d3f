// A host's own code run on the dialog's thread while a dialog is open, as a host's macro, its
// shutdown or its menu does: the host's window, a message-only one, runs `hostCall` when it gets
// kRunHostCall, from whichever message loop takes the message (during a modal dialog, the
// dialog's); the dialog driver's script posts it and waits.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <vector>

#include "standin-host/dialog_driver.h"

// The host's code that its window runs for kRunHostCall. A test sets it before the dialog opens.
inline std::function<void()> hostCall;
inline constexpr UINT kRunHostCall = WM_APP + 2;
inline constexpr char kHostWindowClass[] = "PelmoraTestHostWindow";

inline LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wordParam,
                                       LPARAM longParam) {
  if (message == kRunHostCall) {
    hostCall();
    return 0;
  }
  return DefWindowProcA(window, message, wordParam, longParam);
}

// The host's window on this thread; null when it cannot be made. DestroyHostWindow ends it.
inline HWND CreateHostWindow() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = HostWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kHostWindowClass;
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, kHostWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         windowClass.hInstance, nullptr);
}

inline void DestroyHostWindow(HWND hostWindow) {
  DestroyWindow(hostWindow);
  UnregisterClassA(kHostWindowClass, GetModuleHandleA(nullptr));
}

inline BOOL CALLBACK CollectShownDialog(HWND window, LPARAM found) {
  char name[16];
  if (IsWindowVisible(window) && GetClassNameA(window, name, sizeof name) > 0 &&
      lstrcmpA(name, "#32770") == 0) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

// The shown dialogs of `thread`.
inline std::vector<HWND> ShownDialogs(DWORD thread) {
  std::vector<HWND> dialogs;
  EnumThreadWindows(thread, CollectShownDialog, reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}

// Waits up to 30 s, polling, until `done` holds; false if it never did.
template <typename Condition>
bool PollUntil(Condition done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

// One host call made from the dialog's message loop: `dialog` is the open dialog when the call
// was posted, and the call sets `ran` when it has run.
struct HostCallRun {
  std::atomic<HWND> dialog{nullptr};
  std::atomic<bool> ran{false};
};

// The driver's script of one host call: it observes the dialog once, the only one shown on the
// calling thread, then posts kRunHostCall to `hostWindow` and waits, posting nothing more, until
// the call has run and the dialog's window is gone. With no dialog or more than one shown it
// posts nothing, and `call` never runs.
inline DialogScript HostCallScript(HWND hostWindow, HostCallRun* call) {
  DialogScript script;
  script.actions = {Observe()};
  script.onObserve = [hostWindow, call, thread = GetCurrentThreadId()](size_t) {
    const std::vector<HWND> shown = ShownDialogs(thread);
    if (shown.size() != 1) return;
    call->dialog = shown[0];
    PostMessageA(hostWindow, kRunHostCall, 0, 0);
    PollUntil([&] { return call->ran && !IsWindow(call->dialog); });
  };
  return script;
}
