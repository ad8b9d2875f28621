/*
 * Holds the help's texts and hands them out in two forms: section by section, and joined into the
 * one topic the help window opens. Most sections are a fixed table; the one on shortcut keys is
 * generated, by walking the accelerator tables, naming each key, and looking its command up in the
 * menu, and HelpSectionAt slips it in among the others. ModelIndexText joins the introduction and
 * all sections, FindHelpTopic finds that text by keyword, and HelpPageFor adds a caption or an
 * answer for an unknown keyword. The joined texts are made at first use and then kept, so pointers
 * into them stay good, while HelpPageFor's own buffers are written again at each call.
 */
#include "app/help/help_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "resources/shell_resources.h"

namespace {

// Goes into the index topic only. HelpSectionAt does not return it, so the manual page, which has
// a description of its own, does not repeat it.
constexpr const char* kIntroduction =
    "The KVN Model Editor shapes the flight-model files (.fmd) from which the flight "
    "simulator builds its aircraft: the airframe outline seen from above, nose to the right, "
    "with the fin drawn beside it, and the aircraft's physical parameters.";

// The shortcut keys' section; its text is made from the table.
constexpr const char* kShortcutHeading = "SHORTCUT KEYS";

// The order here is the order shown. A "\n" ends a paragraph, and a paragraph stays on one line
// however long, since the manual page fills each line separately; a break put in just to shorten a
// line would split the paragraph there. The last paragraph of a text has no "\n", because whoever
// joins the sections adds the space between them. The pieces of a literal are joined as they
// stand, so each needs its own space at the seam.
constexpr HelpSection kFixedSections[] = {
    {"MODEL FILES",
     "Model files live in the project directory. It is named by the first word of the file "
     "project.dat in the directory the editor starts in; without that file it is the starting "
     "directory itself. The menu entry starts the editor in your models folder, KVN Models in "
     "your documents folder (Documents\\KVN Models on Windows, ~/Documents/KVN Models or your "
     "XDG documents folder on Linux), made with the example aircraft on the first start.\n"
     "New: back to the default aircraft, untitled.\n"
     "Open: pick a model file of the project directory from the list.\n"
     "Save: write the document under its name (an untitled one asks for a name).\n"
     "Save As: type a name or pick one from the list; the name always gets the extension "
     ".fmd. Tick \"New model file\" to write the new layout (version 2, 21 points, the full "
     "engine block); leave it clear for the old one (version 1, 19 points).\n"
     "Exit: leave the editor.\n"
     "Whenever unsaved changes would be lost (New, Open, Exit, closing the window, logging "
     "off) the editor asks \"Save current changes?\": Yes saves under a name you choose, No "
     "drops the changes, Cancel goes back to the editor.\n"
     "While there are unsaved changes the title ends in \" *\": \"KVN Model Editor - "
     "plane.fmd *\". Saving, opening, New, and undoing back to the state last saved take the "
     "mark away.\n"
     "Save As asks \"'NAME' already exists. Replace it?\" before it writes over another file: "
     "Yes replaces it, No returns to the dialog with the name kept. Saving the document under "
     "its own name asks nothing.\n"
     "A new model file (version 2) saved as an old one (version 1) loses what the old layout "
     "does not hold (the autopilot, the restart height, the fast shape speed, the full engine "
     "block, the spare point). When it would, Save As lists those values and asks whether to "
     "save all the same: No returns to the dialog with \"New model file\" ticked again.\n"
     "An old model file's idle thrust and restart height can be typed, but the old layout "
     "does not hold them. When Save or Save As is about to write an old model file and you "
     "changed such a value since the model was new, opened or last saved, the editor names it "
     "and asks first: Yes saves, No saves nothing.\n"
     "A save that fails says why on a second line (\"Permission denied\"); Save As then "
     "returns to its dialog with the name kept, to choose another name or folder.\n"
     "A file that ends early opens as far as it goes, with a warning that names the first "
     "value it lacks: that value and all after it are the defaults, and a save writes them.\n"
     "A name that holds a line break, a tab or a mark that turns the text around is shown on "
     "one line in the lists, the title and the warnings: as \"\\n\", \"\\t\" or \"\\u202e\", "
     "a backslash as \"\\\\\"; the file keeps its name."},
    {"EDITING THE OUTLINE",
     "Press a mouse button near a point of the outline to select it; its coordinates appear in "
     "the status strip. Hold the left button and move the mouse to drag the point; a small "
     "square follows the cursor. When you release the button the outline is tidied: it stays "
     "symmetric about the centreline, ordered from nose to tail and inside the view.\n"
     "Hold Ctrl while you drag to put the point on the nearest crossing of the grid as it is "
     "drawn (metres or feet, at the zoom shown), in whole model units; the outline is tidied at "
     "the release as ever.\n"
     "While you drag, the lines the release will change are drawn in orange: the mirrored "
     "partner, and the point where the order or the limits will put it. The release leaves "
     "exactly that outline. Display > Rule Preview turns the preview off; a drag then shows only "
     "the small square and the coordinates.\n"
     "The arrow keys move the selected point (the red handle) by one model unit, Shift+arrow "
     "by ten; the outline is tidied after each key as after a release. Keys do nothing during "
     "a drag.\n"
     "Tab selects the next point and Shift+Tab the previous one, Vertex 1 to 19 as the status "
     "strip numbers them, round from the last to the first; the handle, the status strip and "
     "the arrow keys then follow it as after a click; zoomed in, the view moves just enough to "
     "show it. Vertex 1 is selected when the editor starts.\n"
     "Edit > Point... (Enter) types the selected point's place: X and Y in the units the view "
     "shows, metres as 7.08, feet and inches as 23'3\" (either is taken, whatever the view "
     "shows: 7.08 m, 23', 3\" and 23' 3.5\" too; a bare number is in the view's units). OK "
     "puts the point there, to the nearest model unit (1/24 m), and tidies the outline as a "
     "release does: its mirror point follows, and where the order or the view's limits move it, "
     "the status strip shows where it went. It is one step of Undo. A text that is no length, "
     "or a place beyond the plan's reach, is explained and the dialog stays with your texts.\n"
     "With a screen reader, the view is named \"Plan view\" and its description says the "
     "selected point, its place in the view's units and both speeds (\"Vertex 7: 7.08, 2.50 "
     "m. Max speed 615, min speed 114\"); it is read again at each selection, move, release, "
     "undo and dialog OK. Each box of a dialog is named by its label, with the column head "
     "where one label covers a row (\"Thrust Produced: Maximum\"); the Performance window's "
     "picture reads as its rows: both speeds, then each input's pull on them at +10% and -10%."},
    {"UNDO AND REDO",
     "Edit > Undo (Ctrl+Z) takes back the last edit, Edit > Redo (Ctrl+Y or Ctrl+Shift+Z) "
     "does it again; each is greyed when there is nothing to take back or redo. One step is a "
     "drag that moved a point, a parameter dialog closed with OK that changed the model, a run "
     "of arrow-key moves of one point, or a change of the blueprint. A new edit drops the steps "
     "that could be redone. New and Open start afresh; Save keeps the steps."},
    {"PARAMETERS",
     "Edit > Properties (or a double-click with the left button): weight, drags, angles, "
     "handling and the aircraft's capabilities.\n"
     "Edit > Engine (or a double-click with the right button): engines, thrust, fuel and "
     "ceiling.\n"
     "OK keeps the values, brought within their limits; Cancel restores what was there.\n"
     "A box whose text OK would change (not a number, outside its limits, or bound by another "
     "box, as the afterburner thrust is by 1.5 x the maximum) is marked at once, a red frame on "
     "Linux, pale red on Windows, with a tip that names its range and what OK will make of it: "
     "\"0 - 500000 lb: OK makes it 7500\". The mark goes as soon as the text is one OK keeps."},
    {"DISPLAY",
     "Grid, Vertex, Filled: switch the grid, the point handles and the filled outline.\n"
     "Rule Preview: while a point is dragged, show the outline as the release will leave it.\n"
     "Units: metres, or feet and inches, for the grid and the coordinates.\n"
     "Zoom: 50 % to 200 % from the menu, about the model's origin. Zoom to Fit (Home) takes "
     "the largest of 50, 75, 100, 150, 200, 300, 400, 600 and 800 % at which the whole outline "
     "(and the blueprint, when shown) fits the plan view; Reset View (Ctrl+0) goes back to "
     "100 % and no pan. Zoom In (Ctrl+= or Ctrl++) and Zoom Out (Ctrl+-) step through all "
     "nine levels about the middle of the plan view.\n"
     "Differences: what differs from the file compared with (File > Compare With...); greyed "
     "while nothing is compared.\n"
     "Performance (F2): opens the Performance window beside the main window; F2 again, its "
     "Close button or Escape hides it.\n"
     "On a screen scaled above 100 % (125 %, 150 %, 200 % and so on) the window, its menus, "
     "dialogs and texts grow with the scale, and the plan view is drawn at the screen's own "
     "pixels: every line stays sharp and solid, as wide as the scale rounds to, and a click "
     "lands on the handle where you see it. The zoom and the model's figures do not change "
     "with the scale. Moved to a screen of another scale, the window is drawn anew at it."},
    {"COMPARING TWO AIRCRAFT",
     "File > Compare With... chooses any model file with the file dialog (it opens in the "
     "project directory) to compare the document with. Its outline is drawn as a ghost, in teal "
     "lines without fill or handles, behind the document's outline; the title ends with "
     "\"compared with NAME\". Display > Differences lists every parameter and outline point "
     "that differs, with this model's value and the other's (with as many decimals as tell "
     "the two apart: 2.004 and 2.000), and the speed estimates of both.\n"
     "File > Stop Comparing takes the ghost away; New and Open end a comparison too. File > "
     "Compare With Saved compares with the document's own file as it is on the disk, to see "
     "what is not saved yet; it is greyed while the document is untitled.\n"
     "Comparing changes nothing in the document: it is not marked changed and is no step of "
     "Undo. fmdtool diff A B prints the same differences."},
    {"PERFORMANCE WINDOW",
     "Display > Performance (F2) shows what moves the two speeds, worked out afresh at every "
     "paint of the view and, while a point is dragged, at every move of the mouse with the "
     "point where it is. At the top, both estimates. Then a row for each input of the "
     "estimates (dry weight, airframe drag, stall angle, wing efficiency, thrust, engines, and "
     "the outline's wing area, wing and tail semi-spans, fin height and root chord): how much "
     "each speed changes with that input 10 % higher (blue bar, first figure) and 10 % lower "
     "(orange bar, second figure), within the input's limits; the number of engines moves by "
     "one engine either way. Below, both speeds over the whole range of the "
     "parameter chosen under Parameter, with its value now marked.\n"
     "To reach a speed: choose the parameter, Max speed or Min speed under Wanted, type the "
     "speed and choose Find. The window gives the value of the parameter, within its limits "
     "and closest to its value now, at which the estimate is that speed; where no value is, it "
     "says so and gives the value that comes nearest. Apply sets that value: the model is "
     "brought within its limits as after a dialog's OK, and Edit > Undo takes it back in one "
     "step. A value found holds only for the model as it was: any change of the model, the "
     "outline or the document (an edit, a drag, Undo, Redo, New, Open), of the parameter, the "
     "speed chosen or the speed typed clears it and greys Apply. The main window's shortcut "
     "keys work while the window has the focus."},
    {"PANNING AND THE WHEEL",
     "Drag with the middle button to move the model in the view. The wheel moves it up and "
     "down, Shift+wheel sideways. Ctrl+wheel zooms about the point under the cursor, which "
     "stays where it is: turned away from you it zooms in. Ctrl+arrow keys look one grid step "
     "further that way: the drawing moves the other way. The panels, the speeds and the "
     "status strip stay in place. New and Open put the model back in its place; files never "
     "hold the pan or the zoom."},
    {"THE BLUEPRINT",
     "Display > Blueprint puts a drawing of a real aircraft (PNG, JPEG or BMP) behind the "
     "outline, to drag the points onto it.\n"
     "Load Blueprint: pick the picture; it is placed on the model's origin with its width the "
     "fuselage's length, at 50 % opacity. A picture that is damaged or cut short (a BMP "
     "shorter than its rows need) is refused with the reason; a PNG's text and colour-profile "
     "chunks beyond 16 KiB are left out.\n"
     "Set Scale: click two points on the drawing, then type their real distance (in metres or "
     "feet, as the view shows); Escape, a right click or Cancel ends it unchanged.\n"
     "Shift+left drag moves the picture.\n"
     "Show Blueprint hides and shows it; Opacity blends it toward white; Remove Blueprint "
     "takes it away. These items are greyed while there is no blueprint.\n"
     "While the blueprint is shown it shows through the fill (Display > Filled): over the "
     "picture each pixel of the fill is the mean of the fill's grey and the drawing beneath, "
     "so the wings do not hide it; the outline and the handles are drawn as always.\n"
     "The blueprint is kept beside the model file, in NAME.fmd.blueprint, never in the model "
     "file itself; each change of it is a step of Undo."},
    {"DIALOGS BY KEYBOARD",
     "Each dialog starts where you type first: Save As in the name box with its text selected, "
     "so that a name typed replaces it; Open on the list with its first name selected; "
     "Aircraft Properties and Power Plant in their first box with its text selected.\n"
     "Tab moves between the controls of a dialog, Enter confirms (OK) and Escape cancels. In "
     "the file dialogs the list of files is a tab stop: the arrow keys pick a name, as a click "
     "does, and Enter confirms it. The About box closes with OK, Escape or the close button. "
     "This help opens beside the main window with the keys in its text: Page Up and Page Down "
     "read it, Escape closes it."},
    {"MODELS FROM ANYWHERE, RECENT FILES AND RECOVERY",
     "Browse... in the Open and Save As dialogs opens the system's own file dialog in the "
     "project directory; a model opened or saved in another folder makes that folder the "
     "project directory, as a file named on the command line does. The system's dialog asks "
     "itself before it replaces a file.\n"
     "The File menu lists the last four model files opened or saved (1 to 4, the newest "
     "first); choosing one opens it, in its own folder, after the unsaved-changes question. A "
     "file that is no longer there says so and leaves the list. The list is kept in "
     "$XDG_CONFIG_HOME/kvn-model-editor/recent-files (~/.config/... without it) on Linux and "
     "under HKEY_CURRENT_USER\\Software\\KVN Model Editor\\Recent Files on Windows.\n"
     "Drop a model file (.fmd) on the window to open it as a recent file opens, or a picture "
     "(PNG, JPEG, BMP) to load it as the blueprint; other files are refused.\n"
     "Unsaved changes are kept in a recovery file within two seconds of each change (and "
     "before a file dialog opens): in $XDG_STATE_HOME/kvn-model-editor/ (~/.local/state/... "
     "without it) on Linux and in %LOCALAPPDATA%\\KVN Model Editor\\Recovery\\ on Windows. "
     "Saving removes it, as does No to \"Save current changes?\". Should the editor end "
     "before the changes were saved (a crash, a power cut, the process killed), the next start "
     "asks \"KVN Model Editor closed before 'NAME' was saved. Restore the unsaved changes from "
     "HH:MM on YYYY-MM-DD?\": Yes opens them as that document, unsaved (started with that "
     "document's own file named, in place of the file; with another named, the file opens once "
     "\"Save current changes?\" lets them go); No removes them. A "
     "recovery file that is damaged is renamed NAME.damaged and never opened. Where these "
     "folders cannot be written the editor says so once and works on without them."},
    {"SPEEDS",
     "The estimates \"Max speed\" and \"Min speed\" in the view are worked out afresh from the "
     "outline's areas and spans and from the parameters whenever the view is drawn."},
};

// Taken from the table's size, so a section added above is counted, listed and printed without
// another change.
constexpr int kFixedSectionCount = int(sizeof kFixedSections / sizeof kFixedSections[0]);
// The shortcut keys come after the file commands and before the outline.
constexpr int kShortcutSectionIndex = 1;

// The keys that are not a letter, a digit or a function key, by their names on the keyboard.
struct KeyName {
  // The code as it stands in an accelerator's key field.
  int key;
  const char* name;
};
// Searched from the top by AppendKeyName after letters, digits and function keys have been dealt
// with. A key bound in an accelerator table but named nowhere still appears in the help, as "key"
// and its number, so a new binding of a special key wants a row here.
constexpr KeyName kKeyNames[] = {
    {kKeyEscape, "Escape"},      {kKeyHome, "Home"},         {kKeyTab, "Tab"},
    {kKeyEnter, "Enter"},        {kKeyArrowLeft, "Left"},    {kKeyArrowRight, "Right"},
    {kKeyArrowUp, "Up"},         {kKeyArrowDown, "Down"},    {kKeyEquals, "="},
    {kKeyMinus, "-"},            {kKeyNumpadPlus, "Num +"},  {kKeyNumpadMinus, "Num -"},
};

// Appends to out rather than replacing it, as KeysText has already put the modifiers there.
// Letters, digits and function keys are worked out from the code, the others looked up.
void AppendKeyName(std::string& out, int key) {
  // For these keys the code is the character itself, so 'N' can be written as it is. Lower-case
  // codes do not match and fall through to the steps below.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    out += char(key);
    return;
  }
  // Relies on the twelve function keys having consecutive codes from kKeyF1 on: kKeyF1 + 1 gives 1
  // + 1 and so "F2".
  if (key >= kKeyF1 && key < kKeyF1 + 12) {
    out += "F" + std::to_string(key - kKeyF1 + 1);
    return;
  }
  for (const KeyName& k : kKeyNames) {
    if (k.key == key) {
      out += k.name;
      return;
    }
  }
  // Reached when no rule and no row fits. The number keeps the line in the list and tells which
  // key lacks a name.
  out += "key " + std::to_string(key);
}

// The keys' names with their modifiers; the = key with Shift is the + it types.
std::string KeysText(const Accelerator& a) {
  // Modifiers are written in a fixed order, Ctrl before Shift, whatever the order of their bits.
  // No other modifier bit is looked at, so one would not show in the name.
  std::string keys;
  if (a.modifiers & kModifierControl) keys += "Ctrl+";
  // Must come before Shift is written, since the + already implies it: Ctrl, Shift and = give
  // "Ctrl++", not "Ctrl+Shift+=". Without Shift the key goes the ordinary way and reads "Ctrl+=".
  if (a.key == kKeyEquals && (a.modifiers & kModifierShift)) return keys + "+";
  if (a.modifiers & kModifierShift) keys += "Shift+";
  AppendKeyName(keys, a.key);
  return keys;
}

// What the commands that have no menu item do.
struct KeyOnlyCommand {
  // Matched against the command of an accelerator, as the menu's items are.
  int command;
  // Printed in the place of a menu path, so it is worded as what the key does.
  const char* text;
};
// Read only after the menu has been searched without success. A command that is given a menu item
// later is named by its path, and its row here no longer has an effect.
constexpr KeyOnlyCommand kKeyOnlyCommands[] = {
    {kCommandNextPoint, "Select the next point"},
    {kCommandPreviousPoint, "Select the previous point"},
    {kCommandPanLeft, "Look a grid step left"},
    {kCommandPanRight, "Look a grid step right"},
    {kCommandPanUp, "Look a grid step up"},
    {kCommandPanDown, "Look a grid step down"},
};

// A menu item's text as the help names it: no '&', nothing from the tab on.
void AppendItemText(std::string& out, const char* text) {
  // The tab separates an item's label from the key shown beside it, and that key is in the help
  // line already. "&Save\tCtrl+S" comes out as "Save".
  for (; *text != '\0' && *text != '\t'; ++text) {
    if (*text != '&') out += *text;
  }
  while (!out.empty() && out[0] == ' ') out.erase(0, 1);
}

// "File > New": the popups around the command's item and the item itself.
std::string CommandPath(int command) {
  // The texts of the popups open at the current entry, outermost first. Eight levels are kept.
  const char* popups[8] = {};
  // How many popups are open, and so the slot the next one's text goes into.
  int depth = 0;
  // The menu is a flat list in which a popup's entries lie between its own entry and a matching
  // end entry. One pass with a depth count is enough to know which popups surround an item,
  // provided the two kinds are balanced.
  for (int i = 0; i < kMenu1.entry_count; ++i) {
    const MenuEntry& entry = kMenu1.entries[i];
    if (entry.kind == MenuEntryKind::kPopup) {
      // Deeper levels are counted but not stored, so that their end entries still bring the depth
      // back to the right level. A popup that follows another at the same depth overwrites its
      // text.
      if (depth < 8) popups[depth] = entry.text;
      ++depth;
    } else if (entry.kind == MenuEntryKind::kEndPopup) {
      // The closed popup's text stays in its slot but is not read again, since the path takes just
      // the slots below depth.
      --depth;
    } else if (entry.kind == MenuEntryKind::kItem && entry.command == command) {
      // The first item with the command wins. For New in the File popup, depth is 1 and popups[0]
      // is the File text, so the loop writes "File > " and the item's own text completes "File >
      // New".
      std::string path;
      for (int d = 0; d < depth && d < 8; ++d) {
        AppendItemText(path, popups[d]);
        path += " > ";
      }
      AppendItemText(path, entry.text);
      return path;
    }
  }
  // Comes after the whole menu has been searched, for commands that can be reached by key alone.
  for (const KeyOnlyCommand& k : kKeyOnlyCommands) {
    if (k.command == command) return k.text;
  }
  // A command known to neither table still gets a line in the help, by its number.
  return "command " + std::to_string(command);
}

// One line a key: the key, a tab, the menu item; the help window lines the tabs up.
const std::string& ShortcutSectionText() {
  // Kept for the program's life because HelpSectionAt hands out a pointer into it. It is filled
  // once, from tables that do not change while the program runs.
  static const std::string text = [] {
    std::string lines;
    // These rows must stay first and take one line each: the manual page skips exactly
    // ShortcutKeyCount() lines of this text and prints the keys in a layout of its own.
    for (int i = 0; i < ShortcutKeyCount(); ++i) {
      const ShortcutKeyText key = ShortcutKeyAt(i);
      // Large enough for the fullest row: 31 characters of keys, the tab, 95 of command, the line
      // break and the terminator make 129.
      char line[160];
      std::snprintf(line, sizeof line, "%s\t%s\n", key.keys, key.command);
      lines += line;
    }
    // The closing paragraph, on the line after the last key's row. Unlike the rows it is written
    // by hand, so the keys it names do not follow a change in the accelerator tables.
    lines +=
        "The keys work in the main window, and all but Tab, Shift+Tab, Enter and the "
        "Ctrl+arrow keys in the Performance window too. Ctrl+N, Ctrl+O and Ctrl+Q ask about "
        "unsaved changes as the menu does.";
    // Ends without a line break like the fixed sections, so the joined help shows the same gap
    // after this section as after the others.
    return lines;
  }();
  return text;
}

// The whole index topic as one text. It asks for the sections through HelpSectionCount and
// HelpSectionAt, as the manual page does, which keeps both in the same order.
const std::string& ModelIndexText() {
  static const std::string text = [] {
    std::string all = kIntroduction;
    // HelpSectionAt may build the shortcut section's text during this loop. It must not in turn
    // call ModelIndexText, whose own static is still being made at that point.
    for (int i = 0; i < HelpSectionCount(); ++i) {
      const HelpSection section = HelpSectionAt(i);
      // Two line breaks before the heading: the first ends the previous text, which has none of
      // its own, and the second leaves the blank line. The section's text follows directly under
      // its heading.
      all += std::string("\n\n") + section.heading + "\n" + section.text;
    }
    return all;
  }();
  return text;
}

// Compares whole keywords, not beginnings, and takes upper and lower case as equal. Both arguments
// must be real strings, as they are read at once.
bool SameKeyword(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold for letters outside ASCII.
    if (std::toupper(static_cast<unsigned char>(*a)) !=
        std::toupper(static_cast<unsigned char>(*b))) {
      return false;
    }
  }
  // The loop stops when either string ends, and they are the same only if both ended together.
  // "model" against "MODEL INDEX" stops at the terminator on one side and a space on the other, so
  // the answer is false.
  return *a == *b;
}

}  // namespace

// The shortcut keys first, then the plan view's.
int ShortcutKeyCount() {
  // The two tables are numbered as one list. The help's rows, the manual's key list and the number
  // of lines it skips all rest on this count.
  return kAccelerators1.entry_count + kPlanKeys.entry_count;
}

// The index runs from 0 to ShortcutKeyCount() - 1 and is not checked. The answer is a value with
// its own character arrays, so it does not depend on later calls.
ShortcutKeyText ShortcutKeyAt(int index) {
  // Indexes past the first table go on in the second, less the first one's length. Were there 10
  // shortcut keys, index 9 would be the last of them and index 12 would read kPlanKeys.entries[2].
  const bool shortcut = index < kAccelerators1.entry_count;
  const Accelerator& a = shortcut ? kAccelerators1.entries[index]
                                  : kPlanKeys.entries[index - kAccelerators1.entry_count];
  ShortcutKeyText text{};
  // Copies the characters out of a temporary string that is gone at the end of the statement. Text
  // beyond the array's size is cut, and the terminator is written in either case.
  std::snprintf(text.keys, sizeof text.keys, "%s", KeysText(a).c_str());
  // The same for the menu path, of which up to 95 characters are kept; deeply nested or long menu
  // texts are what could reach that.
  std::snprintf(text.command, sizeof text.command, "%s", CommandPath(a.command).c_str());
  return text;
}

// One more than the table holds, for the generated shortcut section.
int HelpSectionCount() {
  return kFixedSectionCount + 1;
}

// Valid from 0 to HelpSectionCount() - 1, without a check. The struct is copied, but its pointers
// lead to literals or to the kept shortcut text, so they outlive the call.
HelpSection HelpSectionAt(int index) {
  if (index == kShortcutSectionIndex) return {kShortcutHeading, ShortcutSectionText().c_str()};
  // Sections after the inserted one lie one place earlier in the table: index 0 reads row 0, index
  // 1 is the shortcut keys, index 2 reads row 1.
  return kFixedSections[index < kShortcutSectionIndex ? index : index - 1];
}

// The keyword must not be null, as SameKeyword reads it. The topic returned belongs to the table
// inside and stays valid, so the caller keeps the pointer and frees nothing.
const HelpTopic* FindHelpTopic(const char* keyword) {
  // Static both because a pointer to a row is returned and because its text is costly to put
  // together. The first call, whatever its keyword, builds the complete index text.
  static const HelpTopic topics[] = {
      {kHelpIndexKeyword, "Model Index", ModelIndexText().c_str()},
  };
  for (const HelpTopic& topic : topics) {
    if (SameKeyword(topic.keyword, keyword)) return &topic;
  }
  // Null tells HelpPageFor to make its page for an unknown keyword.
  return nullptr;
}

namespace {

// Scratch: the texts of the last page asked for, which HelpPageFor's answer points at.
char help_caption[320];
// Written only for a keyword without a topic. It is apart from the caption because such a page
// needs both texts at the same time.
char help_missing[320];

}  // namespace

// Gives a page for any keyword, known or not, so the caller has no failure to handle. The caption,
// and the text of an unknown keyword's page, lie in shared buffers: show or copy them before
// asking again. The keyword must not point into those buffers, since they are written while it is
// being read.
HelpPage HelpPageFor(const char* keyword) {
  const HelpTopic* topic = FindHelpTopic(keyword);
  // A known topic is named by its title, so "model index" typed in any case is captioned "Model
  // Index"; an unknown keyword appears as it was given.
  const char* name = topic ? topic->title : keyword;
  std::snprintf(help_caption, sizeof help_caption, "KVN Model Editor Help - %s", name);
  // Here the text is the topic's own and not a buffer, so its length is not limited and the next
  // call changes just the caption.
  if (topic) return {help_caption, topic->text};
  // A very long keyword is cut to the buffer's size, and the closing words are then lost with its
  // end.
  std::snprintf(help_missing, sizeof help_missing, "There is no help on \"%s\".", keyword);
  return {help_caption, help_missing};
}
