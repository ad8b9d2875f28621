#include "app/history/edit_history.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "boundary/window_services.h"
#include "document/document.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

// The states the document has been in, one per step boundary: an undo goes from states[position]
// to the one before it. A keyboard run goes on changing the records after its step was recorded,
// so the state at `position` is written anew whenever the history leaves it.
struct History {
  EditState* states = nullptr;
  size_t capacity = 0;
  size_t count = 0;
  size_t position = 0;
  int64_t saved = 0;     // the position of the state on the disk; -1 once it is gone
  int run = kNoEditRun;  // the keyboard run the last step belongs to
};

History history;
// Outside the history, which a fresh start puts back to nothing.
uint32_t history_moves = 0;

void Restore(const EditState& state) {
  std::memcpy(&flight_model, &state.model, sizeof flight_model);
  std::memcpy(outline, state.points, sizeof outline);
  RestoreBlueprintStep(state.blueprint);
}

// The steps are kept in one block that grows with realloc and moves with memmove: a step must
// be a plain record that may be copied byte by byte.
static_assert(std::is_trivially_copyable_v<EditState>, "an undo step is copied byte by byte");

bool Grow(size_t needed) {
  if (needed <= history.capacity) return true;
  size_t wanted = history.capacity < 16 ? 16 : history.capacity * 2;
  if (wanted < needed) wanted = needed;
  void* grown = std::realloc(history.states, wanted * sizeof(EditState));
  if (!grown) {
    wanted = needed;
    grown = std::realloc(history.states, wanted * sizeof(EditState));
  }
  if (!grown) return false;
  history.states = static_cast<EditState*>(grown);
  history.capacity = wanted;
  return true;
}

// When memory runs out, the oldest step goes, so that the newest edits stay undoable.
void DropOldestState() {
  std::memmove(history.states, history.states + 1, (history.count - 1) * sizeof(EditState));
  history.count -= 1;
  history.position -= 1;
  history.saved = history.saved > 0 ? history.saved - 1 : -1;
}

// Room for the states at position and position + 1; 0 when not even they fit.
int MakeRoomForStep() {
  while (!Grow(history.position + 2)) {
    if (history.position == 0) return 0;
    DropOldestState();
  }
  return 1;
}

// Leaves the state at `position` for the one at `to`, after writing down what the records hold.
void MoveTo(size_t to) {
  ++history_moves;
  CaptureEditState(&history.states[history.position]);
  history.position = to;
  history.run = kNoEditRun;
  Restore(history.states[to]);
  FollowSavedState(int64_t(to) == history.saved);
  UpdateEditMenu();
  RequestRepaint();
}

}  // namespace

void CaptureEditState(EditState* state) {
  std::memcpy(&state->model, &flight_model, sizeof flight_model);
  std::memcpy(state->points, outline, sizeof outline);
  CaptureBlueprintStep(&state->blueprint);
}

void RecordEdit(const EditState& before, int run) {
  ++history_moves;
  if (run != kNoEditRun && run == history.run && history.count > 0) return;
  if (history.saved > int64_t(history.position)) history.saved = -1;  // it was a redo step
  if (!MakeRoomForStep()) {
    ForgetEditHistory();
    history.saved = -1;
    UpdateEditMenu();
    return;
  }
  history.states[history.position] = before;
  history.position += 1;
  CaptureEditState(&history.states[history.position]);
  history.count = history.position + 1;
  history.run = run;
  UpdateEditMenu();
}

void RunParameterEdit(int (*open_dialog)()) {
  EditState before;
  CaptureEditState(&before);
  if (open_dialog() && std::memcmp(&before.model, &flight_model, sizeof flight_model) != 0) {
    RecordEdit(before, kNoEditRun);
  }
}

int UndoEdit() {
  if (!CanUndoEdit()) return 0;
  MoveTo(history.position - 1);
  return 1;
}

int RedoEdit() {
  if (!CanRedoEdit()) return 0;
  MoveTo(history.position + 1);
  return 1;
}

int CanUndoEdit() {
  return history.count > 0 && history.position > 0;
}

int CanRedoEdit() {
  return history.position + 1 < history.count;
}

void ClearEditHistory() {
  ForgetEditHistory();
  UpdateEditMenu();
}

void MarkEditHistorySaved() {
  history.saved = int64_t(history.position);
  history.run = kNoEditRun;  // a key move after the save is a step of its own
}

void MarkEditHistoryUnsaved() {
  history.saved = -1;
}

void UpdateEditMenu() {
  PlatformEnableMenuItem(kCommandUndo, CanUndoEdit());
  PlatformEnableMenuItem(kCommandRedo, CanRedoEdit());
}

void ForgetEditHistory() {
  ++history_moves;
  std::free(history.states);
  history = History{};
  ForgetBlueprintPictures();
}

uint32_t EditHistoryMoves() {
  return history_moves;
}
