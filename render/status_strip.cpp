/*
 * Paints the strip's white ground first, then its frame and texts, then the plan panel's frame and
 * the margin lines. Panel edges come from view_state as layout positions and go through
 * LayoutToScreenX and LayoutToScreenY, except in the margin lines, which use them unconverted.
 * Each step selects its own pen or text colour, and the last pen stays selected on return; the
 * text background mode is left as the caller set it.
 */
#include "render/status_strip.h"

#include <cstdio>

#include "model/numeric.h"
#include "model/outline.h"
#include "render/blueprint_layer.h"
#include "render/palette.h"
#include "render/point_text.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr Colour kBlackText = Rgb(0, 0, 0);
constexpr Colour kGreyText = Rgb(128, 128, 128);
constexpr int32_t kZoomTextLeft = -40;  // from panel_right
// The margin lines reach this far whatever the window's size.
constexpr int32_t kMarginWidth = 1280;
constexpr int32_t kMarginHeight = 1024;

void DrawText(DrawingSurface* surface, int32_t layout_x, const char* text, int length) {
  SurfaceTextOut(surface, LayoutToScreenX(layout_x),
                 LayoutToScreenY(view_state.status_top + kStatusTextInset), text, length);
}

void DrawSelectedPointText(DrawingSurface* surface) {
  char text[kPointTextBufferSize];
  int length = FormatOutlinePointText(text, drag_state.selected_point);
  // A prompt, when there is one, replaces the point's text in the same buffer. The length has to
  // be replaced with it, since the text is drawn by length.
  if (const char* prompt = ScaleMeasurePrompt()) {
    length = std::snprintf(text, sizeof text, "%s", prompt);
  }
  SurfaceSetTextColour(surface, kBlackText);
  DrawText(surface, view_state.panel_left + kPointTextLeft, text, length);
}

void DrawUnitsAndZoom(DrawingSurface* surface) {
  char text[32];
  SurfaceSetTextColour(surface, kGreyText);
  int length = std::snprintf(text, sizeof text, "Units: %s",
                             display_options.metric_units ? "Metres" : "Feet");
  DrawText(surface, view_state.panel_right + kUnitsTextLeft, text, length);
  length = std::snprintf(text, sizeof text, "%d%%", TruncateToInt32(100 * double(view_state.zoom)));
  DrawText(surface, view_state.panel_right + kZoomTextLeft, text, length);
}

// Needs at least one point, as points[0] is read at once. A line leaves out its end pixel, which
// the next segment sets as its start; the last point's own pixel stays unset.
void DrawPolyline(DrawingSurface* surface, const SurfacePoint* points, int count) {
  SurfaceMoveTo(surface, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) SurfaceLineTo(surface, points[i].x, points[i].y);
}

// In the background's colour, at plain client positions: they tidy the edges of the client
// area and the gaps beside the panels.
void DrawMarginLines(DrawingSurface* surface) {
  // The + 3 below is one past the outermost offset of 2 in DrawPanelFrame, so a wider frame means
  // moving these lines too.
  const int32_t r = view_state.panel_right;
  const int32_t sb = view_state.status_bottom;
  // Out along row 0 and back along row 1, which makes a line two pixels thick; left and right do
  // the same with columns.
  const SurfacePoint top[] = {{0, 0}, {kMarginWidth, 0}, {kMarginWidth, 1}, {0, 1}};
  const SurfacePoint left[] = {{0, 0}, {0, kMarginHeight}, {1, kMarginHeight}, {1, 0}};
  const SurfacePoint right[] = {
      {r + 3, 0}, {r + 3, kMarginHeight}, {r + 4, kMarginHeight}, {r + 4, 0}};
  const SurfacePoint bottom[] = {{0, sb + 3}, {kMarginWidth, sb + 3}};
  SelectPen(surface, drawing_palette.light_grey_pen);
  DrawPolyline(surface, top, 4);
  DrawPolyline(surface, left, 4);
  DrawPolyline(surface, right, 4);
  DrawPolyline(surface, bottom, 2);
}

void FrameLine(DrawingSurface* surface, int32_t x, int32_t y) {
  SurfaceLineTo(surface, LayoutToScreenX(x), LayoutToScreenY(y));
}

void FrameMove(DrawingSurface* surface, int32_t x, int32_t y) {
  SurfaceMoveTo(surface, LayoutToScreenX(x), LayoutToScreenY(y));
}

}  // namespace

void DrawStatusStrip(DrawingSurface* surface) {
  const ViewState& v = view_state;
  // Comes before the texts, which it would otherwise erase. The fill leaves out its right and
  // bottom edges, where the frame's first white lines then run.
  SurfaceFillRect(surface, LayoutToScreenX(v.panel_left), LayoutToScreenY(v.status_top),
                  LayoutToScreenX(v.panel_right), LayoutToScreenY(v.status_bottom),
                  kWhiteBrush.colour);
  DrawPanelFrame(surface, v.status_top, v.status_bottom);
  DrawSelectedPointText(surface);
  DrawUnitsAndZoom(surface);
  DrawPanelFrame(surface, v.plan_top, v.plan_bottom);
  DrawMarginLines(surface);
}

void DrawPanelFrame(DrawingSurface* surface, int32_t t, int32_t b) {
  const int32_t l = view_state.panel_left;
  const int32_t r = view_state.panel_right;
  SelectPen(surface, drawing_palette.white_pen);
  FrameMove(surface, l, b);
  FrameLine(surface, r, b);
  FrameLine(surface, r, t);
  SelectPen(surface, drawing_palette.black_pen);
  FrameMove(surface, l - 1, b + 1);
  FrameLine(surface, l - 1, t - 1);
  FrameLine(surface, r, t - 1);
  SelectPen(surface, drawing_palette.grey_pen);
  FrameMove(surface, r + 2, t - 2);
  FrameLine(surface, l - 2, t - 2);
  FrameLine(surface, l - 2, b + 2);
  SelectPen(surface, drawing_palette.pale_grey_pen);
  FrameMove(surface, r + 1, t - 1);
  FrameLine(surface, r + 1, b + 1);
  FrameLine(surface, l - 1, b + 1);
  SelectPen(surface, drawing_palette.white_pen);  // continues from (l - 1, b + 1)
  // Where a layout unit is one pixel, this diagonal step turns the black pixel at (l - 1, b + 1)
  // white. The run ends short of (r + 2, t - 2), so that corner stays grey.
  FrameLine(surface, l - 2, b + 2);
  FrameLine(surface, r + 2, b + 2);
  FrameLine(surface, r + 2, t - 2);
}
