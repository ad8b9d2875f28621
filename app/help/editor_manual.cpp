/*
 * Builds the text of the manual page as one string: a fixed head, the sections of the help, and a
 * fixed tail. The sections come from HelpSectionAt, where a paragraph is one long line, so they
 * are broken here to the page's width, while head and tail go out exactly as typed. The shortcut
 * keys take another path: they are laid out from the key table itself, and their rows in the
 * section's text are skipped. The result is put together at the first call and kept until the
 * program ends.
 */
#include "app/help/editor_manual.h"

#include <cstring>
#include <string>

#include "app/help/help_text.h"

namespace {

// Lines here are broken by hand, since this text does not pass through AppendFilled. The blank
// line at its end separates it from the first help section's heading, which UsageSections writes
// without one before it.
constexpr const char* kManualHead =
    R"(KVN-MODEL-EDITOR(1)            KVN Model Editor            KVN-MODEL-EDITOR(1)

NAME
       kvn-model-editor - edit the flight-model files (.fmd) of a flight simulator

SYNOPSIS
       kvn-model-editor [--models-folder] [FILE]
       kvn-model-editor -h | --help
       kvn-model-editor --version

DESCRIPTION
       The KVN Model Editor shows an aircraft's airframe outline as a plan view, seen from
       above with the nose to the right, on a metric or imperial grid. Its points are dragged
       with the mouse, and fixed rules keep the outline symmetric and ordered from nose to
       tail. The aircraft's 32 physical parameters are edited in two dialogs, Aircraft
       Properties and Power Plant, with fixed limits. Two estimated speeds are shown as the
       outline changes. Both versions of the model file are opened and saved.

       Display > Performance (F2) opens the Performance window beside the main window: both
       speeds, how much each changes with each of their inputs 10 % higher and lower, both
       speeds over the range of a chosen parameter, and a wanted speed to solve that
       parameter for. Apply sets the value found as one step that Edit > Undo takes back.

       Without FILE the editor starts with the default aircraft, untitled. Its model files
       live in the project directory: the first word of the file project.dat in the current
       directory, or else the current directory itself.

       File > Compare With... draws another model file's outline as a teal ghost behind the
       document's, and Display > Differences lists the parameters and points that differ;
       File > Compare With Saved compares with the document's own file on the disk. See
       also fmdtool diff.

       With FILE the editor starts with the folder of FILE as its project directory
       (project.dat is not read) and opens FILE as File > Open does. When FILE cannot be
       read, the warning "Could not read model file 'NAME'" is shown, with the reason on a
       second line, and the editor goes on with the default aircraft, untitled.

       Started from the desktop's menu (--models-folder), the editor works in the user's
       models folder: "KVN Models" in the documents folder (the one xdg-user-dir DOCUMENTS
       names, else ~/Documents; on Windows Documents\KVN Models). The first such start
       makes the folder and copies the example aircraft into it; once it exists nothing is
       copied again. A model file opened from the file manager still makes its own folder
       the project directory.

       Browse... in the Open and Save As dialogs, File > 1 to 4 (the last four model files
       opened or saved) and a model file dropped on the window open a model from any folder,
       which then becomes the project directory. A picture dropped on the window loads as
       the blueprint.

)";

// Starts straight with a heading: the blank line above it is the one UsageSections leaves after
// its last section.
constexpr const char* kManualTail =
    R"(OPTIONS
       -h, --help
              Print this manual and exit.

       --version
              Print the version and exit.

       --models-folder
              Work in the models folder described above instead of the current directory
              (project.dat is not read). The menu entry starts the editor with it.

       --     Take the next argument as FILE, even when it starts with "-".

       Qt's own command-line options are not taken: Qt reads its settings from the
       environment instead (QT_QPA_PLATFORM, QT_SCALE_FACTOR and the like).

EXIT STATUS
       0      the editor was closed, or the manual or the version was printed
       1      the display could not be opened ("cannot open the display" and the reason
              on standard error)
       2      usage error: an unknown option, or more than one FILE

FILES
       project.dat
              In the current directory: its first word is the project directory, put in
              front of every model file name. It is not read when FILE or --models-folder
              is given.

       ~/Documents/KVN Models
              The models folder of --models-folder (in the XDG documents folder), made on
              its first use with the example aircraft of
              /usr/share/kvn-model-editor/examples.

       $XDG_STATE_HOME/kvn-model-editor/ (~/.local/state/kvn-model-editor/)
              The recovery files of unsaved changes, one for each running editor, with its
              lock file. At start, those of runs that ended before their changes were saved
              are offered back; one that is damaged is renamed NAME.damaged.

       $XDG_CONFIG_HOME/kvn-model-editor/recent-files (~/.config/kvn-model-editor/...)
              The File menu's recent files, one path a line, the newest first.

SEE ALSO
       fmdtool(1), fmdtool-diff(1)
)";

// The column at which the body text of the head and tail is typed; the filled paragraphs line up
// with it only while both agree.
constexpr int kTextIndent = 7;
// The second level, as typed under the options in the tail.
constexpr int kTagTextIndent = 14;
// Counts the indent too: at an indent of 7 a line holds up to 79 characters of text.
constexpr int kLineWidth = 86;

// One paragraph filled to the page's width at the indent.
void AppendFilled(std::string& out, const std::string& paragraph, int indent) {
  // Gathers words without the indent, which is put in front when the line is written out.
  std::string line;
  size_t at = 0;
  while (at < paragraph.size()) {
    size_t end = paragraph.find(' ', at);
    // The last word has no space after it and runs to the paragraph's end.
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(at, end - at);
    // The 1 is the space that would join the word. With indent 7 and 70 characters gathered, a
    // word of 8 makes 86 and still fits, one of 9 starts a new line. A word too long for any line
    // stands alone uncut, because an empty line is not written out first.
    if (!line.empty() && indent + line.size() + 1 + word.size() > size_t(kLineWidth)) {
      out += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  // Writes what is left after the last break; an empty paragraph leaves nothing here and adds no
  // line.
  if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
}

// The paragraphs of a help text, one a line, from the line `first` on, blank lines between
// (and before the first one when `blank_first`).
void AppendParagraphs(std::string& out, const char* text, int first, bool blank_first) {
  // Counts the lines of text passed, including the skipped ones, so that it can be compared with
  // first.
  int line = 0;
  for (const char* at = text; *at != '\0'; ++line) {
    const char* end = std::strchr(at, '\n');
    // The last paragraph has no line break after it and ends at the terminator.
    if (end == nullptr) end = at + std::strlen(at);
    if (line >= first) {
      // The break goes before a paragraph, not after it, so the text ends without a blank line and
      // the caller adds its own.
      if (line > first || blank_first) out += "\n";
      AppendFilled(out, std::string(at, end), kTextIndent);
    }
    // Steps over a line break but stays on the terminator, which ends the loop; reading past it
    // would leave the string.
    at = *end == '\n' ? end + 1 : end;
  }
}

// The keys as a list of tags, each with its menu item below it.
void AppendShortcutKeys(std::string& out) {
  for (int i = 0; i < ShortcutKeyCount(); ++i) {
    // A copy that holds its own characters, so key.keys and key.command stay good through both
    // lines below.
    const ShortcutKeyText key = ShortcutKeyAt(i);
    out += std::string(kTextIndent, ' ') + key.keys + "\n";
    out += std::string(kTagTextIndent, ' ') + key.command + "\n";
  }
}

// The help's sections, each a section of the page.
std::string UsageSections() {
  std::string out;
  for (int i = 0; i < HelpSectionCount(); ++i) {
    const HelpSection section = HelpSectionAt(i);
    out += std::string(section.heading) + "\n";
    // Recognised by the heading's text, which must match the one in help_text.cpp letter for
    // letter. Were they to differ, the rows would be filled as ordinary paragraphs with their tabs
    // left in.
    const bool keys = std::strcmp(section.heading, "SHORTCUT KEYS") == 0;
    if (keys) AppendShortcutKeys(out);
    AppendParagraphs(out, section.text, keys ? ShortcutKeyCount() : 0, keys);
    out += "\n";
  }
  return out;
}

}  // namespace

const char* EditorManual() {
  // Static because the caller gets a pointer into it.
  static const std::string manual = kManualHead + UsageSections() + kManualTail;
  return manual.c_str();
}
