// The core's dialogs as the Windows dialog manager lays them out from the in-memory templates,
// in the system font of this machine (under Wine, one whose words run wider than its average
// letter): every label and check box shows its whole text on one line. The test carries the
// program's manifest, so the controls are the themed ones of Common Controls 6.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/compare/compare_commands.h"
#include "app/startup/program_records.h"
#include "model/outline.h"
#include "view/comparison.h"

#include "platform/win32/win32_dialog_template.h"
#include "platform/win32/win32_shared.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "resources/templates.h"

namespace {

INT_PTR CALLBACK Inert(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// The pixels the text needs beyond what the control gives it; 0 or less when it fits.
int Shortfall(HWND control, const ControlTemplate& item) {
  RECT client;
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  const HGDIOBJ font = SelectObject(dc, HGDIOBJ(SendMessageW(control, WM_GETFONT, 0, 0)));
  const std::wstring text = ToWide(item.text);
  RECT needed = {0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), int(text.size()), &needed, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, font);
  ReleaseDC(control, dc);
  const int box = item.kind == ControlKind::kAutoCheckBox ? GetSystemMetrics(SM_CXMENUCHECK) : 0;
  return int(needed.right - needed.left) + box - int(client.right - client.left);
}

// The manifest holds: the A calls speak UTF-8, and the controls come from Common Controls 6.
TEST(DialogLayoutTest, TheManifestGivesUtf8AndCommonControls6) {
  EXPECT_EQ(65001u, GetACP());
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  // The active context sends comctl32.dll to the side-by-side version 6.
  ACTCTX_SECTION_KEYED_DATA found = {};
  found.cbSize = sizeof found;
  EXPECT_TRUE(FindActCtxSectionStringA(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                       "comctl32.dll", &found));
  char file[MAX_PATH] = "";
  ASSERT_NE(0u, GetModuleFileNameA(GetModuleHandleA("comctl32.dll"), file, MAX_PATH));
  std::string loaded = file;
  for (char& c : loaded) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(std::string::npos, loaded.find("common-controls_6595b64144ccf1df_6.")) << file;
}

TEST(DialogLayoutTest, EveryLabelAndCheckBoxShowsItsWholeText) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  for (const DialogTemplate* dialog :
       {&kDialog1, &kDialog3, &kDialog5, &kDialog7, &kDialog14, &kDialog17, &kDialog19}) {
    const std::vector<WORD> layout = BuildDialogTemplate(*dialog, WidenToFitTexts(*dialog));
    HWND window = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEA>(layout.data()),
                                             nullptr, Inert, 0);
    ASSERT_NE(nullptr, window) << dialog->name;
    HWND control = GetWindow(window, GW_CHILD);
    for (int i = 0; i < dialog->control_count; ++i, control = GetWindow(control, GW_HWNDNEXT)) {
      const ControlTemplate& item = dialog->controls[i];
      const bool text =
          item.kind == ControlKind::kLeftText || item.kind == ControlKind::kRightText ||
          item.kind == ControlKind::kCentredText || item.kind == ControlKind::kAutoCheckBox;
      if (!text || !item.text || !item.text[0]) continue;
      EXPECT_LE(Shortfall(control, item), 0) << dialog->name << ": " << item.text;
    }
    DestroyWindow(window);
  }
}

// What the Differences dialog's list box holds once it is up, read by a timer that the dialog's
// own message loop runs, which then closes the dialog with OK.
std::vector<std::string> listed_rows;

VOID CALLBACK ReadDifferenceRows(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA("#32770", "Differences");
  if (!dialog) return;
  KillTimer(nullptr, timer);
  HWND list = GetDlgItem(dialog, kIdDifferenceList);
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
    listed_rows.push_back(text);
  }
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST(DifferencesDialogTest, ListsOneRowForEachDifference) {
  ResetProgramRecords();
  ModelFileContent other{};
  other.version = 2;
  other.model = kModelDefaults;
  other.model.thrust = 3500;
  other.model.biplane = 1;
  std::copy(std::begin(kDefaultOutline), std::end(kDefaultOutline), other.points);
  other.points[7].x = -30;
  StartComparison("C:\\models\\other.fmd", "other.fmd", other);
  listed_rows.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadDifferenceRows);
  ASSERT_NE(timer, 0u);
  ShowDifferences();
  ClearComparison();
  ASSERT_EQ(listed_rows.size(), 5u);
  EXPECT_EQ(listed_rows[0], "Biplane: this No, other Yes");
  EXPECT_EQ(listed_rows[1], "Thrust Produced: Maximum: this 3000, other 3500");
  EXPECT_EQ(listed_rows[2], "Vertex 8: this -1.00, 4.92; other -1.25, 4.92");
  EXPECT_EQ(listed_rows[3].rfind("Max speed: this ", 0), 0u) << listed_rows[3];
  EXPECT_EQ(listed_rows[4].rfind("Min speed: this ", 0), 0u) << listed_rows[4];
}

}  // namespace
