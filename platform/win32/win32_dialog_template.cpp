#include "platform/win32/win32_dialog_template.h"

#include <string>

#include "platform/win32/win32_window.h"
#include "resources/templates.h"

namespace {

// The predefined window classes, as the atoms a template names them by.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;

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

void PutControl(std::vector<WORD>& out, const ControlTemplate& control) {
  AlignToDword(out);
  Put(out, StyleOf(control));
  Put(out, 0);  // no extended style
  out.push_back(WORD(control.x));
  out.push_back(WORD(control.y));
  out.push_back(WORD(control.width));
  out.push_back(WORD(control.height));
  out.push_back(WORD(control.id));  // kControlStatic is the dialog manager's -1 as well
  out.push_back(0xFFFF);
  out.push_back(ClassOf(control).atom);
  PutText(out, control.text);
  out.push_back(0);  // no creation data
}

}  // namespace

// Without DS_SETFONT the dialog is laid out in the system font, its units a quarter of the
// font's average character width and an eighth of its height.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog) {
  std::vector<WORD> out;
  Put(out, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER);
  Put(out, 0);
  out.push_back(WORD(dialog.control_count));
  out.push_back(0);  // x and y: DS_CENTER places the dialog
  out.push_back(0);
  out.push_back(WORD(dialog.width));
  out.push_back(WORD(dialog.height));
  out.push_back(0);  // no menu
  out.push_back(0);  // the predefined dialog class
  PutText(out, dialog.caption);
  for (int i = 0; i < dialog.control_count; ++i) PutControl(out, dialog.controls[i]);
  return out;
}
