// A QDialog made from a dialog template, the way the dialog manager makes one.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;
struct DialogTemplate;

// Passes a control's click, or a list's change of selection or of focus, on to the handler.
using DialogCommandSink = std::function<void(int control, int notification)>;

// Gives the dialog its caption, a close button, a fixed size and its controls in template order
// (which is the tab order), placed in dialog units of the dialog's font. Each control with an
// id is named DialogControlName(id). Clicks on buttons and check boxes (a check box has
// toggled itself by then), and the selection changes and the focus of lists that notify are
// passed to send.
void BuildDialogFromTemplate(QDialog& window, const DialogTemplate& dialog,
                             const DialogCommandSink& send);

// Each box (edit box, list, drop-down list) is given the accessible name its template's label
// and column head give it (resources/box_names.h); a label that is given a new text renames
// the boxes it names through this.
void RenameBoxesNamedBy(QWidget* label);

// "control_<id>".
QString DialogControlName(int control);
