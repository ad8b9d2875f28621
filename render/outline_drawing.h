// The airframe outline on the plan view: filled parts, the origin mark, the strokes of the plan
// view and of the fin's side view, and the square handles on the editable points.
#pragma once

#include "model/outline.h"
#include "render/surface.h"

void DrawOutline(DrawingSurface* surface);
// The compared model's outline as a ghost (when there is a comparison): its plan and fin strokes
// with the ghost pen, no fill and no handles, kept inside the plan panel.
void DrawComparedOutline(DrawingSurface* surface);
// The rule preview of a drag: each segment of the plan and fin strokes with an end where the
// preview (the outline as the release will leave it) differs from `shown` (what the screen
// shows), XORed with the preview pen, kept inside the plan panel while the view is panned.
// Drawn again, a preview takes itself away. This takes the preview `erased` away and draws
// `drawn` (either may be null) in one pass, segment by segment, leaving out a segment the two
// share, so that what it changes on the screen lies close together. The outlines hold points
// 0..21.
void DrawRulePreviewChange(DrawingSurface* surface, const OutlinePoint* erased,
                           const OutlinePoint* drawn, const OutlinePoint* shown);
// The handles of points 0..18 (when show_vertices is on), the selected one in red.
void DrawPointHandles(DrawingSurface* surface);
// The outline of the square of half-size `half` pixels around point `index`, with the pen the
// surface holds.
void DrawPointHandle(DrawingSurface* surface, int index, int half);
