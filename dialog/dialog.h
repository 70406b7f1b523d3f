// The parameter dialog: the decimal text rules of its fields, and the dialog procedure that fills
// dureduParams from template 101 and shows frame previewType of bitmap 1030.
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
#include <cstdint>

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

// The one parameter block: every field 0 when the library is loaded; the dialog writes it, the
// create command reads it.
extern DureduParams dureduParams;

// The decimal-text-to-float rule of the a, b, c and rise fields: leading ASCII white space
// skipped, then the longest prefix of the form [+-] digits [. digits] [(e|E) [+-] digits] (at
// least one digit before or after the point; the full stop is the point whatever the locale),
// converted to the nearest double and then the nearest float. Text that does not begin with a
// number gives 0; a number beyond the float range gives an infinity of its sign.
float ReadDecimalFloat(const char* text);

// The decimal-text-to-integer rule of the turns and divisions fields: leading ASCII white space
// skipped, an optional sign and the longest run of digits after it. Without a digit the result
// is 0; a number beyond the signed 32-bit range gives the nearer 32-bit bound.
int32_t ReadDecimalInteger(const char* text);

// The dialog procedure of template 101, in the platform's form (window, message, word parameter,
// long parameter), with the window handle as an opaque pointer so that this header stays free of
// Windows headers; run with DialogBoxParamA, cast to DLGPROC. Returns 1 for WM_INITDIALOG and 0
// for every other message. The dialog ends with 1 only after OK has stored a whole parameter set
// that CheckDureduParams accepts, and with 0 at Cancel, Esc and the close box, which leave
// dureduParams alone. OK with nothing selected (curveType -1) or an empty field stops silently,
// keeping what it stored before; OK with a set the generator would refuse keeps the dialog open
// with the texts as typed and sounds the warning beep. Only curveType and previewType are read
// back: every opening shows the default texts and selects curveType, and the picture shows
// frame previewType, which every notification of the curve list sets to its selection.
#if defined(_WIN32)
#define PELMORA_DIALOG_CALL __stdcall
#else
#define PELMORA_DIALOG_CALL
#endif
intptr_t PELMORA_DIALOG_CALL ParameterDialogProc(void* dialog, uint32_t message,
                                                 uintptr_t wordParam, intptr_t longParam);
#endif
