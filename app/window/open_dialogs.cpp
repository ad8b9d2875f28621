#include "app/window/open_dialogs.h"

#include <vector>

namespace {

// Scratch: each dialog is added as it starts running and taken away as it goes, so that the
// list is empty whenever no modal dialog runs.
std::vector<OpenDialog*> modal_dialogs;
// Scratch: each ActOnDialog adds its dialog for as long as it lasts, and each modal dialog for as
// long as it runs, so that a dialog run from another's handler is acted on until it goes.
std::vector<OpenDialog*> acted_on;
// Scratch: set by the layer while its modeless window exists.
OpenDialog* modeless_dialog = nullptr;

}  // namespace

void BeginModalDialog(OpenDialog* dialog) {
  modal_dialogs.push_back(dialog);
  acted_on.push_back(dialog);
}

void FinishModalDialog() {
  if (modal_dialogs.empty()) return;
  modal_dialogs.back()->ended = true;
  modal_dialogs.pop_back();
  acted_on.pop_back();
}

OpenDialog* RunningModalDialog() {
  return modal_dialogs.empty() ? nullptr : modal_dialogs.back();
}

OpenDialog* EndRunningDialog(int result) {
  OpenDialog* dialog = RunningModalDialog();
  if (!dialog || dialog->ended) return nullptr;
  dialog->ended = true;
  dialog->result = result;
  return dialog;
}

int TellDialog(OpenDialog* dialog, int event, int control, int notification) {
  if (event == kDialogCommand && dialog->ended) return 0;
  ActOnDialog on(dialog);
  const int answer = dialog->handler(event, control, notification);
  if (event == kDialogDestroy) dialog->ended = true;
  return answer;
}

void SetModelessDialog(OpenDialog* dialog) {
  modeless_dialog = dialog;
}

OpenDialog* ModelessDialog() {
  return modeless_dialog;
}

OpenDialog* DialogActedOn() {
  return acted_on.empty() ? nullptr : acted_on.back();
}

ActOnDialog::ActOnDialog(OpenDialog* dialog) {
  acted_on.push_back(dialog);
}

ActOnDialog::~ActOnDialog() {
  acted_on.pop_back();
}
