// The parameter dialog's procedure: fills the curve list, reads the six fields into dureduParams
// at OK, ends at Cancel, Esc and the close box, and paints the chosen family's preview frame.
#include "dialog/parameter_dialog_win32.h"
#include "dialog/confirm_fields.h"
#include "dialog/dialog_resources.h"
#include "dialog/parameter_fields.h"
#include "editions/build_edition.h"
#include "editions/dialog_texts.h"
#include "editions/editions.h"

DureduParams dureduParams;
DureduPolyline dureduPolyline;
int okAccepted = 0;

void ReleaseDureduPolyline() {
  FreeDureduPolyline(&dureduPolyline);
  okAccepted = 0;
}

namespace {

// The θ label's text in wide characters, from the same UTF-8 literal the template is built from
// (a wide literal joined with a plain one is wide as a whole).
constexpr wchar_t kThetaLabel[] = L"" PELMORA_DIALOG_THETA_LABEL;

// One field's text with its terminating zero.
constexpr int kFieldTextSize = kFieldTextBytes + 1;

int32_t CurveListSelection(HWND dialog) {
  HWND list = GetDlgItem(dialog, kCurveList);
  return static_cast<int32_t>(SendMessageA(list, CB_GETCURSEL, 0, 0));
}

// The dialog runs through the 8-bit functions, which hand the template's UTF-16 texts on in the
// ANSI code page; one without θ (1252, Western) turns the label into "?". So this one label is
// set again through the wide-character call. Like every label it has the identifier -1, which
// GetDlgItem cannot find: it is the control after the rise field in the template, and the
// dialog's children stand in the template's order.
void ShowThetaLabel(HWND dialog) {
  HWND label = GetWindow(GetDlgItem(dialog, kFieldRise), GW_HWNDNEXT);
  if (label != nullptr) SetWindowTextW(label, kThetaLabel);
}

void OpenDialog(HWND dialog) {
  okAccepted = 0;
  const EditionTable& edition = kBuildEditionTable;
  SendDlgItemMessageA(dialog, kCurveList, CB_RESETCONTENT, 0, 0);
  // An explicit position for every text keeps the list in CurveType order despite its sort style.
  for (int i = 0; i < kCurveTypeCount; ++i) {
    SendDlgItemMessageA(dialog, kCurveList, CB_INSERTSTRING, static_cast<WPARAM>(i),
                        reinterpret_cast<LPARAM>(edition.listTexts[i]));
  }
  SendDlgItemMessageA(dialog, kCurveList, CB_SETCURSEL, static_cast<WPARAM>(dureduParams.curveType),
                      0);
  for (const ParameterField& field : kParameterFields) {
    SetDlgItemTextA(dialog, field.control, field.firstText);
  }
  ShowThetaLabel(dialog);
}

// Reads field `id` into `buffer`; false when the field is empty.
bool ReadField(HWND dialog, int id, char (&buffer)[kFieldTextSize]) {
  return GetDlgItemTextA(dialog, id, buffer, kFieldTextSize) != 0;
}

// OK, by ParameterDialogProc's rules: the selection, then the fields' texts in order up to the
// first empty one, then their conversion into dureduParams and, for a complete set, the generation
// (ConfirmFieldTexts, in the plug-in's own floating-point state). The spiral is generated here,
// once, so that a set the generator refuses never reaches the host. An OK after an accepted one (a
// host's macro can send one before the window is gone) is ignored: it would generate again and
// lose or replace the spiral the create command is to insert.
void ConfirmDialog(HWND dialog) {
  if (okAccepted) return;
  dureduParams.curveType = CurveListSelection(dialog);
  if (dureduParams.curveType == -1) return;
  char texts[kParameterFieldCount][kFieldTextSize];
  const char* read[kParameterFieldCount];
  int readCount = 0;
  while (readCount < kParameterFieldCount &&
         ReadField(dialog, kParameterFields[readCount].control, texts[readCount])) {
    read[readCount] = texts[readCount];
    ++readCount;
  }
  const int built =
      ConfirmFieldTexts(read, readCount, kBuildEdition, &dureduParams, &dureduPolyline);
  if (readCount < kParameterFieldCount) return;
  if (!built) {
    MessageBeep(MB_ICONWARNING);
    return;
  }
  okAccepted = 1;
  EndDialog(dialog, 1);
}

// The frame is shown at once, whatever the notification reports. Nothing selected gives frame -1,
// whose block lies wholly left of the strip, so that the erased background stays.
void PreviewSelection(HWND dialog) {
  dureduParams.previewType = CurveListSelection(dialog);
  InvalidateRect(dialog, nullptr, TRUE);
  UpdateWindow(dialog);
}

// The strip is loaded and released at every paint; one that fails to load paints nothing.
void PaintPreview(HWND dialog) {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(dialog, &paint);
  const HINSTANCE resources =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  HBITMAP strip = LoadBitmapA(resources, MAKEINTRESOURCEA(kPreviewStripId));
  HDC source = CreateCompatibleDC(target);
  SelectObject(source, strip);
  BitBlt(target, kPreviewX, kPreviewY, kPreviewFrameWidth, kPreviewFrameHeight, source,
         kPreviewFrameWidth * dureduParams.previewType, 0, SRCCOPY);
  DeleteDC(source);
  DeleteObject(strip);
  EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR CALLBACK ParameterDialogProc(HWND dialog, UINT message, WPARAM wordParam,
                                     LPARAM /*longParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      OpenDialog(dialog);
      return 1;  // the platform then focuses the first tab stop, OK
    case WM_COMMAND:
      switch (LOWORD(wordParam)) {
        case IDOK: ConfirmDialog(dialog); break;
        case IDCANCEL:
          // Ends later, from the queue, through the same path as the close box.
          PostMessageA(dialog, WM_CLOSE, 0, 0);
          break;
        case kCurveList: PreviewSelection(dialog); break;
      }
      return 0;
    case WM_PAINT: PaintPreview(dialog); return 0;
    case WM_CLOSE: EndDialog(dialog, 0); return 0;
  }
  return 0;
}
