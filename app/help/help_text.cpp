#include "app/help/help_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "resources/shell_resources.h"

namespace {

constexpr const char* kIntroduction =
    "The KVN Model Editor shapes the flight-model files (.fmd) from which the flight "
    "simulator builds its aircraft: the airframe outline seen from above, nose to the right, "
    "with the fin drawn beside it, and the aircraft's physical parameters.";

// The shortcut keys' section; its text is made from the table.
constexpr const char* kShortcutHeading = "SHORTCUT KEYS";

constexpr HelpSection kFixedSections[] = {
    {"MODEL FILES",
     "Model files live in the project directory. It is named by the first word of the file "
     "project.dat in the directory the editor starts in; without that file it is the starting "
     "directory itself. On Windows the Start-menu entry starts the editor in Documents\\KVN "
     "Models, the folder the installer made for your models, with the example aircraft.\n"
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
     "A file that ends early opens as far as it goes, with a warning that names the first "
     "value it lacks: that value and all after it are the defaults, and a save writes them."},
    {"EDITING THE OUTLINE",
     "Press a mouse button near a point of the outline to select it; its coordinates appear in "
     "the status strip. Hold the left button and move the mouse to drag the point; a small "
     "square follows the cursor. When you release the button the outline is tidied: it stays "
     "symmetric about the centreline, ordered from nose to tail and inside the view.\n"
     "The arrow keys move the selected point (the red handle) by one model unit, Shift+arrow "
     "by ten; the outline is tidied after each key as after a release. Keys do nothing during "
     "a drag."},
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
     "OK keeps the values, brought within their limits; Cancel restores what was there."},
    {"DISPLAY",
     "Grid, Vertex, Filled: switch the grid, the point handles and the filled outline.\n"
     "Units: metres, or feet and inches, for the grid and the coordinates.\n"
     "Zoom: 50 % to 200 % from the menu, about the model's origin. Zoom to Fit (Home) takes "
     "the largest of 50, 75, 100, 150, 200, 300, 400, 600 and 800 % at which the whole outline "
     "(and the blueprint, when shown) fits the plan view; Reset View (Ctrl+0) goes back to "
     "100 % and no pan.\n"
     "Differences: what differs from the file compared with (File > Compare With...); greyed "
     "while nothing is compared.\n"
     "Performance (F2): opens the Performance window beside the main window; F2 again, its "
     "Close button or Escape hides it."},
    {"COMPARING TWO AIRCRAFT",
     "File > Compare With... chooses any model file with the file dialog (it opens in the "
     "project directory) to compare the document with. Its outline is drawn as a ghost, in teal "
     "lines without fill or handles, behind the document's outline; the title ends with "
     "\"compared with NAME\". Display > Differences lists every parameter and outline point "
     "that differs, with this model's value and the other's, and the speed estimates of both.\n"
     "File > Stop Comparing takes the ghost away; New and Open end a comparison too. File > "
     "Compare With Saved compares with the document's own file as it is on the disk, to see "
     "what is not saved yet.\n"
     "Comparing changes nothing in the document: it is not marked changed and is no step of "
     "Undo. fmdtool diff A B prints the same differences."},
    {"PERFORMANCE WINDOW",
     "Display > Performance (F2) shows what moves the two speeds, worked out afresh at every "
     "paint of the view and, while a point is dragged, at every move of the mouse with the "
     "point where it is. At the top, both estimates. Then a row for each input of the "
     "estimates (dry weight, airframe drag, stall angle, wing efficiency, thrust, engines, and "
     "the outline's wing area, wing and tail semi-spans, fin height and root chord): how much "
     "each speed changes with that input 10 % higher (blue bar, first figure) and 10 % lower "
     "(orange bar, second figure), within the input's limits; the number of engines is "
     "rounded, so one engine stays one. Below, both speeds over the whole range of the "
     "parameter chosen under Parameter, with its value now marked.\n"
     "To reach a speed: choose the parameter, Max speed or Min speed under Wanted, type the "
     "speed and choose Find. The window gives the value of the parameter, within its limits "
     "and closest to its value now, at which the estimate is that speed; where no value is, it "
     "says so and gives the value that comes nearest. Apply sets that value: the model is "
     "brought within its limits as after a dialog's OK, and Edit > Undo takes it back in one "
     "step. The main window's shortcut keys work while the window has the focus."},
    {"PANNING AND THE WHEEL",
     "Drag with the middle button to move the model in the view. The wheel moves it up and "
     "down, Shift+wheel sideways. Ctrl+wheel zooms about the point under the cursor, which "
     "stays where it is: turned away from you it zooms in. The panels, the speeds and the "
     "status strip stay in place. New and Open put the model back in its place; files never "
     "hold the pan or the zoom."},
    {"THE BLUEPRINT",
     "Display > Blueprint puts a drawing of a real aircraft (PNG, JPEG or BMP) behind the "
     "outline, to drag the points onto it.\n"
     "Load Blueprint: pick the picture; it is placed on the model's origin with its width the "
     "fuselage's length, at 50 % opacity.\n"
     "Set Scale: click two points on the drawing, then type their real distance (in metres or "
     "feet, as the view shows); Escape, a right click or Cancel ends it unchanged.\n"
     "Shift+left drag moves the picture.\n"
     "Show Blueprint hides and shows it; Opacity blends it toward white; Remove Blueprint "
     "takes it away. These items are greyed while there is no blueprint.\n"
     "The blueprint is kept beside the model file, in NAME.fmd.blueprint, never in the model "
     "file itself; each change of it is a step of Undo."},
    {"DIALOGS BY KEYBOARD",
     "Tab moves between the controls of a dialog, Enter confirms (OK) and Escape cancels. In "
     "the file dialogs the list of files is a tab stop: the arrow keys pick a name, as a click "
     "does, and Enter confirms it. The About box closes with OK, Escape or the close button."},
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
     "HH:MM on YYYY-MM-DD?\": Yes opens them as that document, unsaved; No removes them. A "
     "recovery file that is damaged is renamed NAME.damaged and never opened. Where these "
     "folders cannot be written the editor says so once and works on without them."},
    {"SPEEDS",
     "The estimates \"Max speed\" and \"Min speed\" in the view are worked out afresh from the "
     "outline's areas and spans and from the parameters whenever the view is drawn."},
};

constexpr int kFixedSectionCount = int(sizeof kFixedSections / sizeof kFixedSections[0]);
// The shortcut keys come after the file commands and before the outline.
constexpr int kShortcutSectionIndex = 1;

void AppendKeyName(std::string& out, int key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    out += char(key);
  } else if (key >= kKeyF1 && key < kKeyF1 + 12) {
    out += "F" + std::to_string(key - kKeyF1 + 1);
  } else if (key == kKeyEscape) {
    out += "Escape";
  } else if (key == kKeyHome) {
    out += "Home";
  } else {
    out += "key " + std::to_string(key);
  }
}

// A menu item's text as the help names it: no '&', nothing from the tab on.
void AppendItemText(std::string& out, const char* text) {
  for (; *text != '\0' && *text != '\t'; ++text) {
    if (*text != '&') out += *text;
  }
  while (!out.empty() && out[0] == ' ') out.erase(0, 1);
}

// "File > New": the popups around the command's item and the item itself.
std::string CommandPath(int command) {
  const char* popups[8] = {};
  int depth = 0;
  for (int i = 0; i < kMenu1.entry_count; ++i) {
    const MenuEntry& entry = kMenu1.entries[i];
    if (entry.kind == MenuEntryKind::kPopup) {
      if (depth < 8) popups[depth] = entry.text;
      ++depth;
    } else if (entry.kind == MenuEntryKind::kEndPopup) {
      --depth;
    } else if (entry.kind == MenuEntryKind::kItem && entry.command == command) {
      std::string path;
      for (int d = 0; d < depth && d < 8; ++d) {
        AppendItemText(path, popups[d]);
        path += " > ";
      }
      AppendItemText(path, entry.text);
      return path;
    }
  }
  return "command " + std::to_string(command);
}

const std::string& ShortcutSectionText() {
  static const std::string text = [] {
    std::string lines;
    for (int i = 0; i < ShortcutKeyCount(); ++i) {
      const ShortcutKeyText key = ShortcutKeyAt(i);
      char line[160];
      std::snprintf(line, sizeof line, "%-14s %s\n", key.keys, key.command);
      lines += line;
    }
    lines +=
        "The keys work in the main window. Ctrl+N, Ctrl+O and Ctrl+Q ask about unsaved changes "
        "as the menu does.";
    return lines;
  }();
  return text;
}

const std::string& ModelIndexText() {
  static const std::string text = [] {
    std::string all = kIntroduction;
    for (int i = 0; i < HelpSectionCount(); ++i) {
      const HelpSection section = HelpSectionAt(i);
      all += std::string("\n\n") + section.heading + "\n" + section.text;
    }
    return all;
  }();
  return text;
}

bool SameKeyword(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::toupper(static_cast<unsigned char>(*a)) !=
        std::toupper(static_cast<unsigned char>(*b))) {
      return false;
    }
  }
  return *a == *b;
}

}  // namespace

int ShortcutKeyCount() {
  return kAccelerators1.entry_count;
}

ShortcutKeyText ShortcutKeyAt(int index) {
  const Accelerator& a = kAccelerators1.entries[index];
  std::string keys;
  if (a.modifiers & kModifierControl) keys += "Ctrl+";
  if (a.modifiers & kModifierShift) keys += "Shift+";
  AppendKeyName(keys, a.key);
  ShortcutKeyText text{};
  std::snprintf(text.keys, sizeof text.keys, "%s", keys.c_str());
  std::snprintf(text.command, sizeof text.command, "%s", CommandPath(a.command).c_str());
  return text;
}

int HelpSectionCount() {
  return kFixedSectionCount + 1;
}

HelpSection HelpSectionAt(int index) {
  if (index == kShortcutSectionIndex) return {kShortcutHeading, ShortcutSectionText().c_str()};
  return kFixedSections[index < kShortcutSectionIndex ? index : index - 1];
}

const HelpTopic* FindHelpTopic(const char* keyword) {
  static const HelpTopic topics[] = {
      {kHelpIndexKeyword, "Model Index", ModelIndexText().c_str()},
  };
  for (const HelpTopic& topic : topics) {
    if (SameKeyword(topic.keyword, keyword)) return &topic;
  }
  return nullptr;
}

HelpPage HelpPageFor(const char* keyword) {
  static char caption[320];
  static char missing[320];
  const HelpTopic* topic = FindHelpTopic(keyword);
  const char* name = topic ? topic->title : keyword;
  std::snprintf(caption, sizeof caption, "KVN Model Editor Help - %s", name);
  if (topic) return {caption, topic->text};
  std::snprintf(missing, sizeof missing, "There is no help on \"%s\".", keyword);
  return {caption, missing};
}
