// The dialog manager's part of the platform: each dialog is run from its template with
// DialogBoxIndirectParamA, the controls keep their own state, and the handler is told what the
// user did. The handler alone decides when the dialog ends: Enter (IDOK), Escape and the
// caption's close button (IDCANCEL) only reach it as commands.
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/window/open_dialogs.h"
#include "document/shown_text.h"
#include "boundary/window_services.h"
#include "platform/win32/win32_box_names.h"
#include "platform/win32/win32_dialog_template.h"
#include "platform/win32/win32_shared.h"

namespace {

// A modal dialog: the core's record (its window the dialog's HWND) and its boxes' marks.
struct RunningDialog {
  OpenDialog open;
  const DialogTemplate* made_from = nullptr;
  HWND tips = nullptr;          // the tooltip window of the marked boxes, made at the first
  std::set<HWND> marked = {};   // the boxes marked now
};

HWND WindowOf(const OpenDialog* dialog) {
  return dialog ? static_cast<HWND>(dialog->window) : nullptr;
}

// The modal dialog running, with its marks: each dialog keeps its record as its user data.
RunningDialog* Running() {
  HWND window = WindowOf(RunningModalDialog());
  if (!window) return nullptr;
  return reinterpret_cast<RunningDialog*>(GetWindowLongPtrA(window, DWLP_USER));
}

// The control services act on the dialog the core names.
HWND ActedOnWindow() {
  return WindowOf(DialogActedOn());
}

// The notification codes the handlers know are the dialog manager's own.
static_assert(kNotifyClicked == BN_CLICKED && kNotifySelectionChange == LBN_SELCHANGE &&
              kNotifyFocus == LBN_SETFOCUS && kNotifyEditChange == EN_CHANGE);

// A marked box is drawn on this pale red, disabled or not.
constexpr COLORREF kMarkedBackground = RGB(255, 214, 214);

HBRUSH MarkedBrush() {
  static HBRUSH brush = CreateSolidBrush(kMarkedBackground);
  return brush;
}

// The background of a box the dialog manager is about to draw: the marked red, or none of ours.
INT_PTR BoxColour(RunningDialog* run, WPARAM dc, LPARAM box) {
  if (!run->marked.count(reinterpret_cast<HWND>(box))) return FALSE;
  SetBkColor(reinterpret_cast<HDC>(dc), kMarkedBackground);
  return reinterpret_cast<INT_PTR>(MarkedBrush());
}

INT_PTR CALLBACK TemplateDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* run = reinterpret_cast<RunningDialog*>(lparam);
    run->open.window = window;
    SetWindowLongPtrA(window, DWLP_USER, LONG_PTR(run));
    NameDialogBoxes(window, *run->made_from);
    return TellDialog(&run->open, kDialogInitialise);  // TRUE: focus on the first tab stop
  }
  RunningDialog* run = Running();
  if (!run || WindowOf(&run->open) != window) return FALSE;
  switch (message) {
    case WM_COMMAND:
      TellDialog(&run->open, kDialogCommand, LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:  // a disabled box
      return BoxColour(run, wparam, lparam);
    case WM_CLOSE:  // the caption's close button
      TellDialog(&run->open, kDialogCommand, kIdCancel, kNotifyClicked);
      return TRUE;
    case WM_DESTROY:
      TellDialog(&run->open, kDialogDestroy);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

HWND Win32ModalOwner() {
  HWND running = WindowOf(RunningModalDialog());
  return running ? running : Win32MainWindow();
}

void Win32ActivateOwnerAfterModal() {
  HWND owner = Win32ModalOwner();
  if (owner && IsWindowVisible(owner)) SetActiveWindow(owner);
}

// --- the platform boundary ---

int PlatformRunDialog(const DialogTemplate& dialog, DialogHandler handler) {
  const std::vector<WORD> layout = BuildDialogTemplate(dialog, WidenToFitTexts(dialog));
  RunningDialog run{OpenDialog{handler}, &dialog};
  BeginModalDialog(&run.open);
  Win32UseCommonControls();
  DialogBoxIndirectParamA(win32_instance, reinterpret_cast<LPCDLGTEMPLATEA>(layout.data()),
                          Win32MainWindow(), TemplateDialogProc, reinterpret_cast<LPARAM>(&run));
  FinishModalDialog();
  Win32ActivateOwnerAfterModal();
  return run.open.result;
}

void PlatformEndDialog(int result) {
  OpenDialog* running = RunningModalDialog();
  if (!running || !running->window) return;
  if (EndRunningDialog(result)) EndDialog(WindowOf(running), result);
}

void PlatformSetControlText(int control, const char* text) {
  SetDlgItemTextA(ActedOnWindow(), control, text);
}

int PlatformGetControlText(int control, char* buffer, int size) {
  if (size <= 0) return 0;
  buffer[0] = '\0';
  return int(GetDlgItemTextA(ActedOnWindow(), control, buffer, size));
}

void PlatformSetButtonCheck(int control, int checked) {
  CheckDlgButton(ActedOnWindow(), control, checked ? BST_CHECKED : BST_UNCHECKED);
}

int PlatformIsButtonChecked(int control) {
  return IsDlgButtonChecked(ActedOnWindow(), control) == BST_CHECKED ? 1 : 0;
}

// A control greyed while it has the focus (Apply, once it has applied) hands it on to the
// next tab stop first, as Qt does: a window without a focus would lose the keys that follow.
void PlatformEnableControl(int control, int enabled) {
  HWND dialog = ActedOnWindow();
  HWND widget = dialog ? GetDlgItem(dialog, control) : nullptr;
  if (!widget) return;
  if (!enabled && GetFocus() == widget) SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(widget, enabled ? TRUE : FALSE);
}

// As the dialog manager focuses a tab stop: WM_NEXTDLGCTL also selects an edit box's text and
// moves the default button's mark as a Tab would.
void PlatformFocusControl(int control) {
  HWND dialog = ActedOnWindow();
  HWND widget = dialog ? GetDlgItem(dialog, control) : nullptr;
  if (widget) SendMessageA(dialog, WM_NEXTDLGCTL, WPARAM(widget), TRUE);
}

namespace {

HWND DialogTips(RunningDialog* run) {
  if (!run->tips) {
    run->tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                WindowOf(&run->open), nullptr, win32_instance, nullptr);
    SendMessageW(run->tips, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  return run->tips;
}

TOOLINFOW BoxTool(RunningDialog* run, HWND box, wchar_t* text) {
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = WindowOf(&run->open);
  tool.uId = reinterpret_cast<UINT_PTR>(box);
  tool.lpszText = text;
  return tool;
}

}  // namespace

// The box turns pale red and its tip is its tooltip; while the box has the keyboard the tip is
// shown at once as a balloon under it (Common Controls 6, which the manifest asks for).
// Only a modal dialog draws the marked red (its procedure colours the boxes).
void PlatformMarkControl(int control, const char* tip) {
  RunningDialog* run = Running();
  if (!run || &run->open != DialogActedOn()) return;
  HWND box = GetDlgItem(WindowOf(&run->open), control);
  if (!box) return;
  std::wstring text = tip ? ToWide(tip) : std::wstring();
  const bool was = run->marked.count(box) != 0;
  TOOLINFOW tool = BoxTool(run, box, text.data());
  if (text.empty()) {
    if (!was) return;
    run->marked.erase(box);
    SendMessageW(DialogTips(run), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(box, EM_HIDEBALLOONTIP, 0, 0);
  } else {
    run->marked.insert(box);
    SendMessageW(DialogTips(run), was ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
    if (GetFocus() == box) {
      EDITBALLOONTIP balloon = {sizeof balloon, L"", text.c_str(), TTI_NONE};
      SendMessageW(box, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&balloon));
    }
  }
  InvalidateRect(box, nullptr, TRUE);
}

namespace {

// The names of the list's items that show another text than their own, by item data - 1.
std::vector<std::string> escaped_names;

std::string Converted(const std::string& text, UINT from, UINT to) {
  const int wide_size = MultiByteToWideChar(from, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size_t(wide_size), L'\0');
  MultiByteToWideChar(from, 0, text.data(), int(text.size()), wide.data(), wide_size);
  const int size = WideCharToMultiByte(to, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
  std::string converted(size_t(size), '\0');
  WideCharToMultiByte(to, 0, wide.data(), wide_size, converted.data(), size, nullptr, nullptr);
  return converted;
}

// A listed name, in the ANSI code page, shown with the escapes of a report where it holds
// control characters (the code page's own, or those it maps bytes to, such as U+0081) or
// bidirectional controls; empty when it shows as it is.
std::string ShownListName(const std::string& name) {
  const std::string unicode = Converted(name, CP_ACP, CP_UTF8);
  const std::string shown = OneLine(unicode);
  return shown == unicode ? std::string() : Converted(shown, CP_UTF8, CP_ACP);
}

// Gives every item whose name would hide what it is the escaped text, keeping its name.
void EscapeListedNames(HWND list) {
  escaped_names.clear();
  const int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0);
    if (length == LB_ERR) continue;
    std::string name(size_t(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(name.data()));
    name.resize(size_t(length));
    const std::string shown = ShownListName(name);
    if (shown.empty()) continue;
    escaped_names.push_back(name);
    SendMessageA(list, LB_DELETESTRING, WPARAM(i), 0);
    SendMessageA(list, LB_INSERTSTRING, WPARAM(i), LPARAM(shown.c_str()));
    SendMessageA(list, LB_SETITEMDATA, WPARAM(i), LPARAM(escaped_names.size()));
  }
}

}  // namespace

// DlgDirListA writes into the pattern it is given, so it gets a copy. The names come in the
// ANSI code page, as the file system's A calls take them back.
void PlatformFillFileList(int control, const char* pattern) {
  char writable[MAX_PATH + 16];
  HWND list = GetDlgItem(ActedOnWindow(), control);
  escaped_names.clear();
  if (std::strlen(pattern) >= sizeof writable) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    return;
  }
  std::strcpy(writable, pattern);
  if (!DlgDirListA(ActedOnWindow(), writable, control, 0, DDL_READWRITE)) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    return;
  }
  EscapeListedNames(list);
}

namespace {

// The messages of a list box, or of a drop-down list (a combo box) where it is one.
struct ListMessages {
  UINT add, count, select, selected;
};

ListMessages MessagesOf(HWND list) {
  char name[16];
  if (GetClassNameA(list, name, sizeof name) && lstrcmpiA(name, "ComboBox") == 0) {
    return {CB_ADDSTRING, CB_GETCOUNT, CB_SETCURSEL, CB_GETCURSEL};
  }
  return {LB_ADDSTRING, LB_GETCOUNT, LB_SETCURSEL, LB_GETCURSEL};
}

}  // namespace

void PlatformAddListLine(int control, const char* text) {
  HWND list = GetDlgItem(ActedOnWindow(), control);
  if (list) SendMessageA(list, MessagesOf(list).add, 0, reinterpret_cast<LPARAM>(text));
}

void PlatformSelectListItem(int control, int index) {
  HWND list = GetDlgItem(ActedOnWindow(), control);
  if (!list) return;
  const ListMessages messages = MessagesOf(list);
  if (index >= 0 && index < SendMessageA(list, messages.count, 0, 0)) {
    SendMessageA(list, messages.select, WPARAM(index), 0);
  }
}

// LB_ERR and CB_ERR are both -1: none selected.
int PlatformGetListIndex(int control) {
  HWND list = GetDlgItem(ActedOnWindow(), control);
  if (!list) return -1;
  const LRESULT chosen = SendMessageA(list, MessagesOf(list).selected, 0, 0);
  return chosen < 0 ? -1 : int(chosen);
}

// An item showing an escaped text gives its own name; the others the text DlgDirSelectExA
// reads.
int PlatformGetListSelection(int control, char* buffer, int size) {
  HWND window = ActedOnWindow();
  const LRESULT selected = SendDlgItemMessageA(window, control, LB_GETCURSEL, 0, 0);
  if (size <= 1 || selected == LB_ERR) return 0;
  const LRESULT data = SendDlgItemMessageA(window, control, LB_GETITEMDATA, WPARAM(selected), 0);
  if (data > 0 && size_t(data) <= escaped_names.size()) {
    const std::string& name = escaped_names[size_t(data) - 1];
    const size_t length = name.size() < size_t(size) - 1 ? name.size() : size_t(size) - 1;
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return 1;
  }
  DlgDirSelectExA(window, buffer, size, control);
  return 1;
}
