// The main window's menu, built from its template with the menu calls.
#include <windows.h>

#include "platform/win32/win32_shared.h"
#include "resources/templates.h"

namespace {

UINT ItemFlags(const MenuEntry& entry) {
  return MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED);
}

// Fills the menu from the entries starting at `first` up to the end of their popup; returns
// the index of that end.
int AddEntries(HMENU menu, const MenuTemplate& layout, int first) {
  int i = first;
  for (; i < layout.entry_count && layout.entries[i].kind != MenuEntryKind::kEndPopup; ++i) {
    const MenuEntry& entry = layout.entries[i];
    if (entry.kind == MenuEntryKind::kPopup) {
      HMENU popup = CreatePopupMenu();
      i = AddEntries(popup, layout, i + 1);
      AppendMenuA(menu, MF_POPUP | MF_STRING, UINT_PTR(popup), entry.text);
      // A popup with a command of its own is greyed by it, as an item is.
      if (entry.command != 0) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID;
        info.wID = UINT(entry.command);
        SetMenuItemInfoA(menu, UINT(GetMenuItemCount(menu) - 1), TRUE, &info);
      }
    } else if (entry.kind == MenuEntryKind::kSeparator) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuA(menu, ItemFlags(entry), UINT_PTR(entry.command), entry.text);
    }
  }
  return i;
}

}  // namespace

HMENU BuildMenu(const MenuTemplate& layout) {
  HMENU bar = CreateMenu();
  AddEntries(bar, layout, 0);
  return bar;
}
