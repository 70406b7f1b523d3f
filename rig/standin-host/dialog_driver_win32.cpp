// The dialog driver: a thread that plays a user's actions on the modal dialog of another thread
// and records what the dialog shows.
//
// The dialog's thread tells the driver what happens there: a hook on the messages sent on the
// thread sees the dialog being shown, and then gives way to a procedure of the driver's in front
// of the dialog's own, which sees the dialog's messages, sent and posted, to its destruction;
// a hook on the thread's queue sees every message the thread takes from it. (A hook on every
// sent message, painting's included, would cost the window system a round of its own for each
// one, some two thousand a dialog.) After each action the driver posts a marker message behind
// what it posted and waits until the thread takes it; when nothing else was taken before the
// marker, the queue had run empty and the dialog has handled the action and everything it
// caused.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_fields.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/png_writer.h"

namespace {

// A dialog that takes longer than this to handle one action is taken to be hung; the run then
// reports `stuck` instead of waiting for ever.
constexpr auto kResponseLimit = std::chrono::seconds(60);

// What the hooks on the dialog's thread report to the driver thread.
struct DriverWatch {
  std::mutex mutex;
  std::condition_variable changed;
  HWND dialog = nullptr;         // the dialog, once shown
  bool dialogGone = false;       // destroyed after it was shown
  uint32_t markerTaken = 0;      // sequence number of the last marker the thread took
  uint64_t othersTaken = 0;      // other messages taken, timers apart
  uint64_t othersAtMarker = 0;   // othersTaken when that marker was taken
  bool openingReturned = false;  // the opening call has returned: no dialog will come
  int32_t okCommands = 0;        // WM_COMMAND with IDOK that reached the dialog
};

DriverWatch watch;
HHOOK windowHook = nullptr;  // until the dialog is shown
HHOOK queueHook = nullptr;
WNDPROC dialogProcedure = nullptr;  // the dialog's own, behind WatchDialog
bool dialogUnicode = false;         // whether the dialog is a window of the W functions
UINT markerMessage = 0;  // posted with a sequence number from 1; sent with 0 to paint now

bool IsDialogWindow(HWND window) {
  char name[16];
  return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32770") == 0;
}

// Counts an OK command reaching the dialog, under the watch's lock.
void CountOkCommand(HWND window, UINT message, WPARAM wordParam) {
  if (message == WM_COMMAND && LOWORD(wordParam) == IDOK && window == watch.dialog) {
    ++watch.okCommands;
  }
}

// Makes `procedure` the dialog's window procedure, through the functions of the dialog's own
// character set (dialogUnicode), so that its messages keep their form; returns the one it
// replaces.
WNDPROC SetDialogProcedure(HWND window, WNDPROC procedure) {
  const LONG_PTR value = reinterpret_cast<LONG_PTR>(procedure);
  return reinterpret_cast<WNDPROC>(dialogUnicode ? SetWindowLongPtrW(window, GWLP_WNDPROC, value)
                                                 : SetWindowLongPtrA(window, GWLP_WNDPROC, value));
}

// In front of the shown dialog's own procedure, on its thread: every message the dialog gets,
// sent or posted, passes here first, as it would pass a hook.
LRESULT CALLBACK WatchDialog(HWND window, UINT message, WPARAM wordParam, LPARAM longParam) {
  const WNDPROC procedure = dialogProcedure;
  const bool unicode = dialogUnicode;
  if (message == WM_NCDESTROY) {
    SetDialogProcedure(window, procedure);
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.dialogGone = true;
    watch.changed.notify_all();
  } else if (message == markerMessage && wordParam == 0) {
    // On the dialog's own thread, so that every pending paint is done when the send returns.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  } else if (message == WM_COMMAND) {
    std::lock_guard<std::mutex> lock(watch.mutex);
    CountOkCommand(window, message, wordParam);
  }
  return unicode ? CallWindowProcW(procedure, window, message, wordParam, longParam)
                 : CallWindowProcA(procedure, window, message, wordParam, longParam);
}

// Until the dialog is shown: then puts WatchDialog in front of it and takes itself off.
LRESULT CALLBACK WatchWindows(int code, WPARAM wordParam, LPARAM longParam) {
  bool shown = false;
  if (code == HC_ACTION) {
    const CWPSTRUCT& call = *reinterpret_cast<const CWPSTRUCT*>(longParam);
    if (call.message == WM_SHOWWINDOW && call.wParam &&
        !(GetWindowLongA(call.hwnd, GWL_STYLE) & WS_CHILD) && IsDialogWindow(call.hwnd)) {
      dialogUnicode = IsWindowUnicode(call.hwnd) != FALSE;
      dialogProcedure = SetDialogProcedure(call.hwnd, WatchDialog);
      std::lock_guard<std::mutex> lock(watch.mutex);
      watch.dialog = call.hwnd;
      watch.changed.notify_all();
      shown = true;
    }
  }
  const LRESULT result = CallNextHookEx(windowHook, code, wordParam, longParam);
  if (shown) {
    UnhookWindowsHookEx(windowHook);
    windowHook = nullptr;
  }
  return result;
}

LRESULT CALLBACK WatchQueue(int code, WPARAM removal, LPARAM longParam) {
  if (code == HC_ACTION && removal == PM_REMOVE) {
    const MSG& message = *reinterpret_cast<const MSG*>(longParam);
    std::lock_guard<std::mutex> lock(watch.mutex);
    if (message.message == markerMessage) {
      watch.markerTaken = static_cast<uint32_t>(message.wParam);
      watch.othersAtMarker = watch.othersTaken;
      watch.changed.notify_all();
    } else if (message.message != WM_TIMER && message.message != 0x0118 /* WM_SYSTIMER */) {
      ++watch.othersTaken;
    }
  }
  return CallNextHookEx(queueHook, code, removal, longParam);
}

// The driver thread's side of one run.
struct Driver {
  const DialogScript& script;
  DialogRun& run;
  DWORD dialogThread;
  HWND dialog = nullptr;
  uint32_t markerSent = 0;
};

// Waits until `done` holds (under the watch's lock) or the dialog has not answered for the
// response limit; false in the latter case.
template <typename Condition>
bool WaitFor(Condition done) {
  std::unique_lock<std::mutex> lock(watch.mutex);
  return watch.changed.wait_for(lock, kResponseLimit, done);
}

bool DialogGone() {
  std::lock_guard<std::mutex> lock(watch.mutex);
  return watch.dialogGone;
}

// Waits until the dialog has handled everything in its queue: markers are posted until one is
// taken with no other message taken since it was posted. False when the dialog ended meanwhile
// or stopped answering.
bool Settle(Driver& driver) {
  for (;;) {
    uint64_t othersBefore;
    {
      std::lock_guard<std::mutex> lock(watch.mutex);
      if (watch.dialogGone) return false;
      othersBefore = watch.othersTaken;
    }
    const uint32_t marker = ++driver.markerSent;
    if (!PostMessageA(driver.dialog, markerMessage, marker, 0)) return false;
    if (!WaitFor([&] { return watch.markerTaken >= marker || watch.dialogGone; })) {
      driver.run.stuck = true;
      return false;
    }
    std::lock_guard<std::mutex> lock(watch.mutex);
    if (watch.dialogGone) return false;
    if (watch.othersAtMarker == othersBefore) return true;
  }
}

HWND FocusWindow(const Driver& driver) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(driver.dialogThread, &info) && info.hwndFocus) return info.hwndFocus;
  return driver.dialog;
}

// The control of the dialog that a focused window belongs to: the curve list for its field.
int32_t ControlIdOf(HWND dialog, HWND window) {
  while (window && GetParent(window) != dialog) window = GetParent(window);
  return window ? GetDlgCtrlID(window) : 0;
}

void PostKey(HWND target, UINT virtualKey) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  PostMessageA(target, WM_KEYDOWN, virtualKey, scan | 1);
  PostMessageA(target, WM_KEYUP, virtualKey, scan | 1 | static_cast<LPARAM>(0xC0000000u));
}

std::string WindowText(HWND window) {
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(copied));
  return text;
}

int32_t ListSelection(const Driver& driver) {
  return static_cast<int32_t>(SendDlgItemMessageA(driver.dialog, kCurveList, CB_GETCURSEL, 0, 0));
}

// The client area, or with `whole` the whole window with its caption and frame.
DialogPicture Capture(HWND window, bool whole) {
  DialogPicture picture;
  RECT area;
  if (whole) {
    GetWindowRect(window, &area);
  } else {
    GetClientRect(window, &area);
  }
  picture.width = area.right - area.left;
  picture.height = area.bottom - area.top;
  if (picture.width <= 0 || picture.height <= 0) return DialogPicture{};
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = picture.width;
  format.bmiHeader.biHeight = -picture.height;  // top down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC windowDc = whole ? GetWindowDC(window) : GetDC(window);
  HDC copyDc = CreateCompatibleDC(windowDc);
  HGDIOBJ previous = SelectObject(copyDc, copy);
  BitBlt(copyDc, 0, 0, picture.width, picture.height, windowDc, 0, 0, SRCCOPY);
  GdiFlush();
  const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
  const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
  picture.rgb.resize(pixels * 3);
  for (size_t i = 0; i < pixels; ++i) {
    picture.rgb[3 * i] = bgrx[4 * i + 2];
    picture.rgb[3 * i + 1] = bgrx[4 * i + 1];
    picture.rgb[3 * i + 2] = bgrx[4 * i];
  }
  SelectObject(copyDc, previous);
  DeleteDC(copyDc);
  ReleaseDC(window, windowDc);
  DeleteObject(copy);
  return picture;
}

DialogObservation Observe(Driver& driver) {
  DialogObservation observation;
  if (DialogGone()) return observation;
  SendMessageA(driver.dialog, markerMessage, 0, 0);  // every pending paint, now
  observation.open = !DialogGone();
  if (!observation.open) return observation;
  HWND dialog = driver.dialog;
  observation.caption = WindowText(dialog);
  HWND list = GetDlgItem(dialog, kCurveList);
  const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, i, 0);
    std::string text(static_cast<size_t>(length < 0 ? 0 : length) + 1, '\0');
    const LRESULT copied = SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    observation.listTexts.push_back(text);
  }
  observation.listSelection = ListSelection(driver);
  observation.listFieldText = WindowText(list);
  for (int id : {kFieldA, kFieldB, kFieldC, kFieldRise, kFieldTurns, kFieldDivisions}) {
    observation.fieldTexts[id] = WindowText(GetDlgItem(dialog, id));
  }
  observation.focusControl = ControlIdOf(dialog, FocusWindow(driver));
  observation.client = Capture(dialog, false);
  observation.window = Capture(dialog, true);
  return observation;
}

// Gives `control` the focus the way the dialog manager does when the user tabs to it.
void FocusControl(Driver& driver, int32_t control) {
  SendMessageA(driver.dialog, WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(GetDlgItem(driver.dialog, control)), TRUE);
}

// A screen point on the caption's close box, found by asking the dialog what lies where.
bool FindCloseBox(HWND dialog, POINT* point) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  RECT client;
  GetClientRect(dialog, &client);
  POINT clientTop = {0, 0};
  ClientToScreen(dialog, &clientTop);
  for (LONG y = frame.top; y < clientTop.y; ++y) {
    for (LONG x = frame.right - 1; x >= frame.left; --x) {
      if (SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
        *point = {x, y};
        return true;
      }
    }
  }
  return false;
}

// Plays one action; false when the dialog ended or stopped answering during it.
bool Play(Driver& driver, const DialogAction& action) {
  HWND dialog = driver.dialog;
  switch (action.kind) {
    case DialogActionKind::SetText:
      SendMessageA(GetDlgItem(dialog, action.control), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(action.text.c_str()));
      break;
    case DialogActionKind::TypeText: {
      FocusControl(driver, action.control);
      if (!Settle(driver)) return false;
      HWND target = FocusWindow(driver);
      for (unsigned char byte : action.text) PostMessageA(target, WM_CHAR, byte, 1);
      break;
    }
    case DialogActionKind::TypeCharacters: {
      FocusControl(driver, action.control);
      if (!Settle(driver)) return false;
      HWND target = FocusWindow(driver);
      // Posted in UTF-16, the window system converts each to the form of the window it reaches.
      // An edit control lays its whole text out again for each character, so a text of
      // thousands would take minutes: the characters past what OK reads of a field (each is at
      // least a byte) go in at the caret at once, as a paste puts them, and the field holds the
      // same text and gives the same answer as if all had been typed.
      const size_t typed = std::min(action.characters.size(), size_t{kFieldTextBytes} + 1);
      for (size_t i = 0; i < typed; ++i) PostMessageW(target, WM_CHAR, action.characters[i], 1);
      if (typed == action.characters.size()) break;
      if (!Settle(driver)) return false;
      const std::wstring rest = action.characters.substr(typed);
      SendMessageW(target, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(rest.c_str()));
      break;
    }
    case DialogActionKind::ChooseEntry: {
      FocusControl(driver, kCurveList);
      if (!Settle(driver)) return false;
      // One press at a time, each handled before the next, as the list moves by one entry.
      for (int32_t selection = ListSelection(driver); selection != action.value;) {
        PostKey(FocusWindow(driver), selection >= 0 && selection > action.value ? VK_UP : VK_DOWN);
        if (!Settle(driver)) return false;
        const int32_t now = ListSelection(driver);
        if (now == selection) break;  // the list does not move: no such entry
        selection = now;
      }
      break;
    }
    case DialogActionKind::PressKey:
      PostKey(FocusWindow(driver), static_cast<UINT>(action.value));
      break;
    case DialogActionKind::Click: {
      HWND button = GetDlgItem(dialog, action.control);
      RECT box;
      GetClientRect(button, &box);
      const LPARAM centre = MAKELPARAM(box.right / 2, box.bottom / 2);
      PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
      PostMessageA(button, WM_LBUTTONUP, 0, centre);
      break;
    }
    case DialogActionKind::CloseBox: {
      POINT point;
      if (FindCloseBox(dialog, &point)) {
        PostMessageA(dialog, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(point.x, point.y));
        ScreenToClient(dialog, &point);
        PostMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
      } else {
        // No close box to be found: its command, as the system menu gives it.
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      break;
    }
    case DialogActionKind::HostQuits:
      PostThreadMessageA(driver.dialogThread, WM_QUIT, static_cast<WPARAM>(action.value), 0);
      break;
    case DialogActionKind::Observe:
      driver.run.observations.push_back(Observe(driver));
      if (driver.script.onObserve) driver.script.onObserve(driver.run.observations.size() - 1);
      return !DialogGone();
  }
  return Settle(driver);
}

// RunDrivenDialog's last resort, once the driver is done: an opening call that does not return
// within the response limit (the dialog stopped answering even the close, or the opener hangs
// before any dialog shows) would keep its caller waiting for ever, and a test or a host run must
// end with a verdict.
void AwaitOpeningReturn() {
  if (WaitFor([] { return watch.openingReturned; })) return;
  std::fprintf(stderr,
               "dialog driver: the dialog's opening call did not return within %d s of the "
               "driver's last action; ending the process\n",
               static_cast<int>(kResponseLimit.count()));
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 2);
}

void Drive(Driver& driver) {
  if (!WaitFor([] { return watch.dialog != nullptr || watch.openingReturned; })) {
    driver.run.stuck = true;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(watch.mutex);
    if (!watch.dialog) return;
    driver.dialog = watch.dialog;
  }
  driver.run.found = true;
  if (!Settle(driver)) return;
  const std::vector<DialogAction>& actions = driver.script.actions;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (i + 1 == actions.size() && driver.script.observeBeforeLastAction) {
      driver.run.beforeLastAction = Observe(driver);
    }
    const bool open = Play(driver, actions[i]);
    ++driver.run.actionsPlayed;
    if (!open) break;
  }
  if (!DialogGone()) {
    driver.run.leftOpen = !driver.run.stuck;
    PostMessageA(driver.dialog, WM_CLOSE, 0, 0);
  }
}

}  // namespace

DialogRun RunDrivenDialog(const DialogScript& script, const std::function<intptr_t()>& openDialog) {
  if (!markerMessage) markerMessage = RegisterWindowMessageA("PelmoraDialogDriverMarker");
  {
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.dialog = nullptr;
    watch.dialogGone = false;
    watch.markerTaken = 0;
    watch.othersTaken = 0;
    watch.othersAtMarker = 0;
    watch.openingReturned = false;
    watch.okCommands = 0;
  }
  const DWORD thread = GetCurrentThreadId();
  windowHook = SetWindowsHookExA(WH_CALLWNDPROC, WatchWindows, nullptr, thread);
  queueHook = SetWindowsHookExA(WH_GETMESSAGE, WatchQueue, nullptr, thread);

  DialogRun run;
  Driver driver{script, run, thread};
  HANDLE driverDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread driverThread([&] {
    Drive(driver);
    AwaitOpeningReturn();
    SetEvent(driverDone);
  });
  run.result = openDialog();
  {
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.openingReturned = true;
    run.okCommands = watch.okCommands;
    watch.changed.notify_all();
  }
  // The driver may still be sending to this thread's windows: keep answering until it is done.
  while (MsgWaitForMultipleObjects(1, &driverDone, FALSE, INFINITE, QS_SENDMESSAGE) ==
         WAIT_OBJECT_0 + 1) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  }
  driverThread.join();
  CloseHandle(driverDone);
  UnhookWindowsHookEx(queueHook);
  if (windowHook) UnhookWindowsHookEx(windowHook);
  queueHook = windowHook = nullptr;
  return run;
}

int32_t TakeQuitMessages(uintptr_t* exitCode) {
  int32_t count = 0;
  for (MSG quit; PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE); ++count) {
    if (count == 0) *exitCode = quit.wParam;
  }
  return count;
}

int WriteDialogPicture(const DialogPicture& picture, const char* path) {
  if (picture.width <= 0 || picture.height <= 0) return 0;
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  const int written = WritePng(file, static_cast<uint32_t>(picture.width),
                               static_cast<uint32_t>(picture.height), picture.rgb.data());
  return std::fclose(file) == 0 ? written : 0;
}
