// Menu and dialog templates as constant tables: what a resource script would hold.
// The Qt layer builds the real menu and dialogs from them; the core refers to them by name.
#pragma once

#include <cstdint>

enum class ControlKind {
  kPushButton,
  kDefaultPushButton,
  kAutoCheckBox,
  kEdit,
  kListBox,
  kGroupBox,
  kLeftText,
  kRightText,
  kCentredText,
  kDropDownList,  // a list of choices that drops down below a box showing the one chosen
  kPanel,         // an area the core paints itself, through the drawing surface
};

// Style bits of a control.
enum ControlStyle : uint32_t {
  kStyleTabStop = 1u << 0,
  kStyleBorder = 1u << 1,
  kStyleVerticalScroll = 1u << 2,
  kStyleNotify = 1u << 3,     // list box reports selection changes to the dialog
  kStyleNoHScroll = 1u << 4,  // edit box: no horizontal scrolling (ES_AUTOHSCROLL absent)
  kStyleUnsorted = 1u << 5,   // list box keeps the order names are added
};

constexpr int kControlStatic = -1;  // labels and group boxes without an id

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, width, height;  // dialog units
  uint32_t style;
};

struct DialogTemplate {
  const char* name;                 // "DIALOG_3"
  const char* caption;              // "Aircraft Properties"
  int width, height;                // dialog units
  const ControlTemplate* controls;  // in tab order
  int control_count;
};

enum class MenuEntryKind { kPopup, kEndPopup, kItem, kSeparator };

// A menu as a flat list: a popup's entries follow it up to its kEndPopup; an item outside any
// popup is a top-level command.
struct MenuEntry {
  MenuEntryKind kind;
  const char* text;
  int command;  // items; a popup greyed as a whole names itself by one (never chosen); a
                // separator that the core may hide
  int checked;  // initial check mark, items only
};

struct MenuTemplate {
  const char* name;
  const MenuEntry* entries;
  int entry_count;
};

// Keys as the core names them, whatever the window system: a letter key by its capital letter,
// a digit key by its digit, the others by the numbers Windows gives its virtual keys. Each platform translates its own.
enum KeyCode {
  kKeyTab = 0x09,
  kKeyEnter = 0x0D,  // Return, and Enter on the keypad
  kKeyEscape = 0x1B,
  kKeyHome = 0x24,
  kKeyArrowLeft = 0x25,
  kKeyArrowUp = 0x26,
  kKeyArrowRight = 0x27,
  kKeyArrowDown = 0x28,
  kKeyNumpadPlus = 0x6B,
  kKeyNumpadMinus = 0x6D,
  kKeyF1 = 0x70,
  kKeyF2 = 0x71,
  kKeyEquals = 0xBB,  // the key of = and + beside Backspace (+ alone on some layouts)
  kKeyMinus = 0xBD,   // the key of - and _
};
// The modifier keys held with a key or a wheel turn, as a set of bits.
enum KeyModifier { kModifierShift = 1 << 0, kModifierControl = 1 << 1 };

// A key and exactly these modifiers run the command.
struct Accelerator {
  int key;
  int modifiers;
  int command;
};

struct AcceleratorTable {
  const char* name;
  const Accelerator* entries;
  int entry_count;
};
