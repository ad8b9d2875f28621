/*
 * Holds the editor's manual page as one constant string, laid out like a Unix man page, and hands
 * it out through a single accessor. The text is complete as it stands: callers get a pointer to it
 * with nothing to format, fill in or release.
 */
#include "app/editor_manual.h"

namespace {

// A raw string literal, so line breaks, spaces, quotes and backslashes reach the reader exactly as
// typed here, and an escape such as \n would show as two characters. The text starts right after
// the opening parenthesis, which keeps a blank line from coming first, and ends with a line feed.
// A closing parenthesis directly followed by a double quote would end the literal early, so the
// text must not contain that pair.
const char kEditorManual[] =
    R"(KVN-MODEL-EDITOR(1)            KVN Model Editor            KVN-MODEL-EDITOR(1)

NAME
       kvn-model-editor - edit the flight-model files (.fmd) of a flight simulator

SYNOPSIS
       kvn-model-editor [FILE]
       kvn-model-editor --help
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

OPTIONS
       --help Print this manual and exit.

       --version
              Print the version and exit.

       --     Take the next argument as FILE, even when it starts with "-".

       Qt's own command-line options are not taken: Qt reads its settings from the
       environment instead (QT_QPA_PLATFORM, QT_SCALE_FACTOR and the like).

EXIT STATUS
       0      the editor was closed, or the manual or the version was printed
       2      usage error: an unknown option, or more than one FILE

FILES
       project.dat
              In the current directory: its first word is the project directory, put in
              front of every model file name. It is not read when FILE is given.

SEE ALSO
       fmdtool(1), fmdtool-diff(1)
)";

}  // namespace

// The pointer is to static storage: it stays valid for the whole run, and the caller must neither
// free nor change it.
const char* EditorManual() {
  return kEditorManual;
}
