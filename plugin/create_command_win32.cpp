// The create command: the parameter dialog, then the spiral of the build's edition into the
// host's document.
#include <windows.h>

#include "dialog/dialog.h"
#include "duredu/duredu.h"
#include "plugin/plugin.h"

int32_t CreateFromMenu(int32_t index, MQDocument document) {
  // Before a successful MQInit the host function pointers are not bound: refuse rather than
  // call through them.
  if (index != 0 || !hostFunctionsBound) return 0;
  try {
    return RunCreateCommand(document);
  } catch (...) {
    return 0;
  }
}

int32_t RunCreateCommand(MQDocument document) {
  const HWND window = static_cast<HWND>(
      reinterpret_cast<MQ_GetWindowHandleProc>(hostFunctions.MQ_GetWindowHandle)());
  const INT_PTR result =
      DialogBoxParamA(static_cast<HINSTANCE>(moduleInstance), MAKEINTRESOURCEA(kParameterDialogId),
                      window, reinterpret_cast<DLGPROC>(ParameterDialogProc), 0);
  if (result != 1) return 0;
  DureduPolyline polyline;
  if (!GenerateDuredu(dureduParams, kBuildEdition, &polyline)) return 0;
  return InsertDureduObject(document, polyline);
}
