// The airframe outline on the plan view: filled parts, the origin mark, the strokes of the plan
// view and of the fin's side view, and the square handles on the editable points.
#pragma once

#include "model/outline.h"
#include "render/surface.h"

void DrawOutline(DrawingSurface* surface);
// The compared model's outline as a ghost (when there is a comparison): its plan and fin strokes
// with the ghost pen, no fill and no handles, kept inside the plan panel.
void DrawComparedOutline(DrawingSurface* surface);
// The rule preview of a drag, as it is drawn: each segment of the plan and fin strokes with an
// end where the preview (the outline as the release will leave it) differs from what the screen
// shows, in client pixels, in the strokes' order. Kept as drawn, it is taken away by drawing
// the very same pixels again, whatever happens to the view meanwhile.
constexpr int kStrokeSegmentCount = 24;
struct PreviewSegments {
  int count;
  int segment[kStrokeSegmentCount];  // which segment of the strokes, ascending
  SurfacePoint from[kStrokeSegmentCount], to[kStrokeSegmentCount];
};
// The segments of `preview` against `shown`; both hold points 0..21.
void FindPreviewSegments(const OutlinePoint* preview, const OutlinePoint* shown,
                         PreviewSegments* segments);
// XORs the preview `erased` away and draws `drawn` (either may be null) with the preview pen, in
// one pass, segment by segment, leaving out a segment the two hold alike, so that what it
// changes on the screen lies close together; kept inside the plan panel while the view is
// panned.
void DrawRulePreviewChange(DrawingSurface* surface, const PreviewSegments* erased,
                           const PreviewSegments* drawn);
// The handles of points 0..18 (when show_vertices is on), the selected one in red.
void DrawPointHandles(DrawingSurface* surface);
// The outline of the square of half-size `half` pixels around point `index`, with the pen the
// surface holds.
void DrawPointHandle(DrawingSurface* surface, int index, int half);
