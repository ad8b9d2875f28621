// Undo and redo: the document's states between its edits. A completed edit (a drag that moved
// a point, a parameter dialog's OK that changed the model, a run of arrow-key moves of one
// point, a change of the blueprint) is one step; an undo or a redo puts the flight model, the
// outline and the blueprint back exactly, and repaints. The history lives until New or a successful
// Open, and has no limit but memory.
#pragma once

#include "app/history/blueprint_history.h"
#include "model/flight_model.h"
#include "model/outline.h"

// What a step restores: the parameters, every outline point and the blueprint.
struct EditState {
  FlightModel model;
  Outline points;
  BlueprintStep blueprint;
};

// Keyboard runs: consecutive key moves of one point are one step. Other edits are no run.
constexpr int kNoEditRun = -1;

// The state the records hold now.
void CaptureEditState(EditState* state);

// A completed edit, which started from `before` and left the records as they are now. Clears
// the redo steps. With a run (a point index), an edit that continues the last step's run joins
// that step instead of making another.
void RecordEdit(const EditState& before, int run);

// Put the records back one step, or forward one step; the document is then unsaved unless the
// state reached is the one last opened or saved. Returns 0 when there was no step to take.
int UndoEdit();
int RedoEdit();
int CanUndoEdit();
int CanRedoEdit();

// Runs a parameter dialog (OpenPropertiesDialog, OpenPowerPlantDialog) as an edit: one step when
// it is closed with OK and the model's bytes changed.
void RunParameterEdit(int (*open_dialog)());

// New and a successful Open: no steps, and the state now is the one on the disk.
void ClearEditHistory();
// A successful save: the state now is the one on the disk. The steps stay.
void MarkEditHistorySaved();
// Restored unsaved changes: no state of the history is the one on the disk.
void MarkEditHistoryUnsaved();
// Greys the Undo and Redo items or enables them, as the history stands.
void UpdateEditMenu();

// Forgets every step without touching the menu: the program's records as the program starts.
void ForgetEditHistory();

// Grows by one at every move of the history: each edit recorded (or joined to its run), each
// undo and redo, and each fresh start (New, Open). What was worked out from the document as it
// was knows by it that the document has changed since.
uint32_t EditHistoryMoves();
