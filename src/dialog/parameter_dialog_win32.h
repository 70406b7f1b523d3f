// The parameter dialog's procedure, in the platform's own types: for the create command that runs
// the dialog and for the tests that run it directly.
#pragma once

#include <windows.h>

#include "dialog/dialog.h"

// The dialog procedure of template 101, run with DialogBoxParamA: it fills the dialog at every
// opening, stores the fields and generates their spiral at OK, and shows the chosen family's
// picture. Returns 1 for WM_INITDIALOG and 0 for every other message.
//   Opening   clears okAccepted, shows the default texts and selects curveType.
//   OK        with nothing selected (curveType -1) or an empty field, stops silently, keeping what
//             it stored before. With a set the generator refuses, keeps the dialog open with the
//             texts as typed, leaves dureduPolyline empty and sounds the warning beep. With a
//             whole set, stored into dureduParams and its spiral generated into dureduPolyline,
//             it is accepted: it sets okAccepted and ends the dialog with 1, and every later OK of
//             that dialog (one sent before its window is gone) changes nothing, sounds nothing and
//             ends nothing.
//   Cancel    Cancel, Esc and the close box end the dialog with 0 and leave dureduParams alone.
//   WM_QUIT   ends the modal loop with no OK: see okAccepted (src/dialog/dialog.h).
//   Picture   frame previewType of bitmap 1030, which every notification of the curve list sets to
//             its selection. The bitmap is taken from the module the dialog was opened from (the
//             instance given to DialogBoxParamA, which the dialog window keeps), so the procedure
//             serves whichever module holds the resources.
INT_PTR CALLBACK ParameterDialogProc(HWND dialog, UINT message, WPARAM wordParam, LPARAM longParam);
