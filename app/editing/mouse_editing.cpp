#include "app/editing/mouse_editing.h"

#include <cmath>

#include "app/editing/grid_snap.h"
#include "app/editing/rule_preview.h"
#include "app/history/edit_history.h"
#include "app/performance/performance_window.h"
#include "app/window/plan_view_announcement.h"
#include "boundary/window_services.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "model/numeric.h"
#include "model/outline.h"
#include "render/outline_drawing.h"
#include "render/plan_panel.h"
#include "render/point_text.h"
#include "render/surface.h"
#include "resources/templates.h"
#include "view/view_state.h"

namespace {

constexpr Colour kMarkerColour = Rgb(0, 128, 0);

// Scratch while a drag lasts (drag_state.drag_active): what it undoes to, taken at the press.
EditState drag_start;
constexpr Colour kLiveTextColour = Rgb(0, 0, 0);

// The live text stands where the status strip shows the selected point and says what the strip
// will say for the point where it now stands, at any zoom and scale.
void DrawLiveText(DrawingSurface* surface) {
  char text[kPointTextBufferSize];
  const int length = FormatOutlinePointText(text, drag_state.selected_point);
  SurfaceSetBackgroundMode(surface, BackgroundMode::kOpaque);
  SurfaceSetTextColour(surface, kLiveTextColour);
  SurfaceTextOut(surface, LayoutToScreenX(view_state.panel_left + 8),
                 LayoutToScreenY(view_state.status_top + 4), text, length);
}

// Outside a paint the window's surface is borrowed; without one (no window yet) the edit still
// happens and only its on-screen feedback is skipped.
void EraseMarkerOnScreen() {
  DrawingSurface* surface = PlatformBorrowSurface();
  if (surface) DrawDragMarker(surface);
  EraseRulePreview(surface);
  PlatformReturnSurface(surface);
}

}  // namespace

void HandleButtonDown(int32_t x, int32_t y, int) {
  drag_state.press_time = PlatformMilliseconds();
  drag_state.drag_moved = 0;
  drag_state.drag_active = 1;
  CaptureEditState(&drag_start);  // the outline moves only after the press
  StartRulePreview();
  PlatformCaptureMouse();
  PickNearestPoint(x, y);
}

void HandleDragMove(int32_t x, int32_t y, int modifiers) {
  if (drag_state.drag_active == 0) return;
  // Unsigned difference: a clock that wrapped around since the press still counts right.
  const uint32_t since_press = PlatformMilliseconds() - drag_state.press_time;
  if (drag_state.drag_moved == 0 && since_press <= kDragDelayMs) return;
  DrawingSurface* surface = PlatformBorrowSurface();
  if (surface && drag_state.drag_moved == 1) DrawDragMarker(surface);
  if (modifiers & kModifierControl) {
    SetPointOnGrid(drag_state.selected_point, x, y);
  } else {
    SetPointFromScreen(drag_state.selected_point, x, y);
  }
  if (surface) DrawDragMarker(surface);
  ShowRulePreview(surface);  // after the marker, beside which it begins
  drag_state.drag_moved = 1;
  if (surface) DrawLiveText(surface);
  PlatformReturnSurface(surface);
  RefreshPerformanceWindow();  // live, with the point where the drag has it
  AnnouncePlanView();
}

void HandleButtonUp(int32_t, int32_t, int) {
  if (drag_state.pending_properties == 1) {
    RunParameterEdit(OpenPropertiesDialog);
    drag_state.pending_properties = 0;
  } else if (drag_state.pending_engine == 1) {
    RunParameterEdit(OpenPowerPlantDialog);
    drag_state.pending_engine = 0;
  } else if (drag_state.drag_active == 1) {
    PlatformReleaseMouse();
    drag_state.drag_active = 0;
    if (drag_state.drag_moved == 1) {
      EraseMarkerOnScreen();
      ApplyOutlineConstraints(drag_state.selected_point, CurrentOutlineBounds());
      RecordEdit(drag_start, kNoEditRun);
    }
    RequestRepaint();
  }
}

void HandleDoubleClick(int32_t, int32_t, int button) {
  drag_state.pending_properties = button == kLeftButton ? 1 : 0;
  drag_state.pending_engine = button == kLeftButton ? 0 : 1;
}

void RedrawDragFeedback(DrawingSurface* surface) {
  if (!surface || drag_state.drag_active == 0 || drag_state.drag_moved == 0) return;
  DrawDragMarker(surface);
  RedrawRulePreview(surface);
}

void PickNearestPoint(int32_t x, int32_t y) {
  const int32_t mx = ScreenToModelX(x);
  const int32_t my = ScreenToModelY(y);
  int32_t best = kPickStartDistance;
  for (int i = 0; i < kEditablePointCount; ++i) {
    const int32_t d = PointDistance(mx, my, outline[i].x, outline[i].y);
    if (d < best) {
      best = d;
      drag_state.selected_point = i;
    }
  }
}

// The differences are taken in 64 bits: two int32 coordinates can be further apart than an
// int32 holds.
int32_t PointDistance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  const double dx = double(int64_t{bx} - ax);
  const double dy = double(int64_t{by} - ay);
  return TruncateToInt32(std::sqrt(dx * dx + dy * dy));
}

void SetPointFromScreen(int index, int32_t x, int32_t y) {
  outline[index].x = ScreenToModelX(x);
  outline[index].y = ScreenToModelY(y);
  MarkDocumentChanged();
}

// The same square as a point handle, XORed in green. The surface cannot report the pen that was
// current, so only the mix mode is put back; every drawing selects its own pen before its lines.
void DrawDragMarker(DrawingSurface* surface) {
  SurfaceSelectPen(surface, kMarkerColour);
  SurfaceSetMixMode(surface, MixMode::kXor);
  const int clipped = BeginModelClip(surface);  // the same clip erases it again
  DrawPointHandle(surface, drag_state.selected_point, kDragMarkerHalfSize);
  EndModelClip(surface, clipped);
  SurfaceSetMixMode(surface, MixMode::kCopy);
}
