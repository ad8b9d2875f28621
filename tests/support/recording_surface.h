// A drawing surface for tests that records every call, with the pen, brush and mix mode in
// force when a figure was drawn, so that order, colours and positions can be asserted exactly.
#pragma once

#include <string>
#include <vector>

#include "render/surface.h"

enum class SurfaceCallKind {
  kSelectPen,
  kSelectBrush,
  kMoveTo,
  kLineTo,
  kPolygon,
  kEllipse,
  kFillRect,
  kSetTextColour,
  kSetBackgroundMode,
  kTextOut,
  kSetMixMode,
  kSetClip,
  kDrawImage,
};

struct SurfaceCall {
  SurfaceCallKind kind;
  // The call's own colour (pen, brush, fill, text colour); for a figure, the pen in force.
  Colour colour = 0;
  Colour brush = 0;  // the brush in force for a polygon
  MixMode mix = MixMode::kCopy;
  BackgroundMode background = BackgroundMode::kTransparent;
  bool clipped = false;  // a clip was in force (set_clip: the clip set, none when empty)
  // move_to: the point; line_to: from and to; polygon: its vertices; ellipse and fill_rect:
  // (left, top), (right, bottom); text_out: its position; draw_image: the target's corners,
  // then the clip's.
  std::vector<SurfacePoint> points;
  std::string text;
  SurfaceImage image = {};  // draw_image: the picture and its opacity
  int32_t opacity = 0;
};

struct RecordingSurface {
  RecordingSurface();
  RecordingSurface(const RecordingSurface&) = delete;
  RecordingSurface& operator=(const RecordingSurface&) = delete;

  // One line per call, e.g. "pen 255,0,0", "line 4,4 458,4", "text 12,10 Max speed = 244",
  // "image 640x480 10,20 330,260 clip 4,4 458,466 opacity 50".
  std::vector<std::string> Log() const;
  // Only the calls of one kind, in order.
  std::vector<SurfaceCall> Calls(SurfaceCallKind kind) const;

  DrawingSurface surface;
  std::vector<SurfaceCall> calls;
  // What the surface holds between calls, as a device context would.
  Colour pen = 0;
  Colour brush = 0xFFFFFF;
  Colour text_colour = 0;
  BackgroundMode background = BackgroundMode::kOpaque;
  MixMode mix = MixMode::kCopy;
  SurfacePoint position = {0, 0};
  bool clipped = false;
  ClientRect clip = {0, 0, 0, 0};
};

// "r,g,b", the way the log writes a colour.
std::string ColourText(Colour colour);
// The log line of one call.
std::string SurfaceCallText(const SurfaceCall& call);
