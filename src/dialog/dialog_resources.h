// The identifiers of the parameter dialog's resources, which the resource scripts and the C++
// code both read: template 101 and the controls the dialog procedure uses, bitmap 1030 (the
// preview strip) and the layout of the strip's frames. Only preprocessor directives stand outside
// the RC_INVOKED guard, so that the resource compiler can read the file.
#pragma once

// Template 101, the parameter dialog, and its six fields and curve list.
#define PELMORA_PARAMETER_DIALOG 101
#define PELMORA_FIELD_A 1000
#define PELMORA_FIELD_TURNS 1001
#define PELMORA_FIELD_B 1002
#define PELMORA_FIELD_DIVISIONS 1003
#define PELMORA_FIELD_C 1004
#define PELMORA_CURVE_LIST 1005
#define PELMORA_FIELD_RISE 1006

// Bitmap 1030, the preview strip the dialog copies one frame of.
#define PELMORA_PREVIEW_STRIP 1030

#if !defined(RC_INVOKED)
constexpr int kParameterDialogId = PELMORA_PARAMETER_DIALOG;
constexpr int kPreviewStripId = PELMORA_PREVIEW_STRIP;

constexpr int kFieldA = PELMORA_FIELD_A;
constexpr int kFieldB = PELMORA_FIELD_B;
constexpr int kFieldC = PELMORA_FIELD_C;
constexpr int kFieldRise = PELMORA_FIELD_RISE;
constexpr int kFieldTurns = PELMORA_FIELD_TURNS;
constexpr int kFieldDivisions = PELMORA_FIELD_DIVISIONS;
constexpr int kCurveList = PELMORA_CURVE_LIST;

// The preview strip: one frame a CurveType side by side, frame k at columns kPreviewFrameWidth * k;
// the dialog copies one frame to client point (kPreviewX, kPreviewY), in pixels.
constexpr int kPreviewFrameWidth = 120;
constexpr int kPreviewFrameHeight = 70;
constexpr int kPreviewX = 50;
constexpr int kPreviewY = 30;
#endif
