#include "render/outline_drawing.h"

#include <algorithm>
#include <cstdint>

#include "model/numeric.h"
#include "model/outline.h"
#include "render/blueprint_layer.h"
#include "render/palette.h"
#include "render/plan_panel.h"
#include "view/comparison.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int kPolygonVertexCount = 4;
// The filled parts of the plan view, each vertex order as drawn: nose (point 1 repeated),
// fuselage at the wing root, rear fuselage, tail cone, the two wings, the two tailplanes.
constexpr int kPlanPolygons[][kPolygonVertexCount] = {
    {1, 0, 3, 1}, {1, 2, 4, 3},  {4, 2, 20, 21},  {6, 21, 5, 20},
    {1, 7, 8, 2}, {4, 10, 9, 3}, {20, 11, 12, 6}, {21, 13, 14, 6}};
constexpr int kFinPolygon[kPolygonVertexCount] = {15, 16, 18, 17};

constexpr int kLongestStroke = 5;
struct Stroke {
  int count;
  int points[kLongestStroke];
};
// Nose; each wing with its fuselage side; the rear fuselage sides; the two tailplanes.
constexpr Stroke kPlanStrokes[] = {
    {3, {1, 0, 3}}, {5, {1, 7, 8, 2, 1}},     {5, {4, 10, 9, 3, 4}},   {2, {2, 20}},
    {2, {4, 21}},   {5, {20, 11, 12, 6, 20}}, {5, {21, 13, 14, 6, 21}}};
constexpr Stroke kFinStroke = {5, {15, 17, 18, 16, 15}};

constexpr int kHandleHalfSize = 3;

SurfacePoint ScreenPoint(const OutlinePoint* points, int index) {
  return {ModelToScreenX(points[index].x), ModelToScreenY(points[index].y)};
}

SurfacePoint ScreenPoint(int index) {
  return ScreenPoint(outline, index);
}

// A pixel position moved by a few pixels; a point read from a file may sit at the very end of
// the 32-bit range, where the plain sum would overflow.
int32_t Offset(int32_t position, int32_t by) {
  return SaturateToInt32(int64_t{position} + by);
}

void DrawOutlinePolygon(DrawingSurface* surface, const int (&indices)[kPolygonVertexCount]) {
  SurfacePoint vertices[kPolygonVertexCount];
  for (int i = 0; i < kPolygonVertexCount; ++i) vertices[i] = ScreenPoint(indices[i]);
  SurfacePolygon(surface, vertices, kPolygonVertexCount);
}

// The polygon's edges with the pen, as a polygon borders itself.
void DrawPolygonEdges(DrawingSurface* surface, const int (&indices)[kPolygonVertexCount]) {
  const SurfacePoint first = ScreenPoint(indices[0]);
  SurfaceMoveTo(surface, first.x, first.y);
  for (int i = 1; i <= kPolygonVertexCount; ++i) {
    const SurfacePoint p = ScreenPoint(indices[i % kPolygonVertexCount]);
    SurfaceLineTo(surface, p.x, p.y);
  }
}

bool IsEmpty(const ClientRect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

// A filled part. While a blueprint is shown it shows through the fill: over the picture each
// fill pixel is the mean of the fill colour and the pixel beneath (the interiors alone, so that
// parts sharing an edge blend each pixel once; `outline_edges` keeps edges drawn with an
// outline's pen), and around it the part is drawn as always.
void DrawFilledPart(DrawingSurface* surface, const int (&indices)[kPolygonVertexCount],
                    bool outline_edges) {
  ClientRect over;
  if (!BlueprintDrawnArea(&over)) {
    DrawOutlinePolygon(surface, indices);
    return;
  }
  ClientRect bounds;
  const bool clipped = ModelClip(&bounds);
  over = {std::max(over.left, bounds.left), std::max(over.top, bounds.top),
          std::min(over.right, bounds.right), std::min(over.bottom, bounds.bottom)};
  const ClientRect around[] = {{bounds.left, bounds.top, bounds.right, over.top},
                               {bounds.left, over.bottom, bounds.right, bounds.bottom},
                               {bounds.left, over.top, over.left, over.bottom},
                               {over.right, over.top, bounds.right, over.bottom}};
  for (const ClientRect& part : around) {
    if (IsEmpty(part)) continue;
    SurfaceSetClip(surface, &part);
    DrawOutlinePolygon(surface, indices);
  }
  if (!IsEmpty(over)) {
    SurfaceSetClip(surface, &over);
    SurfaceSetMixMode(surface, MixMode::kMean);
    DrawOutlinePolygon(surface, indices);
    SurfaceSetMixMode(surface, MixMode::kCopy);
    if (outline_edges) DrawPolygonEdges(surface, indices);
  }
  SurfaceSetClip(surface, clipped ? &bounds : nullptr);
}

void DrawStroke(DrawingSurface* surface, const Stroke& stroke, const OutlinePoint* points = outline) {
  const SurfacePoint first = ScreenPoint(points, stroke.points[0]);
  SurfaceMoveTo(surface, first.x, first.y);
  for (int i = 1; i < stroke.count; ++i) {
    const SurfacePoint p = ScreenPoint(points, stroke.points[i]);
    SurfaceLineTo(surface, p.x, p.y);
  }
}

// Two concentric circles about the model origin, 9 and 13 pixels across.
void DrawOriginMark(DrawingSurface* surface) {
  const int32_t ox = ModelToScreenX(0);
  const int32_t oy = ModelToScreenY(0);
  SelectPen(surface, drawing_palette.red_pen);
  // The pan can put the origin at the end of the 32-bit range.
  SurfaceEllipse(surface, Offset(ox, -4), Offset(oy, -4), Offset(ox, 5), Offset(oy, 5));
  SurfaceEllipse(surface, Offset(ox, -6), Offset(oy, -6), Offset(ox, 7), Offset(oy, 7));
}

}  // namespace

void DrawOutline(DrawingSurface* surface) {
  DeriveTailConeCorners();
  SelectPen(surface, drawing_palette.light_grey_pen);
  SelectBrush(surface, drawing_palette.light_grey_brush);
  if (display_options.show_filled) {
    for (const auto& polygon : kPlanPolygons) DrawFilledPart(surface, polygon, false);
  }
  DrawOriginMark(surface);
  SelectPen(surface,
            display_options.show_filled ? drawing_palette.grey_pen : drawing_palette.black_pen);
  for (const Stroke& stroke : kPlanStrokes) DrawStroke(surface, stroke);
  if (display_options.show_filled) DrawFilledPart(surface, kFinPolygon, true);
  DrawStroke(surface, kFinStroke);
  DrawPointHandles(surface);
}

void DrawComparedOutline(DrawingSurface* surface) {
  if (!comparison.active) return;
  const ClientRect panel = PlanPanelRect();
  SurfaceSetClip(surface, &panel);
  SelectPen(surface, drawing_palette.ghost_pen);
  for (const Stroke& stroke : kPlanStrokes) DrawStroke(surface, stroke, comparison.outline);
  DrawStroke(surface, kFinStroke, comparison.outline);
  SurfaceSetClip(surface, nullptr);
}

namespace {

bool Moved(const OutlinePoint& a, const OutlinePoint& b) {
  return a.x != b.x || a.y != b.y;
}

// The screen positions of an outline's points, each worked out once, when first asked for.
struct LazyScreenPoints {
  const OutlinePoint* points;
  bool known[kOutlinePointCount] = {};
  SurfacePoint at[kOutlinePointCount] = {};

  SurfacePoint Of(int i) {
    if (!known[i]) at[i] = ScreenPoint(points, i);
    known[i] = true;
    return at[i];
  }
};

bool Alike(const PreviewSegments& p, int i, const PreviewSegments& q, int j) {
  return p.from[i].x == q.from[j].x && p.from[i].y == q.from[j].y && p.to[i].x == q.to[j].x &&
         p.to[i].y == q.to[j].y;
}

}  // namespace

void FindPreviewSegments(const OutlinePoint* preview, const OutlinePoint* shown,
                         PreviewSegments* segments) {
  bool moved[kOutlinePointCount];
  for (int i = 0; i < kOutlinePointCount; ++i) moved[i] = Moved(preview[i], shown[i]);
  LazyScreenPoints screen{preview};
  segments->count = 0;
  int id = 0;
  const auto add_stroke = [&](const Stroke& stroke) {
    for (int i = 1; i < stroke.count; ++i, ++id) {
      const int a = stroke.points[i - 1], b = stroke.points[i];
      if (!moved[a] && !moved[b]) continue;
      const int n = segments->count++;
      segments->segment[n] = id;
      segments->from[n] = screen.Of(a);
      segments->to[n] = screen.Of(b);
    }
  };
  for (const Stroke& stroke : kPlanStrokes) add_stroke(stroke);
  add_stroke(kFinStroke);
}

namespace {

void DrawSegment(DrawingSurface* surface, SurfacePoint from, SurfacePoint to) {
  SurfaceMoveTo(surface, from.x, from.y);
  SurfaceLineTo(surface, to.x, to.y);
}

}  // namespace

// The two lists in the strokes' order, as one: what goes and what comes of each segment lie
// together on the screen, and a segment of both, drawn alike, is left out.
void DrawRulePreviewChange(DrawingSurface* surface, const PreviewSegments* erased,
                           const PreviewSegments* drawn) {
  static constexpr PreviewSegments kNone = {};
  const PreviewSegments& old_list = erased ? *erased : kNone;
  const PreviewSegments& new_list = drawn ? *drawn : kNone;
  SelectPen(surface, drawing_palette.preview_pen);
  SurfaceSetMixMode(surface, MixMode::kXor);
  const int clipped = BeginModelClip(surface);
  int i = 0, j = 0;
  while (i < old_list.count || j < new_list.count) {
    const int old_id = i < old_list.count ? old_list.segment[i] : kStrokeSegmentCount;
    const int new_id = j < new_list.count ? new_list.segment[j] : kStrokeSegmentCount;
    if (old_id == new_id && Alike(old_list, i, new_list, j)) {
      ++i;
      ++j;
      continue;
    }
    if (old_id <= new_id) {
      DrawSegment(surface, old_list.from[i], old_list.to[i]);
      ++i;
    }
    if (new_id <= old_id) {
      DrawSegment(surface, new_list.from[j], new_list.to[j]);
      ++j;
    }
  }
  EndModelClip(surface, clipped);
  SurfaceSetMixMode(surface, MixMode::kCopy);
}

void DrawPointHandles(DrawingSurface* surface) {
  if (display_options.show_vertices == 0) return;
  for (int i = 0; i < kEditablePointCount; ++i) {
    SelectPen(surface,
              i == drag_state.selected_point ? drawing_palette.red_pen : drawing_palette.blue_pen);
    DrawPointHandle(surface, i, kHandleHalfSize);
  }
}

void DrawPointHandle(DrawingSurface* surface, int index, int half) {
  const SurfacePoint p = ScreenPoint(index);
  const int32_t left = Offset(p.x, -half);
  const int32_t right = Offset(p.x, half);
  const int32_t top = Offset(p.y, -half);
  const int32_t bottom = Offset(p.y, half);
  SurfaceMoveTo(surface, left, top);
  SurfaceLineTo(surface, right, top);
  SurfaceLineTo(surface, right, bottom);
  SurfaceLineTo(surface, left, bottom);
  SurfaceLineTo(surface, left, top);
}
