#include "app/editing/point_editing.h"

#include "app/commands/commands.h"
#include "app/display/view_navigation.h"
#include "app/history/edit_history.h"
#include "dialogs/point_dialog.h"
#include "document/document.h"
#include "model/outline.h"
#include "resources/shell_resources.h"
#include "view/drag_state.h"
#include "view/view_state.h"

Taken HandleEditingCommand(int command) {
  switch (command) {
    case kCommandNextPoint:
      StepSelectedPoint(1);
      return Taken::kYes;
    case kCommandPreviousPoint:
      StepSelectedPoint(-1);
      return Taken::kYes;
    case kCommandPoint:
      EditSelectedPointPlace();
      return Taken::kYes;
    default:
      return HandleCommand(command);
  }
}

// While a point is dragged the selection stays: the drag ends first, as for every key.
void StepSelectedPoint(int step) {
  if (drag_state.drag_active) return;
  const int n = drag_state.selected_point;
  const int next = (n + step + kEditablePointCount) % kEditablePointCount;
  drag_state.selected_point = next;
  KeepInView(outline[next].x, outline[next].y);  // zoomed in, the next point may lie outside
  RequestRepaint();
}

void EditSelectedPointPlace() {
  if (drag_state.drag_active) return;
  const int n = drag_state.selected_point;
  OutlinePoint place;
  if (!RunPointDialog(n, &place)) return;
  // The same place typed again moves nothing, as a click without a move: no rule, no step.
  if (place.x == outline[n].x && place.y == outline[n].y) return;
  PlacePoint(n, place.x, place.y, kNoEditRun);
  // The status strip shows where the rules put it, and so does the view.
  if (KeepInView(outline[n].x, outline[n].y)) RequestRepaint();
}

void PlacePoint(int n, int32_t x, int32_t y, int run) {
  EditState before;
  CaptureEditState(&before);
  outline[n].x = x;
  outline[n].y = y;
  ApplyOutlineConstraints(n, CurrentOutlineBounds());
  MarkDocumentChanged();
  RecordEdit(before, run);
  RequestRepaint();
}
