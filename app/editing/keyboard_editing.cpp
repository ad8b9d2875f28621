/*
 * Turns a key press into at most one action by trying the shortcut table, then the plan view's
 * table, then the arrow keys. The first command found goes to HandleEditingCommand and its answer
 * is final, so an arrow moves the point only when neither table lists it with the same modifiers.
 * Moves end in PlacePoint, which applies the outline rules and records the undo step.
 */
#include "app/editing/keyboard_editing.h"

#include "app/editing/point_editing.h"
#include "model/numeric.h"
#include "model/outline.h"
#include "resources/shell_resources.h"
#include "view/drag_state.h"

namespace {

constexpr int32_t kLargeStep = 10;  // model units a Shift+arrow moves

struct ArrowKey {
  int key;
  int32_t dx, dy;
};
// +y is drawn downwards, so the up arrow lowers y.
constexpr ArrowKey kArrowKeys[] = {
    {kKeyArrowLeft, -1, 0}, {kKeyArrowRight, 1, 0}, {kKeyArrowUp, 0, -1}, {kKeyArrowDown, 0, 1}};

// Taken when the key is an arrow, alone or with Shift.
Taken HandleArrowKey(int key, int modifiers) {
  if (modifiers != 0 && modifiers != kModifierShift) return Taken::kNo;
  // Shift+Up gives dy = -1 * 10, so y falls by 10.
  const int32_t step = modifiers == kModifierShift ? kLargeStep : 1;
  for (const ArrowKey& arrow : kArrowKeys) {
    if (arrow.key != key) continue;
    MoveSelectedPoint(arrow.dx * step, arrow.dy * step);
    return Taken::kYes;
  }
  return Taken::kNo;
}

}  // namespace

int FindKeyCommand(const AcceleratorTable& table, int key, int modifiers) {
  for (int i = 0; i < table.entry_count; ++i) {
    const Accelerator& a = table.entries[i];
    if (a.key == key && a.modifiers == modifiers) return a.command;
  }
  return 0;
}

int FindAcceleratorCommand(int key, int modifiers) {
  return FindKeyCommand(kAccelerators1, key, modifiers);
}

Taken HandleKeyDown(int key, int modifiers) {
  if (drag_state.drag_active) return Taken::kNo;
  int command = FindAcceleratorCommand(key, modifiers);
  if (command == 0) command = FindKeyCommand(kPlanKeys, key, modifiers);
  if (command != 0) return HandleEditingCommand(command);
  return HandleArrowKey(key, modifiers);
}

void MoveSelectedPoint(int32_t dx, int32_t dy) {
  const int n = drag_state.selected_point;
  if (n < 0 || n >= kEditablePointCount) return;  // only what the mouse could pick
  // Added in 64 bits, since the sum can leave the int32 range; n as the run keeps moves of
  // different points apart in the history.
  PlacePoint(n, SaturateToInt32(int64_t{outline[n].x} + dx),
             SaturateToInt32(int64_t{outline[n].y} + dy), n);
}
