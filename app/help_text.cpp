/*
 * Finds the help text for a keyword and makes the page to show for it. The whole help is one
 * constant string in a table of topics; FindHelpTopic searches the table without regard to case,
 * and HelpPageFor calls it and adds a caption. A keyword that matches nothing still gives a page,
 * with a sentence saying so. The caption and that sentence are written into static buffers, while
 * a topic's text is handed out in place.
 */
#include "app/help_text.h"

#include <cctype>
#include <cstdio>

namespace {

// The menu names and keys in this text are plain words: nothing here ties them to the menu, so a
// renamed command or a changed key needs its edit here as well. A newline ends a paragraph, and an
// empty line comes before each heading.
constexpr const char* kModelIndexText =
    "The KVN Model Editor shapes the flight-model files (.fmd) from which the flight "
    "simulator builds its aircraft: the airframe outline seen from above, nose to the right, "
    "with the fin drawn beside it, and the aircraft's physical parameters.\n"
    "\n"
    "FILES\n"
    "Model files live in the project directory. It is named by the first word of the file "
    "project.dat in the directory the editor starts in; without that file it is the starting "
    "directory itself. On Windows the Start-menu entry starts the editor in Documents\\KVN "
    "Models, the folder the installer made for your models, with the example aircraft.\n"
    "New: back to the default aircraft, untitled; unsaved changes are dropped.\n"
    "Open: pick a model file of the project directory from the list. By keyboard: Tab to "
    "the list (its first name is selected), the arrow keys to choose, Enter to open.\n"
    "Save: write the document under its name (an untitled one asks for a name).\n"
    "Save As: type a name or pick one from the list; the name always gets the extension "
    ".fmd. Tick \"New model file\" to write the new layout (version 2, 21 points, the full "
    "engine block); leave it clear for the old one (version 1, 19 points). The list is the "
    "last Tab stop; an arrow key there puts a name into the box.\n"
    "Compare With...: choose any model file with the file dialog (it opens in the project "
    "directory) to compare the document with. Its outline is drawn as a ghost, in teal lines "
    "without fill or handles, behind the document's outline; the title ends with \"compared "
    "with NAME\". Display > Differences lists every parameter and outline point that differs, "
    "with this model's value and the other's, and the speed estimates of both.\n"
    "Stop Comparing: take the ghost away. New and Open end a comparison too.\n"
    "Compare With Saved: compare with the document's own file as it is on the disk, to see "
    "what is not saved yet.\n"
    "Comparing changes nothing in the document: it is not marked changed and is no step of "
    "Undo.\n"
    "Exit: leave the editor.\n"
    "Whenever unsaved changes would be lost (Open, Exit, closing the window, logging off) the "
    "editor asks \"Save current changes?\": Yes saves under a name you choose, No drops the "
    "changes, Cancel goes back to the editor.\n"
    "\n"
    "EDITING THE OUTLINE\n"
    "Press a mouse button near a point of the outline to select it; its coordinates appear in "
    "the status strip. Hold the left button and move the mouse to drag the point; a small "
    "square follows the cursor. When you release the button the outline is tidied: it stays "
    "symmetric about the centreline, ordered from nose to tail and inside the view.\n"
    "\n"
    "PARAMETERS\n"
    "Edit > Properties (or a double-click with the left button): weight, drags, angles, "
    "handling and the aircraft's capabilities.\n"
    "Edit > Engine (or a double-click with the right button): engines, thrust, fuel and "
    "ceiling.\n"
    "OK keeps the values, brought within their limits; Cancel restores what was there.\n"
    "\n"
    "DISPLAY\n"
    "Grid, Vertex, Filled: switch the grid, the point handles and the filled outline.\n"
    "Units: metres, or feet and inches, for the grid and the coordinates.\n"
    "Zoom: 50 % to 200 %, about the model's origin.\n"
    "Zoom > Zoom to Fit (Home): the largest zoom, up to 800 %, at which the whole outline (and "
    "the blueprint, when shown) fits the view. Zoom > Reset View (Ctrl+0): 100 %, not panned.\n"
    "Differences: what differs from the file compared with (File > Compare With...); greyed "
    "while nothing is compared.\n"
    "Performance (F2): opens the Performance window beside the main window; F2 again, its "
    "Close button or Escape hides it.\n"
    "\n"
    "SPEEDS\n"
    "The estimates \"Max speed\" and \"Min speed\" in the view are worked out afresh from "
    "the outline's areas and spans and from the parameters whenever the view is drawn.\n"
    "\n"
    "PERFORMANCE WINDOW\n"
    "Display > Performance (F2) shows what moves the two speeds, worked out afresh at every "
    "paint of the view and, while a point is dragged, at every move of the mouse with the "
    "point where it is. At the top, both estimates. Then a row for each input of the "
    "estimates (dry weight, airframe drag, stall angle, wing efficiency, thrust, engines, and "
    "the outline's wing area, wing and tail semi-spans, fin height and root chord): how much "
    "each speed changes with that input 10 % higher (blue bar, first figure) and 10 % lower "
    "(orange bar, second figure), within the input's limits; the number of engines is rounded, "
    "so one engine stays one. Below, both speeds over the whole range of the parameter chosen "
    "under Parameter, with its value now marked.\n"
    "To reach a speed: choose the parameter, Max speed or Min speed under Wanted, type the "
    "speed and choose Find. The window gives the value of the parameter, within its limits "
    "and closest to its value now, at which the estimate is that speed; where no value is, it "
    "says so and gives the value that comes nearest. Apply sets that value: the model is "
    "brought within its limits as after a dialog's OK, and Edit > Undo takes it back in one "
    "step. The main window's shortcut keys work while the window has the focus.";

// A further topic needs only a row here. The search takes the first match, so of two keywords that
// differ only in case the later one would not be found.
constexpr HelpTopic kHelpTopics[] = {
    {kHelpIndexKeyword, "Model Index", kModelIndexText},
};

bool SameKeyword(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    // The casts keep the argument within what toupper accepts: a plain char may be negative for a
    // character outside ASCII, and the result would then be undefined.
    if (std::toupper(static_cast<unsigned char>(*a)) !=
        std::toupper(static_cast<unsigned char>(*b))) {
      return false;
    }
  }
  // At least one of the words has ended here, and they are the same only if both have. For "MODEL"
  // against "MODEL INDEX" this compares a terminator with a blank and gives false; two empty words
  // are equal.
  return *a == *b;
}

}  // namespace

// The pointer goes into the constant table, so it stays valid for the whole run and the caller
// does not free it. The keyword must not be null, as SameKeyword reads it at once.
const HelpTopic* FindHelpTopic(const char* keyword) {
  for (const HelpTopic& topic : kHelpTopics) {
    if (SameKeyword(topic.keyword, keyword)) return &topic;
  }
  return nullptr;
}

HelpPage HelpPageFor(const char* keyword) {
  // Each call writes the caption anew, so a page kept from an earlier call then shows the later
  // caption; copy the text to keep it.
  static char caption[320];
  static char missing[320];
  const HelpTopic* topic = FindHelpTopic(keyword);
  // With a topic the caption shows its title, however the keyword was typed; without one the
  // keyword itself is all there is to show.
  const char* name = topic ? topic->title : keyword;
  // The fixed start takes 24 of the 319 characters the buffer can hold, which leaves 295 for the
  // name; a longer one is cut, and the string still ends with a zero.
  std::snprintf(caption, sizeof caption, "KVN Model Editor Help - %s", name);
  if (topic) return {caption, topic->text};
  // Reached only without a topic, so the buffer keeps its old sentence when a topic is found.
  std::snprintf(missing, sizeof missing, "There is no help on \"%s\".", keyword);
  return {caption, missing};
}
