// The white plan panel with its metric or imperial grid and the red axes through the origin.
#pragma once

#include <cstdint>

#include "render/plan_panel_rect.h"
#include "render/surface.h"

// Pixels between grid lines: a metre, or a fifth of a foot, at the current zoom.
int32_t GridSpacing();
// The panel's fill, the blueprint over it (when there is one), then (when show_grid is on) the four
// families of grid lines and the axes.
void DrawPlanPanel(DrawingSurface* surface);

// While the view is panned, what the model draws (grid, axes, outline, origin mark, handles, the
// drag marker) is kept inside the plan panel's white area, so that it never runs over the
// panels around it. Unpanned, nothing is clipped and the picture is as it always was. Returns
// 1 when it set a clip, for EndModelClip to take off.
int BeginModelClip(DrawingSurface* surface);
// The clip BeginModelClip sets: true with the plan panel while the view is panned; false, with
// a rectangle far beyond any client area, while nothing is clipped.
bool ModelClip(ClientRect* clip);
void EndModelClip(DrawingSurface* surface, int clipped);
