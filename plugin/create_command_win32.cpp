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

int32_t RunCreateCommand(MQDocument document) {
  const HWND window = static_cast<HWND>(hostFunctions.MQ_GetWindowHandle());
  const INT_PTR result =
      DialogBoxParamA(static_cast<HINSTANCE>(moduleInstance), MAKEINTRESOURCEA(kParameterDialogId),
                      window, ParameterDialogProc, 0);
  // Only a dialog that ended with OK holds a spiral; the polyline is released either way.
  const int32_t inserted = result == 1 ? InsertDureduObject(document, dureduPolyline) : 0;
  ReleaseDureduPolyline();
  return inserted;
}
