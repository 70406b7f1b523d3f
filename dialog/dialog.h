// The parameter block the dialog fills and the spiral its OK generates, for the create command.
// Portable; beside it:
//   dialog/dialog_resources.h       the identifiers of template 101, its controls and bitmap 1030;
//   dialog/decimal_text.h           the fields' decimal text rules;
//   dialog/parameter_dialog_win32.h the dialog procedure and what OK leaves for the create
//                                   command, with the real Win32 types.
#pragma once

#include "duredu/duredu.h"

// The one parameter block: every field 0 when the library is loaded; the dialog writes it, and
// reads back only curveType and previewType.
extern DureduParams dureduParams;

// The spiral the last accepted OK generated from dureduParams, for the create command to insert;
// empty at every other time.
extern DureduPolyline dureduPolyline;

// 1 from the OK that the open dialog accepted (its set stored whole into dureduParams, its spiral
// generated whole into dureduPolyline, the dialog ended with 1) until the next opening or
// ReleaseDureduPolyline; 0 at every other time. A dialog's result of 1 alone proves no OK: the
// modal loop that a WM_QUIT ends returns 1 too.
extern int okAccepted;

// Empties dureduPolyline, hands its memory back and clears okAccepted.
void ReleaseDureduPolyline();
