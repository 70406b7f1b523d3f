// The parameter dialog: template 101 and its control identifiers, the preview strip's frames, and
// the parameter block the dialog fills. Portable; beside it:
//   dialog/decimal_text.h           the fields' decimal text rules;
//   dialog/parameter_dialog_win32.h the dialog procedure and what OK leaves for the create
//                                   command, with the real Win32 types.
#pragma once

// The identifiers of template 101's controls that the dialog procedure uses, as macros so that
// the resource script (which includes this header and reads only its directives) takes the same
// values: the six fields and the curve list.
#define PELMORA_FIELD_A 1000
#define PELMORA_FIELD_TURNS 1001
#define PELMORA_FIELD_B 1002
#define PELMORA_FIELD_DIVISIONS 1003
#define PELMORA_FIELD_C 1004
#define PELMORA_CURVE_LIST 1005
#define PELMORA_FIELD_RISE 1006
#define PELMORA_PARAMETER_DIALOG 101

#if !defined(RC_INVOKED)
#include "dialog/decimal_text.h"
#include "duredu/duredu.h"

// Resource identifiers of the dialog template and the preview strip in the plug-in's module.
constexpr int kParameterDialogId = PELMORA_PARAMETER_DIALOG;
constexpr int kPreviewStripId = 1030;

// The preview strip: one frame a CurveType side by side, frame k at columns kPreviewFrameWidth * k;
// the dialog copies one frame to client point (kPreviewX, kPreviewY), in pixels.
constexpr int kPreviewFrameWidth = 120;
constexpr int kPreviewFrameHeight = 70;
constexpr int kPreviewX = 50;
constexpr int kPreviewY = 30;

constexpr int kFieldA = PELMORA_FIELD_A;
constexpr int kFieldB = PELMORA_FIELD_B;
constexpr int kFieldC = PELMORA_FIELD_C;
constexpr int kFieldRise = PELMORA_FIELD_RISE;
constexpr int kFieldTurns = PELMORA_FIELD_TURNS;
constexpr int kFieldDivisions = PELMORA_FIELD_DIVISIONS;
constexpr int kCurveList = PELMORA_CURVE_LIST;

// The one parameter block: every field 0 when the library is loaded; the dialog writes it, and
// reads back only curveType and previewType.
extern DureduParams dureduParams;

// The spiral the last accepted OK generated from dureduParams, for the create command to insert;
// empty at every other time.
extern DureduPolyline dureduPolyline;

// Empties dureduPolyline and hands its memory back.
void ReleaseDureduPolyline();
#endif
