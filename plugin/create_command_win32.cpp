// The create command: the parameter dialog, whose OK generates the spiral of the build's edition,
// then that spiral into the host's document.
#include <windows.h>

#include "dialog/parameter_dialog_win32.h"
#include "duredu/duredu.h"
#include "plugin/plugin.h"

int32_t CreateFromMenu(int32_t index, MQDocument document) {
  // Before a successful MQInit the host function pointers are not bound: refuse rather than
  // call through them.
  if (index != 0 || !hostFunctionsBound) return 0;
  try {
    return RunCreateCommand(document);
  } catch (...) {
    ReleaseDureduPolyline();
    return 0;
  }
}

int32_t RunCreateCommand(MQDocument document) {
  const HWND window = static_cast<HWND>(hostFunctions.MQ_GetWindowHandle());
  const INT_PTR result = DialogBoxParamA(moduleInstance, MAKEINTRESOURCEA(kParameterDialogId),
                                         window, ParameterDialogProc, 0);
  if (result != 1) {
    ReleaseDureduPolyline();
    return 0;
  }
  const int32_t inserted = InsertDureduObject(document, dureduPolyline);
  ReleaseDureduPolyline();
  return inserted;
}
