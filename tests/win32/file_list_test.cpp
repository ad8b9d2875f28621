// The Open dialog's list as the dialog manager fills it: a name that holds a control character
// shows it as an escape, and choosing it still gives the name's own bytes.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "boundary/window_services.h"
#include "resources/shell_resources.h"

namespace {

std::string pattern;
std::vector<std::string> shown;
std::string chosen;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  char name[16];
  if (GetClassNameA(window, name, sizeof name) && std::string(name) == "#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// Fills the list, notes what it shows, chooses the name shown with an escape, and ends.
int ListAndChoose(int event, int, int) {
  if (event != kDialogInitialise) return 0;
  PlatformFillFileList(kIdOpenFileList, pattern.c_str());
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, LPARAM(&dialog));
  HWND list = GetDlgItem(dialog, kIdOpenFileList);
  const int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[MAX_PATH];
    SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
    shown.push_back(text);
    if (shown.back().find('\\') != std::string::npos) SendMessageA(list, LB_SETCURSEL, i, 0);
  }
  char name[MAX_PATH] = "";
  if (PlatformGetListSelection(kIdOpenFileList, name, sizeof name)) chosen = name;
  PlatformEndDialog(1);
  return 1;
}

TEST(ListedNameTest, ANameWithAControlCharacterShowsItAndKeepsItsBytes) {
  // In the Western code page, byte 0x81 stands for the C1 control U+0081.
  if (GetACP() != 1252) GTEST_SKIP() << "code page " << GetACP();
  char temp[MAX_PATH];
  ASSERT_NE(0u, GetTempPathA(sizeof temp, temp));
  const std::string folder = std::string(temp) + "kvn-list-" + std::to_string(GetTickCount());
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const std::string odd = "odd\x81name.fmd";
  for (const std::string& name : {std::string("plain.fmd"), odd}) {
    HANDLE file = CreateFileA((folder + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << name;
    CloseHandle(file);
  }
  pattern = folder + "\\*.fmd";
  EXPECT_EQ(1, PlatformRunDialog(kDialog5, ListAndChoose));
  EXPECT_EQ((std::vector<std::string>{"odd\\u0081name.fmd", "plain.fmd"}), shown);
  EXPECT_EQ(odd, chosen);
  for (const std::string& name : {std::string("plain.fmd"), odd}) {
    DeleteFileA((folder + "\\" + name).c_str());
  }
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
