// The editor's real Windows window and dialogs, driven by the keys the dialog manager and the
// window procedure receive: Zoom to Fit and Reset View from their keys, the client area's
// minimum, the About box closed by Escape and its close button, the file lists by keyboard.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/document/file_dialogs.h"
#include "app/document/model_reset.h"
#include "app/help/about_dialog.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "platform/win32/win32_shared.h"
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

// Open starts on the list with its first name selected; Tab goes round OK and Cancel back to it;
// Down moves on, as a click would; Enter opens the name selected.
TEST_F(FileListTest, OpenByKeyboard) {
  std::snprintf(dialog_path, sizeof dialog_path, "%s*.fmd", document.project_dir);
  LRESULT first = -2, again = -2, second = -2;
  int focus = 0, focus_again = 0;
  Play({[&] {
          focus = FocusId();
          first = Selected(kIdOpenFileList);
          Key(VK_TAB);
        },
        [] { Key(VK_TAB); }, [] { Key(VK_TAB); },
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

}  // namespace
