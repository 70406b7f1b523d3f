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

// Empties dureduPolyline and hands its memory back.
void ReleaseDureduPolyline();
