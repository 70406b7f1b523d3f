// The create command: the parameter dialog, whose OK generates the spiral of the build's edition,
// then that spiral into the host's document.
#include <windows.h>

#include "dialog/dialog_resources.h"
#include "dialog/parameter_dialog_win32.h"
#include "duredu/duredu.h"
#include "plugin/plugin.h"

int32_t CreateFromMenu(int32_t index, MQDocument document) {
  // Before a successful MQInit the host function pointers are not bound: refuse rather than
  // call through them.
  if (index != 0 || !hostFunctionsBound) return 0;
  return RunCreateCommand(document);
}

namespace {

// 1 while a create command runs. The dialog's OK writes the one parameter block and the one
// polyline of the module, so a second command started inside the first one's dialog (a host
// whose window the dialog leaves enabled lets the user choose the entry again) would end by
// releasing the spiral that the first one's OK made, or insert its own in its place.
LONG createCommandRunning = 0;

}  // namespace

int32_t RunCreateCommand(MQDocument document) {
  if (InterlockedExchange(&createCommandRunning, 1) != 0) return 0;
  const HWND window = static_cast<HWND>(hostFunctions.MQ_GetWindowHandle());
  const INT_PTR result =
      DialogBoxParamA(static_cast<HINSTANCE>(moduleInstance), MAKEINTRESOURCEA(kParameterDialogId),
                      window, ParameterDialogProc, 0);
  // A result of 1 alone is no OK: see okAccepted (src/dialog/dialog.h).
  const int32_t inserted =
      result == 1 && okAccepted ? InsertDureduObject(document, dureduPolyline) : 0;
  ReleaseDureduPolyline();
  InterlockedExchange(&createCommandRunning, 0);
  return inserted;
}
