// The stand-in host's dialog driver: plays the user on the parameter dialog while it runs modally.
//
// The dialog blocks the thread that opens it, so a driver thread acts on it through the window
// system as a person would, one action after the other, and waits after each until the dialog
// has handled everything the action caused (its message queue has run empty of all but paints
// and timers) before the next one. Keys and clicks are posted to the dialog's own windows rather
// than sent as system-wide input, so that dialogs of other programs on the same display cannot
// take them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

enum class DialogActionKind : int32_t {
  SetText,         // replace the text of `control` at once (WM_SETTEXT), as a paste would
  TypeText,        // give `control` the focus (its text selected, as the dialog does when tabbing
                   // there) and type the bytes of `text` one by one into it; for the curve list,
                   // into its text field
  TypeCharacters,  // as TypeText, with the UTF-16 characters of `characters`, each posted as
                   // the window system delivers a character a person types, whatever the
                   // keyboard or input method: the dialog's windows get it in their own form;
                   // those past the first kFieldTextBytes + 1 are pasted at the caret at once
  ChooseEntry,     // pick entry `value` of the curve list with the keyboard: focus to the list,
                   // then the arrow keys, one press at a time, until it is selected
  PressKey,        // press and release virtual key `value` (VK_RETURN, VK_ESCAPE, VK_TAB, VK_DOWN,
                   // ...) where the focus is
  Click,           // click button `control` with the left mouse button, at its centre
  CloseBox,        // click the close box of the dialog's caption
  HostQuits,       // the host shuts down: a WM_QUIT with exit code `value` for the thread that
                   // opened the dialog, as its own PostQuitMessage would give it
  Observe,         // record a DialogObservation of the dialog as it is now
};

struct DialogAction {
  DialogActionKind kind;
  int32_t control = 0;      // SetText, TypeText, Click: the control's identifier
  std::string text;         // SetText, TypeText: 8-bit text in the ANSI code page
  std::wstring characters;  // TypeCharacters
  int32_t value = 0;        // ChooseEntry: the list index; PressKey: the virtual-key code;
                            // HostQuits: the exit code
};

// The actions, spelled as a script reads them.
inline DialogAction SetText(int32_t control, const std::string& text) {
  return {DialogActionKind::SetText, control, text, {}, 0};
}
inline DialogAction TypeText(int32_t control, const std::string& text) {
  return {DialogActionKind::TypeText, control, text, {}, 0};
}
inline DialogAction TypeCharacters(int32_t control, const std::wstring& characters) {
  return {DialogActionKind::TypeCharacters, control, "", characters, 0};
}
inline DialogAction ChooseEntry(int32_t index) {
  return {DialogActionKind::ChooseEntry, 0, "", {}, index};
}
inline DialogAction PressKey(int32_t virtualKey) {
  return {DialogActionKind::PressKey, 0, "", {}, virtualKey};
}
inline DialogAction Click(int32_t control) { return {DialogActionKind::Click, control, "", {}, 0}; }
inline DialogAction CloseBox() { return {DialogActionKind::CloseBox, 0, "", {}, 0}; }
inline DialogAction HostQuits(int32_t exitCode) {
  return {DialogActionKind::HostQuits, 0, "", {}, exitCode};
}
inline DialogAction Observe() { return {DialogActionKind::Observe, 0, "", {}, 0}; }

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
  int32_t okCommands = 0;    // OK commands (WM_COMMAND with IDOK) that reached the dialog, sent
                             // or posted, from its button, Enter or anyone else; a host that
                             // counts none knows the dialog was never confirmed
  std::vector<DialogObservation> observations;  // one per Observe action, in order
  DialogObservation beforeLastAction;           // when the script asked for it
};

// Runs `openDialog` on the calling thread, which must open one modal dialog on this thread (for
// example DialogBoxParamA, or MQCreate) and return; meanwhile a driver thread waits for that
// dialog to be shown and idle and plays `script` on it. Actions after the dialog has ended are
// not played. Returns what the driver saw; `found` is false when no dialog opened. A dialog still
// open after the script, or after it stopped answering, is sent WM_CLOSE; when the opening call
// has not returned a minute after the driver is done, the process ends with exit status 2 and a
// line on stderr rather than wait for ever.
DialogRun RunDrivenDialog(const DialogScript& script, const std::function<intptr_t()>& openDialog);

// Takes every WM_QUIT from the calling thread's queue, as the host's own loop would once a command
// has returned. Returns how many there were; `exitCode` gets the first one's exit code and is left
// as it was when there were none.
int32_t TakeQuitMessages(uintptr_t* exitCode);

// Writes `picture` as a PNG file at `path`. Returns 1 when it was written whole, 0 otherwise.
int WriteDialogPicture(const DialogPicture& picture, const char* path);
