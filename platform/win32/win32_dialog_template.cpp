#include "platform/win32/win32_dialog_template.h"

#include <algorithm>
#include <string>

#include "platform/win32/win32_performance_window.h"
#include "platform/win32/win32_shared.h"
#include "resources/templates.h"

namespace {

// The predefined window classes, as the atoms a template names them by.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
constexpr WORD kComboBoxClass = 0x0085;
constexpr WORD kNamedClass = 0;  // the class is named by its text (kWin32PanelClass)

struct ControlClass {
  WORD atom;
  DWORD style;
};

ControlClass ClassOf(const ControlTemplate& control) {
  const uint32_t s = control.style;
  switch (control.kind) {
    case ControlKind::kPushButton:
      return {kButtonClass, BS_PUSHBUTTON};
    case ControlKind::kDefaultPushButton:
      return {kButtonClass, BS_DEFPUSHBUTTON};
    case ControlKind::kAutoCheckBox:
      return {kButtonClass, BS_AUTOCHECKBOX};
    case ControlKind::kGroupBox:
      return {kButtonClass, BS_GROUPBOX};
    case ControlKind::kEdit:
      return {kEditClass, DWORD(ES_LEFT) | DWORD((s & kStyleNoHScroll) ? 0 : ES_AUTOHSCROLL)};
    case ControlKind::kListBox:
      return {kListBoxClass, DWORD((s & kStyleNotify) ? LBS_NOTIFY : 0) |
                                 DWORD((s & kStyleUnsorted) ? 0 : LBS_SORT)};
    case ControlKind::kLeftText:
      return {kStaticClass, SS_LEFT};
    case ControlKind::kRightText:
      return {kStaticClass, SS_RIGHT};
    case ControlKind::kDropDownList:
      return {kComboBoxClass, CBS_DROPDOWNLIST};
    case ControlKind::kPanel:
      return {kNamedClass, 0};
    case ControlKind::kCentredText:
      break;
  }
  return {kStaticClass, SS_CENTER};
}

DWORD StyleOf(const ControlTemplate& control) {
  const uint32_t s = control.style;
  return WS_CHILD | WS_VISIBLE | ClassOf(control).style | ((s & kStyleTabStop) ? WS_TABSTOP : 0) |
         ((s & kStyleBorder) ? WS_BORDER : 0) | ((s & kStyleVerticalScroll) ? WS_VSCROLL : 0);
}

void Put(std::vector<WORD>& out, DWORD value) {
  out.push_back(LOWORD(value));
  out.push_back(HIWORD(value));
}

void PutText(std::vector<WORD>& out, const char* utf8) {
  for (wchar_t c : ToWide(utf8 ? utf8 : "")) out.push_back(WORD(c));
  out.push_back(0);
}

void AlignToDword(std::vector<WORD>& out) {
  if (out.size() % 2) out.push_back(0);
}

// v dialog units across, widened, rounded to the nearest unit.
int Across(int v, DialogWidening w) {
  return (2 * v * w.wider + w.base) / (2 * w.base);
}

void PutControl(std::vector<WORD>& out, const ControlTemplate& control, DialogWidening w) {
  AlignToDword(out);
  Put(out, StyleOf(control));
  Put(out, 0);  // no extended style
  out.push_back(WORD(Across(control.x, w)));
  out.push_back(WORD(control.y));
  out.push_back(WORD(Across(control.width, w)));
  out.push_back(WORD(control.height));
  out.push_back(WORD(control.id));  // kControlStatic is the dialog manager's -1 as well
  const WORD atom = ClassOf(control).atom;
  if (atom == kNamedClass) {
    PutText(out, kWin32PanelClass);
  } else {
    out.push_back(0xFFFF);
    out.push_back(atom);
  }
  PutText(out, control.text);
  out.push_back(0);  // no creation data
}

bool ShowsText(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kLeftText:
    case ControlKind::kRightText:
    case ControlKind::kCentredText:
    case ControlKind::kAutoCheckBox:
      return control.width > 0 && control.text && control.text[0];
    default:
      return false;
  }
}

// The pixels the control's text needs on one line in the dialog's font (mnemonic marks left
// out), and a check box's box and gap beside it.
int NeededWidth(HDC dc, const ControlTemplate& control) {
  const std::wstring text = ToWide(control.text);
  RECT area = {0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), int(text.size()), &area, DT_CALCRECT | DT_SINGLELINE);
  const int box =
      control.kind == ControlKind::kAutoCheckBox ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
  return int(area.right - area.left) + box;
}

}  // namespace

DialogWidening WidenToFitTexts(const DialogTemplate& dialog) {
  const int base = LOWORD(GetDialogBaseUnits());  // the system font's, as the dialog manager's
  if (base <= 0) return {1, 1};
  HDC dc = GetDC(nullptr);
  const HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  int wider = base;
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    if (!ShowsText(control)) continue;
    const int needed = (4 * NeededWidth(dc, control) + control.width - 1) / control.width;
    wider = std::max(wider, std::min(needed, 2 * base));
  }
  SelectObject(dc, font);
  ReleaseDC(nullptr, dc);
  return {wider, base};
}

// Without DS_SETFONT the dialog is laid out in the system font, its units a quarter of the
// font's average character width and an eighth of its height.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog, DialogWidening widening) {
  std::vector<WORD> out;
  Put(out, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER);
  Put(out, 0);
  out.push_back(WORD(dialog.control_count));
  out.push_back(0);  // x and y: DS_CENTER places the dialog
  out.push_back(0);
  out.push_back(WORD(Across(dialog.width, widening)));
  out.push_back(WORD(dialog.height));
  out.push_back(0);  // no menu
  out.push_back(0);  // the predefined dialog class
  PutText(out, dialog.caption);
  for (int i = 0; i < dialog.control_count; ++i) PutControl(out, dialog.controls[i], widening);
  return out;
}
