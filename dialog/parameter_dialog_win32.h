// The parameter dialog's procedure, in the platform's own types, and the resource instance it
// needs: for the create command that runs the dialog and for the tests that run it directly.
#pragma once

#include <windows.h>

#include "dialog/dialog.h"

// The module whose resources hold template 101 and bitmap 1030: the plug-in library's own
// instance, which its load notification stores (a test program that links the dialog sets its
// own).
extern HINSTANCE moduleInstance;

// The dialog procedure of template 101, run with DialogBoxParamA. Returns 1 for WM_INITDIALOG and
// 0 for every other message. The dialog ends with 1 only after OK has stored a whole parameter
// set into dureduParams and generated its spiral into dureduPolyline; with 0 at Cancel, Esc and
// the close box, which leave dureduParams alone. OK with nothing selected (curveType -1) or an
// empty field stops silently, keeping what it stored before; OK with a set the generator refuses
// keeps the dialog open with the texts as typed, leaves dureduPolyline empty and sounds the
// warning beep. Only curveType and previewType are read back: every opening shows the default
// texts and selects curveType, and the picture shows frame previewType, which every notification
// of the curve list sets to its selection.
INT_PTR CALLBACK ParameterDialogProc(HWND dialog, UINT message, WPARAM wordParam, LPARAM longParam);
