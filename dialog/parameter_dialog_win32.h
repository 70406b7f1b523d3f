// The parameter dialog's procedure, in the platform's own types: for the create command that runs
// the dialog and for the tests that run it directly.
#pragma once

#include <windows.h>

#include "dialog/dialog.h"

// The dialog procedure of template 101, run with DialogBoxParamA. Bitmap 1030 is taken from the
// module the dialog was opened from (the instance given to DialogBoxParamA, which the dialog window
// keeps), so the procedure serves whichever module holds the resources. Returns 1 for WM_INITDIALOG
// and 0 for every other message. Every opening clears okAccepted. An OK that stores a whole
// parameter set into dureduParams and generates its spiral into dureduPolyline is accepted: it
// sets okAccepted and ends the dialog with 1, and every later OK of that dialog (one sent before
// its window is gone) changes nothing, sounds nothing and ends nothing. Cancel, Esc and the close
// box end it with 0 and leave dureduParams alone. The dialog's result is 1 also when a WM_QUIT
// ends the modal loop, which the loop leaves in the queue; okAccepted then stays 0, which is how
// the create command tells it from OK. OK with nothing selected (curveType -1) or an empty field
// stops silently, keeping what it stored before; OK with a set the generator refuses keeps the
// dialog open with the texts as typed, leaves dureduPolyline empty and sounds the warning beep.
// Only curveType and previewType are read back: every opening shows the default texts and selects
// curveType, and the picture shows frame previewType, which every notification of the curve list
// sets to its selection.
INT_PTR CALLBACK ParameterDialogProc(HWND dialog, UINT message, WPARAM wordParam, LPARAM longParam);
