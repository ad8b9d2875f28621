// The main window's menu, built from its template with the menu calls. A Windows menu cannot
// hide an item, so hiding or showing one builds the menu afresh from the template, with every
// check mark, greying and text the core has given its items since.
#include <windows.h>

#include <map>
#include <set>
#include <string>

#include "platform/win32/win32_shared.h"
#include "resources/templates.h"

namespace {

struct ItemState {
  int checked = -1;  // -1: as the template has it
  int enabled = 1;
  std::string text;  // empty: the template's
};

struct BuiltMenu {
  const MenuTemplate* layout = nullptr;
  std::map<int, ItemState> states;
  std::set<int> hidden;
};
BuiltMenu built;

UINT ItemFlags(const MenuEntry& entry, const ItemState& state) {
  const int checked = state.checked < 0 ? entry.checked : state.checked;
  return MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED) | (state.enabled ? 0 : MF_GRAYED);
}

// Fills the menu from the entries starting at `first` up to the end of their popup; returns
// the index of that end.
int AddEntries(HMENU menu, const MenuTemplate& layout, int first) {
  int i = first;
  for (; i < layout.entry_count && layout.entries[i].kind != MenuEntryKind::kEndPopup; ++i) {
    const MenuEntry& entry = layout.entries[i];
    if (entry.command != 0 && built.hidden.count(entry.command)) continue;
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
      AppendMenuA(menu, MF_SEPARATOR, UINT_PTR(entry.command), nullptr);
    } else {
      const ItemState& state = built.states[entry.command];
      AppendMenuA(menu, ItemFlags(entry, state), UINT_PTR(entry.command),
                  state.text.empty() ? entry.text : state.text.c_str());
    }
  }
  return i;
}

HMENU Build() {
  HMENU bar = CreateMenu();
  AddEntries(bar, *built.layout, 0);
  return bar;
}

}  // namespace

HMENU BuildMenu(const MenuTemplate& layout) {
  built = BuiltMenu{&layout, {}, {}};
  return Build();
}

void Win32NoteMenuCheck(int command, int checked) {
  built.states[command].checked = checked ? 1 : 0;
}

void Win32NoteMenuEnabled(int command, int enabled) {
  built.states[command].enabled = enabled ? 1 : 0;
}

void Win32NoteMenuText(int command, const char* text) {
  built.states[command].text = text;
}

void Win32ShowMenuItem(HWND window, int command, int shown) {
  if (built.layout == nullptr || (built.hidden.count(command) == 0) == (shown != 0)) return;
  if (shown) {
    built.hidden.erase(command);
  } else {
    built.hidden.insert(command);
  }
  HMENU old = GetMenu(window);
  SetMenu(window, Build());
  if (old) DestroyMenu(old);
  DrawMenuBar(window);
}
