#include "platform/win32/win32_box_names.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/win32/win32_accessible.h"
#include "resources/box_names.h"
#include "resources/templates.h"

namespace {

constexpr UINT_PTR kBoxNameSubclass = 0x4B564E;  // one subclass of ours on each named box

// The texts that name a box: its label's and its column head's windows.
struct BoxLabelWindows {
  HWND label;
  HWND head;  // null without one
};

std::string ShownText(HWND window) {
  if (!window) return "";
  const int length = GetWindowTextLengthW(window);
  std::wstring wide(size_t(length) + 1, L'\0');
  GetWindowTextW(window, wide.data(), length + 1);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(size_t(bytes > 0 ? bytes : 1), '\0');
  if (bytes > 0)
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), bytes, nullptr, nullptr);
  text.resize(text.size() - 1);
  return text;
}

// The name is made when asked, from the texts shown then: a label given a new text (the
// units of the Point dialog) names its box anew.
LRESULT CALLBACK BoxNameProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR data) {
  auto* labels = reinterpret_cast<BoxLabelWindows*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(box, BoxNameProc, kBoxNameSubclass);
    delete labels;
  } else if (message == WM_GETOBJECT) {
    const std::string label = ShownText(labels->label);
    const std::string head = ShownText(labels->head);
    char name[256];
    JoinBoxName(name, sizeof name, label.c_str(), labels->head ? head.c_str() : nullptr);
    AccessibleTexts texts;
    DescribeTexts(&texts, name, "");
    if (const LRESULT answer = AnswerAccessibleObject(box, wparam, lparam, texts)) return answer;
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace

void NameDialogBoxes(HWND dialog, const DialogTemplate& made_from) {
  std::vector<HWND> controls;  // in the template's order, the order they were made in
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    controls.push_back(c);
  if (controls.size() != size_t(made_from.control_count)) return;
  for (int i = 0; i < made_from.control_count; ++i) {
    const BoxLabels labels = FindBoxLabels(made_from, i);
    if (labels.label < 0) continue;
    auto* windows = new BoxLabelWindows{controls[size_t(labels.label)],
                                        labels.head >= 0 ? controls[size_t(labels.head)] : nullptr};
    if (!SetWindowSubclass(controls[size_t(i)], BoxNameProc, kBoxNameSubclass,
                           reinterpret_cast<DWORD_PTR>(windows))) {
      delete windows;
    }
  }
}
