// The parameter block the dialog fills and the spiral its OK generates, for the create command.
// Portable; beside it:
//   src/dialog/dialog_resources.h       the identifiers of template 101, its controls and bitmap
//   1030; src/dialog/decimal_text.h           the fields' decimal text rules;
//   src/dialog/parameter_dialog_win32.h the dialog procedure and what OK leaves for the create
//                                   command, with the real Win32 types.
#pragma once

#include "duredu/duredu.h"

// The one parameter block: every field 0 when the library is loaded; the dialog writes it, and
// reads back only curveType and previewType.
extern DureduParams dureduParams;

// The spiral the last accepted OK generated from dureduParams, for the create command to insert;
// empty at every other time.
extern DureduPolyline dureduPolyline;

// Whether the dialog accepted an OK: the proof of one, which the dialog's result is not.
//   Value    1 from the OK that the open dialog accepted (its set stored whole into dureduParams,
//            its spiral generated whole into dureduPolyline, the dialog ended with 1) until the
//            next opening or ReleaseDureduPolyline; 0 at every other time.
//   WM_QUIT  a WM_QUIT that reaches the dialog's modal loop, as when the host shuts down while
//            the dialog is open, ends the loop with the window system's own result, 1 under Wine,
//            and stays in the thread's queue with its exit code, for the host's own loop;
//            okAccepted stays 0. So the create command adds an object only for a result of 1 with
//            okAccepted set, and it neither takes the WM_QUIT nor posts it again.
extern int okAccepted;

// Empties dureduPolyline, hands its memory back and clears okAccepted.
void ReleaseDureduPolyline();
