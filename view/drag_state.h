// The mouse-editing state: which point is selected and how the current drag stands.
#pragma once

#include <cstdint>

struct DragState {
  int32_t selected_point;      // 0..18: one of the editable points
  int32_t pending_properties;  // a left double-click arms the Aircraft Properties dialog
  int32_t pending_engine;      // a right double-click arms the Power Plant dialog
  int32_t drag_moved;          // the current drag has moved the point (the marker is shown)
  int32_t drag_active;         // a press started a drag not yet released; the mouse is captured
  uint32_t press_time;         // millisecond clock at the last press
};

constexpr int32_t kPickStartDistance = 65536;
constexpr uint32_t kDragDelayMs = 100;
constexpr int32_t kDragMarkerHalfSize = 3;

extern DragState drag_state;
