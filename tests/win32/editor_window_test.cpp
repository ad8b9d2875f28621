// The editor's real Windows window and dialogs, driven by the keys the dialog manager and the
// window procedure receive: Zoom to Fit and Reset View from their keys, the client area's
// minimum, the About box closed by Escape and its close button, the file lists by keyboard; the
// Performance and Help windows beside the main window and inside the work area, the result
// text within its window and the panel following a drag.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>  // DROPFILES
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/document/file_dialogs.h"
#include "app/document/model_reset.h"
#include "app/help/about_dialog.h"
#include "app/help/help_text.h"
#include "dialogs/power_plant_dialog.h"
#include "model/flight_model.h"
#include "resources/parameter_dialogs.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "estimate/speed_target.h"
#include "model/outline.h"
#include "platform/win32/win32_performance_window.h"
#include "platform/win32/win32_shared.h"
#include "platform/win32/win32_text_font.h"
#include "view/drag_state.h"
#include "render/minimum_size.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

// Steps played one at a time from a timer while a dialog runs, each on the window then having
// the focus; a dialog still up after the last step is ended so that a failing test ends.
std::vector<std::function<void()>> steps;
size_t next_step = 0;
UINT_PTR play_timer = 0;

// Ends the script's timer, so that it cannot act on a dialog of a later test.
void StopPlay() {
  if (play_timer) KillTimer(nullptr, play_timer);
  play_timer = 0;
}

void CALLBACK PlayStep(HWND, UINT, UINT_PTR, DWORD) {
  if (next_step < steps.size()) {
    steps[next_step++]();
    return;
  }
  StopPlay();
  if (HWND dialog = GetActiveWindow(); dialog && dialog != Win32MainWindow()) {
    ADD_FAILURE() << "the dialog is still open";
    EndDialog(dialog, 0);
  }
}

void Play(std::vector<std::function<void()>> script) {
  StopPlay();
  steps = std::move(script);
  next_step = 0;
  play_timer = SetTimer(nullptr, 0, 50, PlayStep);
}

// A key as the user types it: to the window with the focus, through the dialog's loop.
void Key(WPARAM key) {
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000000);
}

int FocusId() {
  return GetDlgCtrlID(GetFocus());
}

LRESULT Selected(int list) {
  return SendMessageA(GetDlgItem(GetActiveWindow(), list), LB_GETCURSEL, 0, 0);
}

std::string NameBox() {
  char text[256] = "";
  GetDlgItemTextA(GetActiveWindow(), kIdNameBox, text, sizeof text);
  return text;
}

class EditorWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Win32MainWindow()) return;  // one main window for all the tests
    win32_instance = GetModuleHandleA(nullptr);
    ASSERT_TRUE(PlatformRegisterWindowClass(kWindowClassName));
    ResetModel();
    CreateMainWindow();
    PlatformShowMainWindow();
  }
  void TearDown() override { StopPlay(); }
  HWND Main() { return Win32MainWindow(); }
};

void PressWithControl(HWND window, WPARAM key) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(window, WM_KEYDOWN, key, 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

TEST_F(EditorWindowTest, HomeFitsTheOutlineCtrlZeroResetsTheView) {
  // About 1000 x 690 pixels of client area: the default outline, 406 units from the fin's top
  // to the wing tip, fits at 150 % but not at 200 %.
  SetWindowPos(Main(), nullptr, 0, 0, 1000, 740, SWP_NOZORDER | SWP_NOMOVE);
  SendMessageA(Main(), WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(1.5f, view_state.zoom);
  EXPECT_EQ(MF_UNCHECKED, GetMenuState(GetMenu(Main()), kCommandZoom100, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(MF_CHECKED, GetMenuState(GetMenu(Main()), kCommandZoom150, MF_BYCOMMAND) & MF_CHECKED);
  PressWithControl(Main(), '0');
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
  EXPECT_EQ(MF_CHECKED, GetMenuState(GetMenu(Main()), kCommandZoom100, MF_BYCOMMAND) & MF_CHECKED);
}

// What a screen reader reads through MSAA: the client object's name and description.
struct ClientTexts {
  std::wstring name, description;
};

ClientTexts ReadClientTexts(HWND window) {
  if (!window) {
    ADD_FAILURE() << "no window to read";
    return {};
  }
  IAccessible* client = nullptr;
  EXPECT_EQ(S_OK, AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&client)));
  ClientTexts texts;
  if (!client) return texts;
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (client->get_accName(self, &text) == S_OK && text) texts.name = text;
  SysFreeString(text);
  text = nullptr;
  if (client->get_accDescription(self, &text) == S_OK && text) texts.description = text;
  SysFreeString(text);
  client->Release();
  return texts;
}

// The description changes a screen reader hears: the events on the main window's client.
int heard_changes = 0;
void CALLBACK HearChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                         DWORD) {
  if (window == Win32MainWindow() && object == OBJID_CLIENT && child == CHILDID_SELF) {
    ++heard_changes;
  }
}

// Runs the messages waiting, which bring the events out of context.
void DeliverEvents() {
  MSG message;
  for (int round = 0; round < 20; ++round) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(5);
  }
}

TEST_F(EditorWindowTest, AScreenReaderReadsThePlanViewAndHearsTabAndAnArrowKey) {
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                      HearChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(nullptr, hook);
  drag_state.selected_point = 0;
  RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const ClientTexts first = ReadClientTexts(Main());
  EXPECT_EQ(L"Plan view", first.name);
  EXPECT_EQ(0u, first.description.rfind(L"Vertex 1: ", 0));
  EXPECT_NE(std::wstring::npos, first.description.find(L" m. Max speed "));
  DeliverEvents();
  heard_changes = 0;
  SendMessageA(Main(), WM_KEYDOWN, VK_TAB, 0);
  DeliverEvents();
  EXPECT_EQ(1, heard_changes);
  const ClientTexts selected = ReadClientTexts(Main());
  EXPECT_EQ(0u, selected.description.rfind(L"Vertex 2: ", 0));
  SendMessageA(Main(), WM_KEYDOWN, VK_RIGHT, 0);
  DeliverEvents();
  EXPECT_EQ(2, heard_changes);
  const ClientTexts moved = ReadClientTexts(Main());
  EXPECT_EQ(0u, moved.description.rfind(L"Vertex 2: ", 0));
  EXPECT_NE(selected.description, moved.description);
  PressWithControl(Main(), 'Z');  // the move undone
  UnhookWinEvent(hook);
}

TEST_F(EditorWindowTest, TheClientAreaKeepsItsMinimumWidth) {
  SetWindowPos(Main(), nullptr, 0, 0, 60, 40, SWP_NOZORDER | SWP_NOMOVE);
  RECT client;
  GetClientRect(Main(), &client);
  const ClientSize least = MinimumClientSize();
  EXPECT_EQ(least.width, client.right);
  EXPECT_EQ(least.width, view_state.panel_right + 6);
  MINMAXINFO limits = {};
  SendMessageA(Main(), WM_GETMINMAXINFO, 0, LPARAM(&limits));
  RECT frame = {0, 0, least.width, least.height};
  AdjustWindowRectEx(&frame, DWORD(GetWindowLongA(Main(), GWL_STYLE)), TRUE,
                     DWORD(GetWindowLongA(Main(), GWL_EXSTYLE)));
  EXPECT_EQ(frame.bottom - frame.top, limits.ptMinTrackSize.y);
  SetWindowPos(Main(), nullptr, 0, 0, 480, 600, SWP_NOZORDER | SWP_NOMOVE);
}

TEST_F(EditorWindowTest, EscapeAndTheCloseButtonCloseTheAboutBox) {
  Play({[] { Key(VK_ESCAPE); }});
  ShowAboutBox();
  EXPECT_EQ(1u, next_step);
  Play({[] { PostMessageA(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }});  // Alt+F4 too
  ShowAboutBox();
  EXPECT_EQ(1u, next_step);
  EXPECT_EQ(Main(), GetActiveWindow());  // the main window has the keys again
}

RECT WorkArea(HWND window) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

void TogglePerformance(HWND main) {
  SendMessageA(main, WM_COMMAND, kCommandPerformance, 0);
}

// The main window maximised on the 1024 x 768 screen: the window stands at the work area's
// right edge, top edges level, and not one pixel of it off the screen.
TEST_F(EditorWindowTest, ThePerformanceWindowStaysOnTheScreenBesideAMaximisedMainWindow) {
  ShowWindow(Main(), SW_MAXIMIZE);
  TogglePerformance(Main());
  HWND window = Win32PerformanceWindow();
  ASSERT_TRUE(window && IsWindowVisible(window));
  const RECT work = WorkArea(Main());
  const RECT place = WindowRect(window);
  EXPECT_TRUE(Inside(place, work)) << place.left << "," << place.top;
  EXPECT_EQ(work.right, place.right);
  EXPECT_EQ(work.top, place.top);
  TogglePerformance(Main());
  ShowWindow(Main(), SW_RESTORE);
  // Centred, 480 wide: 272 pixels either side, too few; the same right edge, the main's top.
  TogglePerformance(Main());
  EXPECT_TRUE(Inside(WindowRect(window), work));
  EXPECT_EQ(work.right, WindowRect(window).right);
  EXPECT_EQ(WindowRect(Main()).top, WindowRect(window).top);
  TogglePerformance(Main());
}

// The longest results (each parameter and speed, a wanted speed of ten digits) wrap within
// the result's width and height, in the font the window shows them in.
TEST_F(EditorWindowTest, EveryResultFitsThePerformanceWindow) {
  TogglePerformance(Main());
  HWND window = Win32PerformanceWindow();
  HWND result = GetDlgItem(window, kIdTargetResult);
  RECT area;
  GetClientRect(result, &area);
  HDC dc = GetDC(result);
  const HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(result, WM_GETFONT, 0, 0)));
  for (int parameter = 0; parameter < kParameterInputCount; ++parameter) {
    for (int target : {kTargetMaxSpeed, kTargetMinSpeed}) {
      SendDlgItemMessageA(window, kIdParameterChoice, CB_SETCURSEL, WPARAM(parameter), 0);
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdParameterChoice, CBN_SELCHANGE),
                   LPARAM(GetDlgItem(window, kIdParameterChoice)));
      SendDlgItemMessageA(window, kIdTargetSpeedChoice, CB_SETCURSEL, WPARAM(target), 0);
      SetDlgItemTextA(window, kIdTargetSpeedBox, "2147483647");
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdFindTarget, BN_CLICKED), 0);
      char text[256] = "";
      GetWindowTextA(result, text, sizeof text);
      EXPECT_EQ(0, std::string(text).rfind("No ", 0)) << text;
      RECT needed = {0, 0, area.right, 0};
      DrawTextA(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK);
      EXPECT_LE(needed.bottom, area.bottom) << text;
    }
  }
  SelectObject(dc, old);
  ReleaseDC(result, dc);
  TogglePerformance(Main());
}

// A drag move of the wing tip (its figures follow it only at the release) repaints the panel
// with the speeds the release gives, before the release: its pixels change.
TEST_F(EditorWindowTest, ThePerformancePanelFollowsEachDragMove) {
  TogglePerformance(Main());
  HWND panel = FindWindowExA(Win32PerformanceWindow(), nullptr, kWin32PanelClass, nullptr);
  ASSERT_TRUE(panel);
  RECT area;
  GetClientRect(panel, &area);
  auto pixels = [panel, &area] {
    std::vector<COLORREF> seen;
    HDC dc = GetDC(panel);
    for (int y = 0; y < area.bottom; y += 2) {
      for (int x = 0; x < area.right / 2; x += 2) seen.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(panel, dc);
    return seen;
  };
  UpdateWindow(panel);
  const std::vector<COLORREF> before = pixels();
  const int tip = 2;
  const int32_t x = ModelToScreenX(outline[tip].x);
  const int32_t y = ModelToScreenY(outline[tip].y);
  SendMessageA(Main(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  ASSERT_EQ(tip, drag_state.selected_point);
  Sleep(kDragDelayMs + 20);
  SendMessageA(Main(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + (outline[tip].y > 0 ? -60 : 60)));
  EXPECT_NE(before, pixels());  // still held
  SendMessageA(Main(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  SendMessageA(Main(), WM_COMMAND, kCommandUndo, 0);
  TogglePerformance(Main());
}

// Beside the main window with the program's icon, the keys in its text; Escape closes it.
TEST_F(EditorWindowTest, TheHelpWindowOpensBesideWithTheKeysInItsText) {
  PlatformShowHelp(kHelpIndexKeyword);
  HWND help = FindWindowA("KVN Model Editor Help", nullptr);
  ASSERT_TRUE(help);
  EXPECT_TRUE(Inside(WindowRect(help), WorkArea(Main())));
  EXPECT_EQ(WindowRect(Main()).top, WindowRect(help).top);
  EXPECT_TRUE(GetClassLongPtrA(help, GCLP_HICON) != 0);
  HWND text = GetFocus();
  ASSERT_EQ(help, GetParent(text));
  // Its text in the window's font, which follows a change of DPI with the window's size.
  EXPECT_EQ(WPARAM(Win32TextFont(help)), WPARAM(SendMessageA(text, WM_GETFONT, 0, 0)));
  const UINT other = Win32SystemDpi() * 3 / 2;
  RECT suggested = WindowRect(help);
  suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, 3, 2);
  SendMessageA(help, WM_DPICHANGED, MAKEWPARAM(other, other), LPARAM(&suggested));
  EXPECT_EQ(other, Win32WindowDpi(help));
  EXPECT_EQ(suggested.right - suggested.left, WindowRect(help).right - WindowRect(help).left);
  EXPECT_EQ(WPARAM(Win32TextFont(help)), WPARAM(SendMessageA(text, WM_GETFONT, 0, 0)));
  EXPECT_NE(WPARAM(Win32TextFont(Main())), WPARAM(SendMessageA(text, WM_GETFONT, 0, 0)));
  const LRESULT first = SendMessageA(text, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageA(text, WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_GT(SendMessageA(text, EM_GETFIRSTVISIBLELINE, 0, 0), first);
  SendMessageA(text, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(help));
}

class FileListTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    folder_ = std::filesystem::path(temp) / ("kvn_lists_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
    for (const char* name : {"a.fmd", "b.fmd"}) std::ofstream(folder_ / name) << "x";
    std::snprintf(document.project_dir, sizeof document.project_dir, "%s\\",
                  folder_.string().c_str());
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetCurrentDirectoryA(folder_.parent_path().string().c_str());  // the listing may go there
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

// Open starts on the list with its first name selected; Tab goes round OK, Cancel and Browse...
// back to it; Down moves on, as a click would; Enter opens the name selected.
TEST_F(FileListTest, OpenByKeyboard) {
  std::snprintf(dialog_path, sizeof dialog_path, "%s*.fmd", document.project_dir);
  LRESULT first = -2, again = -2, second = -2;
  int focus = 0, focus_again = 0;
  Play({[&] {
          focus = FocusId();
          first = Selected(kIdOpenFileList);
          Key(VK_TAB);
        },
        [] { Key(VK_TAB); }, [] { Key(VK_TAB); }, [] { Key(VK_TAB); },
        [&] {
          focus_again = FocusId();
          again = Selected(kIdOpenFileList);
          Key(VK_DOWN);
        },
        [&] {
          second = Selected(kIdOpenFileList);
          Key(VK_RETURN);
        }});
  EXPECT_EQ(1, ChooseFileToOpen());
  EXPECT_EQ(kIdOpenFileList, focus);
  EXPECT_EQ(0, first);
  EXPECT_EQ(kIdOpenFileList, focus_again);
  EXPECT_EQ(0, again);
  EXPECT_EQ(1, second);
  EXPECT_TRUE(std::string(dialog_path) == "a.fmd" || std::string(dialog_path) == "b.fmd")
      << dialog_path;
}

// Save As starts in the name box with its text selected; the list is the next tab stop, and
// reaching it keeps the typed name; an arrow key picks a name into the box.
TEST_F(FileListTest, SaveAsListByKeyboard) {
  std::snprintf(dialog_path, sizeof dialog_path, "typed.fmd");
  std::string reached, picked;
  LRESULT selection = -2;
  DWORD selected_text = 0;
  int first_focus = 0, focus = 0;
  Play({[&] {
          first_focus = FocusId();
          selected_text = DWORD(SendMessageA(GetFocus(), EM_GETSEL, 0, 0));
          Key(VK_TAB);
        },
        [&] {
          focus = FocusId();
          selection = Selected(kIdSaveFileList);
          reached = NameBox();
          Key(VK_DOWN);
        },
        [&] {
          picked = NameBox();
          Key(VK_ESCAPE);
        }});
  EXPECT_EQ(0, ChooseFileToSave());
  EXPECT_EQ(kIdNameBox, first_focus);
  EXPECT_EQ(0u, LOWORD(selected_text));
  EXPECT_EQ(9u, HIWORD(selected_text));  // all of "typed.fmd"
  EXPECT_EQ(kIdSaveFileList, focus);
  EXPECT_EQ(LB_ERR, selection);
  EXPECT_EQ("typed.fmd", reached);
  EXPECT_TRUE(picked == "a.fmd" || picked == "b.fmd") << picked;
}

// Typed into the box with the focus, all of its text replaced, as the user types it.
void TypeText(const char* text) {
  SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
  for (const char* c = text; *c; ++c) PostMessageA(GetFocus(), WM_CHAR, WPARAM(*c), 0);
}

// The tooltip window the running dialog made for its marks, or null.
HWND MarkTips(HWND dialog) {
  struct Search {
    HWND dialog, found;
  } search = {dialog, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        if (GetWindow(window, GW_OWNER) == s->dialog && lstrcmpiA(name, TOOLTIPS_CLASSA) == 0) {
          s->found = window;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The tip of the box's tool, empty when it has none.
std::wstring ToolText(HWND dialog, HWND box) {
  HWND tips = MarkTips(dialog);
  if (!tips || SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0) == 0) return {};
  wchar_t text[256] = L"";
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(box);
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, WPARAM(std::size(text)), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// A pixel of the box's blank right end, as it is drawn now.
COLORREF BoxBackground(HWND box) {
  RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(box, &client);
  HDC dc = GetDC(box);
  const COLORREF pixel = GetPixel(dc, client.right - 3, client.bottom / 2);
  ReleaseDC(box, dc);
  return pixel;
}

// Typing a thrust beyond 1.5 x the maximum into the afterburner box marks it, pale red with its
// tip as its tool; typing one within takes the mark and the tool away. OK is not pressed.
TEST_F(EditorWindowTest, ABoxIsMarkedAsTypedAndTheMarkGoes) {
  ResetModel();
  document.format_version = 2;
  flight_model.reheat = 1;
  std::wstring marked_tip, cleared_tip;
  COLORREF marked = 0, cleared = 0;
  Play({[&] {
          HWND box = GetDlgItem(GetActiveWindow(), kIdAfterburnerThrust);
          SetFocus(box);
          TypeText("9000");
        },
        [&] {
          HWND box = GetDlgItem(GetActiveWindow(), kIdAfterburnerThrust);
          marked_tip = ToolText(GetActiveWindow(), box);
          marked = BoxBackground(box);
          TypeText("4000");
        },
        [&] {
          HWND box = GetDlgItem(GetActiveWindow(), kIdAfterburnerThrust);
          cleared_tip = ToolText(GetActiveWindow(), box);
          cleared = BoxBackground(box);
          Key(VK_ESCAPE);
        }});
  EXPECT_EQ(0, OpenPowerPlantDialog());
  EXPECT_EQ(3u, next_step);
  EXPECT_EQ(L"0 - 500000 lb: OK makes it 4500 (from the maximum thrust to 1.5 x it)", marked_tip);
  EXPECT_EQ(RGB(255, 214, 214), marked);
  EXPECT_EQ(L"", cleared_tip);
  // An unmarked box is the system's window colour. (Read before the first step's typing, the box
  // may not be on the screen yet on a busy machine, and GetPixel then reads nothing.)
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), cleared);
  EXPECT_NE(marked, cleared);
}

// The boxes as MSAA names them, the panel's rows as it reads them.
TEST_F(EditorWindowTest, AScreenReaderReadsTheBoxesByTheirLabelsAndThePanelsRows) {
  std::vector<std::wstring> names;
  Play({[&] {
    for (int id : {kIdNumEngines, kIdIdleThrust, kIdMaxThrust, kIdAfterburnerThrust,
                   kIdRestartHeight, kIdFuelWeight}) {
      names.push_back(ReadClientTexts(GetDlgItem(GetActiveWindow(), id)).name);
    }
    Key(VK_ESCAPE);
  }});
  OpenPowerPlantDialog();
  const std::vector<std::wstring> expected = {
      L"Number of Engines", L"Thrust Produced: Idle", L"Thrust Produced: Maximum",
      L"Thrust Produced: Afterburner", L"Restart Height", L"Fuel Weight"};
  EXPECT_EQ(expected, names);

  SendMessageA(Main(), WM_KEYDOWN, VK_F2, 0);
  ASSERT_TRUE(Win32PerformanceWindow());
  RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const ClientTexts panel =
      ReadClientTexts(GetDlgItem(Win32PerformanceWindow(), kIdPerformancePanel));
  EXPECT_EQ(L"Speeds and what moves them", panel.name);
  EXPECT_EQ(0u, panel.description.rfind(L"Max speed ", 0));
  EXPECT_NE(std::wstring::npos, panel.description.find(L"+10%: max speed "));
  SendMessageA(Main(), WM_KEYDOWN, VK_F2, 0);
}

// The cell height of a font, as GDI makes it.
LONG FontHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

TEST(TextFontRule, ASystemFontLengthScalesByTheDpiRoundedToTheNearestPixel) {
  struct Case {
    LONG length;
    UINT system_dpi, dpi;
    LONG expected;
  };
  for (const Case& c : {Case{16, 96, 96, 16}, Case{16, 96, 120, 20}, Case{16, 96, 144, 24},
                        Case{16, 96, 192, 32}, Case{20, 120, 96, 16}, Case{24, 144, 120, 20},
                        Case{-13, 96, 144, -20}, Case{7, 96, 120, 9}, Case{16, 0, 120, 16}}) {
    EXPECT_EQ(c.expected, Win32FontLengthAt(c.length, c.system_dpi, c.dpi))
        << c.length << " at " << c.system_dpi << " to " << c.dpi;
  }
}

// Under Wine every monitor has the system's DPI, so a move to another monitor is played by
// sending WM_DPICHANGED as Windows would: the window takes the suggested rectangle, its scale and
// its texts' font follow the new DPI (the status texts then measure the same logical pixels),
// and back at the system's DPI the font is the system font's size again.
TEST_F(EditorWindowTest, AChangeOfDpiSizesTheWindowAsSuggestedAndItsFontByTheRule) {
  const UINT system = Win32SystemDpi();
  LOGFONTA stock = {};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof stock, &stock);
  EXPECT_EQ(system, Win32WindowDpi(Main()));
  EXPECT_EQ(FontHeight(HFONT(GetStockObject(SYSTEM_FONT))), FontHeight(Win32TextFont(Main())));
  int32_t width_before = 0, height_before = 0;
  // A frame of 480 x 360 logical pixels at each DPI: above the least size, and within the
  // test's screen at the largest.
  const auto frame_at = [&](UINT dpi) {
    return RECT{20, 20, 20 + MulDiv(480, int(dpi), 96), 20 + MulDiv(360, int(dpi), 96)};
  };
  RECT before = frame_at(system);
  SetWindowPos(Main(), nullptr, before.left, before.top, before.right - before.left,
               before.bottom - before.top, SWP_NOZORDER);
  PlatformMeasureText("Max speed", 9, &width_before, &height_before);
  for (const UINT dpi : {120u, 144u, 192u, 96u}) {
    const UINT now = dpi == system ? system * 3 / 2 : dpi;
    RECT suggested = frame_at(now);
    SendMessageA(Main(), WM_DPICHANGED, MAKEWPARAM(now, now), LPARAM(&suggested));
    RECT after;
    GetWindowRect(Main(), &after);
    EXPECT_EQ(suggested.left, after.left) << now;
    EXPECT_EQ(suggested.top, after.top) << now;
    EXPECT_EQ(suggested.right - suggested.left, after.right - after.left) << now;
    EXPECT_EQ(suggested.bottom - suggested.top, after.bottom - after.top) << now;
    EXPECT_EQ(now, Win32WindowDpi(Main()));
    EXPECT_DOUBLE_EQ(now / 96.0, Win32WindowScale(Main()));
    LOGFONTA made = {};
    GetObjectA(Win32TextFont(Main()), sizeof made, &made);
    EXPECT_EQ(Win32FontLengthAt(stock.lfHeight, system, now), made.lfHeight) << now;
    // GDI makes it within a pixel or two of that (its cells are whole pixels).
    const double scaled = double(FontHeight(HFONT(GetStockObject(SYSTEM_FONT)))) * now / system;
    EXPECT_NEAR(scaled, FontHeight(Win32TextFont(Main())), std::max(1.0, 0.05 * scaled)) << now;
    // Painted at the new scale without a fault, the texts laid out in logical pixels.
    RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    int32_t width = 0, height = 0;
    PlatformMeasureText("Max speed", 9, &width, &height);
    EXPECT_NEAR(width_before, width, 0.15 * width_before) << now;
    EXPECT_NEAR(height_before, height, 2) << now;
  }
  SendMessageA(Main(), WM_DPICHANGED, MAKEWPARAM(system, system), LPARAM(&before));
  EXPECT_EQ(system, Win32WindowDpi(Main()));
  EXPECT_EQ(FontHeight(HFONT(GetStockObject(SYSTEM_FONT))), FontHeight(Win32TextFont(Main())));
  RECT back;
  GetWindowRect(Main(), &back);
  EXPECT_EQ(before.right - before.left, back.right - back.left);
}

}  // namespace

// A model file dropped on the main window opens: the window takes dropped files from its
// creation, and the shell, loaded at the drop, reads the file's name from it.
TEST_F(EditorWindowTest, AModelFileDroppedOnTheWindowOpens) {
  EXPECT_TRUE(GetWindowLongA(Main(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  const std::string path = KVN_EXAMPLES_DIR "/trainer_v1.fmd";
  HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + path.size() + 2);
  ASSERT_NE(nullptr, drop);
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  std::copy(path.begin(), path.end(), reinterpret_cast<char*>(files + 1));
  GlobalUnlock(drop);
  char project_before[sizeof document.project_dir];
  std::copy(std::begin(document.project_dir), std::end(document.project_dir), project_before);
  document.dirty = 0;  // nothing to ask about
  SendMessageA(Main(), WM_DROPFILES, WPARAM(drop), 0);  // the window frees it
  EXPECT_STREQ("trainer_v1.fmd", document.current_path);
  ResetModel();
  std::copy(std::begin(project_before), std::end(project_before), document.project_dir);
}
