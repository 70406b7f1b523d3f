// The stand-in host: a Windows program, 32-bit or 64-bit as its build tree, that plays the
// modeller for the plug-in. It exports every host function of both editions' binding lists, keeps
// one document, and records each host call with its arguments, in order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plugin/host_abi.h"

struct StandinObject {
  std::vector<HostPoint> vertices;
  std::vector<std::vector<int32_t>> faces;
};

struct StandinDocument {
  std::deque<StandinObject> created;    // every object MQ_CreateObject handed out
  std::vector<StandinObject*> objects;  // the document's objects, in order
  int32_t currentObjectIndex = -1;
};

// The host's one document; its address is the document handle.
extern StandinDocument standinDocument;

// Every host call since the last ResetStandinHost, one line each: the name, then the arguments
// (handles as their object's number, points as their three floats, faces as their indices).
extern std::vector<std::string> standinCallLog;

// When set, MQ_CreateObject hands out no object, as a host out of memory would.
extern bool standinRefusesObjects;

// When cleared, calls are not logged: a very large spiral would otherwise log millions of lines.
extern bool standinLogsCalls;

// Empties the document and the log and restores the defaults of the two switches above.
void ResetStandinHost();

// Appends one line to the call log when logging is on.
void LogStandinCall(const std::string& line);

// The object's number in the log: its position in creation order, from 0; -1 for a handle the
// host never gave out.
int StandinObjectNumber(const void* object);

// The host side: loading a plug-in DLL and starting it as the modeller does.

// The host version the stand-in host announces, newer than both editions ask for.
constexpr uint32_t kStandinHostVersion = 0x4000;

// A loaded plug-in: its module (an HMODULE) and its seven exports, found by name.
struct StandinPlugIn {
  void* module = nullptr;
  decltype(&MQCheckVersion) checkVersion = nullptr;
  decltype(&MQInit) init = nullptr;
  decltype(&MQGetPlugInID) getPlugInId = nullptr;
  decltype(&MQGetPlugInName) getPlugInName = nullptr;
  decltype(&MQGetPlugInType) getPlugInType = nullptr;
  decltype(&MQEnumString) enumString = nullptr;
  decltype(&MQCreate) create = nullptr;
};

// Loads the DLL at `path` and looks up the seven exports by name into `plugIn`. Returns 1 when
// all seven were found; 0 when the DLL does not load or lacks one, and then it is released again.
int LoadStandinPlugIn(const char* path, StandinPlugIn* plugIn);

// Releases the plug-in's module; the exports are cleared.
void UnloadStandinPlugIn(StandinPlugIn* plugIn);

// What the host learnt from a plug-in at start-up.
struct StandinPlugInIdentity {
  uint32_t interfaceVersion = 0;  // MQCheckVersion's answer; 0 refused the host
  int32_t initResult = 0;         // MQInit's result; not called when the version was refused
  uint32_t productId = 0, plugInId = 0;
  const char* name = nullptr;
  int32_t type = 0;
  std::vector<const char*> menuTexts;  // MQEnumString from index 0 up to the first null
};

// Starts `plugIn` as the modeller does: MQCheckVersion with `hostVersion`, then, unless that
// refused the host, MQInit with this program's own module file name (it exports the host
// functions), then MQGetPlugInID, MQGetPlugInName, MQGetPlugInType and MQEnumString from index 0
// until null (at most 64 entries). Returns 1 when the version was accepted and MQInit returned
// non-zero, so that MQCreate may be called; 0 otherwise.
int StartStandinPlugIn(const StandinPlugIn& plugIn, uint32_t hostVersion,
                       StandinPlugInIdentity* identity);

// Writes `object` as a Wavefront OBJ file: its vertices as "v" lines, its two-point faces as "l"
// lines (faces of another size are not written). Returns 1 when every line was written.
int WriteStandinObjectObj(std::FILE* file, const StandinObject& object);

// ---- The dialog driver: plays the user on the parameter dialog while it runs modally.
//
// The dialog blocks the thread that opens it, so a driver thread acts on it through the window
// system as a person would, one action after the other, and waits after each until the dialog
// has handled everything the action caused (its message queue has run empty of all but paints
// and timers) before the next one. Keys and clicks are posted to the dialog's own windows rather
// than sent as system-wide input, so that dialogs of other programs on the same display cannot
// take them.

enum class DialogActionKind : int32_t {
  SetText,      // replace the text of `control` at once (WM_SETTEXT), as a paste would
  TypeText,     // give `control` the focus (its text selected, as the dialog does when tabbing
                // there) and type the bytes of `text` one by one into it; for the curve list,
                // into its text field
  ChooseEntry,  // pick entry `value` of the curve list with the keyboard: focus to the list,
                // then the arrow keys, one press at a time, until it is selected
  PressKey,     // press and release virtual key `value` (VK_RETURN, VK_ESCAPE, VK_TAB, VK_DOWN,
                // ...) where the focus is
  Click,        // click button `control` with the left mouse button, at its centre
  CloseBox,     // click the close box of the dialog's caption
  Observe,      // record a DialogObservation of the dialog as it is now
};

struct DialogAction {
  DialogActionKind kind;
  int32_t control = 0;  // SetText, TypeText, Click: the control's identifier
  std::string text;     // SetText, TypeText: 8-bit text in the ANSI code page
  int32_t value = 0;    // ChooseEntry: the list index; PressKey: the virtual-key code
};

// The actions, spelled as a script reads them.
inline DialogAction SetText(int32_t control, const std::string& text) {
  return {DialogActionKind::SetText, control, text, 0};
}
inline DialogAction TypeText(int32_t control, const std::string& text) {
  return {DialogActionKind::TypeText, control, text, 0};
}
inline DialogAction ChooseEntry(int32_t index) {
  return {DialogActionKind::ChooseEntry, 0, "", index};
}
inline DialogAction PressKey(int32_t virtualKey) {
  return {DialogActionKind::PressKey, 0, "", virtualKey};
}
inline DialogAction Click(int32_t control) { return {DialogActionKind::Click, control, "", 0}; }
inline DialogAction CloseBox() { return {DialogActionKind::CloseBox, 0, "", 0}; }
inline DialogAction Observe() { return {DialogActionKind::Observe, 0, "", 0}; }

// Pixels of a window's client area: `rgb` holds the rows top down, each `width` pixels of red,
// green and blue bytes (the layout WritePng takes).
struct DialogPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;
};

// What the user would see and what the dialog's controls hold at one moment. Texts are read
// through the 8-bit (A) functions, so they come back in the ANSI code page.
struct DialogObservation {
  bool open = false;  // the dialog still existed; everything below is empty when it did not
  std::string caption;
  std::vector<std::string> listTexts;         // the curve list's entries, in list order
  int32_t listSelection = -1;                 // the curve list's selection index
  std::string listFieldText;                  // the text in the curve list's field
  std::map<int32_t, std::string> fieldTexts;  // the six fields, by identifier
  int32_t focusControl = 0;  // identifier of the control with the focus (the list for its field)
  DialogPicture client;      // the client area as painted, after every pending paint
  DialogPicture window;      // the whole window as painted, caption and frame included
};

struct DialogScript {
  std::vector<DialogAction> actions;
  // Records one observation just before the last action, for a screenshot of the dialog as the
  // user left it (the last action typically ends the dialog).
  bool observeBeforeLastAction = false;
  // Called on the driver thread after each Observe action, with the observation's index, while
  // the dialog waits idle; a test may read the plug-in's state there.
  std::function<void(size_t)> onObserve;
};

struct DialogRun {
  bool found = false;        // a dialog opened on the thread and the driver acted on it
  intptr_t result = 0;       // what `openDialog` returned
  size_t actionsPlayed = 0;  // actions played before the dialog ended or the script did
  bool leftOpen = false;     // the dialog was still open after the last action; the driver then
                             // closed it (WM_CLOSE) so that the opening call could return
  bool stuck = false;        // the dialog stopped responding to the driver
  std::vector<DialogObservation> observations;  // one per Observe action, in order
  DialogObservation beforeLastAction;           // when the script asked for it
};

// Runs `openDialog` on the calling thread, which must open one modal dialog on this thread (for
// example DialogBoxParamA, or MQCreate) and return; meanwhile a driver thread waits for that
// dialog to be shown and idle and plays `script` on it. Actions after the dialog has ended are
// not played. Returns what the driver saw; `found` is false when no dialog opened.
DialogRun RunDrivenDialog(const DialogScript& script, const std::function<intptr_t()>& openDialog);

// Writes `picture` as a PNG file at `path`. Returns 1 when it was written whole, 0 otherwise.
int WriteDialogPicture(const DialogPicture& picture, const char* path);

// ---- GDI accounting: the plug-in's own bitmap and memory device context calls, counted.
//
// Wine reports no GDI object counts, so the host redirects the plug-in module's imports of
// LoadBitmapA, DeleteObject, CreateCompatibleDC and DeleteDC (and MessageBeep, the dialog's
// warning) to counting wrappers by patching its import address table after loading it, and its
// C runtime heap calls likewise. A handle counts as deleted only when it is one the wrappers saw
// created and not yet deleted; a freed block only when the wrappers saw it allocated.

struct StandinGdiCounts {
  int32_t bitmapsLoaded = 0;        // LoadBitmapA calls that gave a bitmap
  int32_t failedBitmapLoads = 0;    // LoadBitmapA calls that gave none
  int32_t bitmapsDeleted = 0;       // DeleteObject calls on a live loaded bitmap
  int32_t otherObjectsDeleted = 0;  // DeleteObject calls on anything else
  int32_t contextsCreated = 0;      // CreateCompatibleDC calls that gave a context
  int32_t failedContextCreations = 0;
  int32_t contextsDeleted = 0;       // DeleteDC calls on a live created context
  int32_t otherContextsDeleted = 0;  // DeleteDC calls on anything else
  int32_t warningBeeps = 0;          // MessageBeep calls
  int32_t liveBitmaps = 0;           // loaded and not deleted, at the time of reading
  int32_t liveContexts = 0;          // created and not deleted, at the time of reading
  int32_t heapBlocksAllocated = 0;   // blocks the plug-in's malloc, calloc and realloc gave
  int32_t liveHeapBlocks = 0;        // allocated and not freed, at the time of reading
};

// Redirects the GDI, warning-sound and heap imports of the loaded `module` (an HMODULE) to the
// counting wrappers. Returns how many import slots it redirected: 9 for a module that imports
// all of LoadBitmapA, DeleteObject, CreateCompatibleDC, DeleteDC, MessageBeep, malloc, calloc,
// realloc and free by name.
int CountStandinGdiCalls(void* module);

// The counts since the last reset; safe to call from the driver's thread.
StandinGdiCounts ReadStandinGdiCounts();

// Zeroes the counts and forgets the live handles.
void ResetStandinGdiCounts();
