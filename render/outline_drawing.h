// The airframe outline on the plan view: filled parts, the origin mark, the strokes of the plan
// view and of the fin's side view, and the square handles on the editable points.
#pragma once

#include "render/surface.h"

void DrawOutline(DrawingSurface* surface);
// The compared model's outline as a ghost (when there is a comparison): its plan and fin strokes
// with the ghost pen, no fill and no handles, kept inside the plan panel.
void DrawComparedOutline(DrawingSurface* surface);
// The handles of points 0..18 (when show_vertices is on), the selected one in red.
void DrawPointHandles(DrawingSurface* surface);
// The outline of the square of half-size `half` pixels around point `index`, with the pen the
// surface holds.
void DrawPointHandle(DrawingSurface* surface, int index, int half);
