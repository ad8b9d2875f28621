// Drawing calls kept in their order, to be drawn later on another surface: what the core draws
// outside a paint (the drag marker, the live text) waits here until the window paints, since
// nothing may draw where the picture is shown but a paint.
#pragma once

#include <string>
#include <vector>

#include "render/surface.h"

enum class RecordedOp : uint8_t {
  kSelectPen,
  kSelectBrush,
  kMoveTo,
  kLineTo,
  kPolygon,
  kEllipse,
  kFillRect,
  kTextColour,
  kBackgroundMode,
  kTextOut,
  kMixMode,
  kClip,
  kImage
};

// One call; a, b, c, d and value hold its arguments (a clip: its sides, value 1; none: 0), a
// polygon's points, a text's bytes and a picture's arguments lie in the drawing's own lists from
// `first`, `count` of them.
struct RecordedCall {
  RecordedOp op;
  int32_t a, b, c, d;
  uint32_t value;
  uint32_t first, count;
};

// The picture is not copied: its pixels must stay until the drawing is drawn.
struct RecordedImage {
  SurfaceImage image;
  ClientRect target, clip;
  int32_t opacity;
};

struct RecordedDrawing {
  std::vector<RecordedCall> calls;
  std::vector<SurfacePoint> points;
  std::string texts;
  std::vector<RecordedImage> images;
};

// A surface that appends every call to `drawing`; valid while the drawing lives.
DrawingSurface RecordingSurface(RecordedDrawing* drawing);
// Draws the calls on `target` in their order.
void ReplayDrawing(const RecordedDrawing& drawing, DrawingSurface* target);
void ClearDrawing(RecordedDrawing* drawing);
inline bool DrawingEmpty(const RecordedDrawing& drawing) {
  return drawing.calls.empty();
}
