// The white plan panel with its metric or imperial grid and the red axes through the origin.
#pragma once

#include <cstdint>

#include "render/surface.h"

// Pixels between grid lines: a metre, or a fifth of a foot, at the current zoom.
int32_t GridSpacing();
// The panel's fill, the blueprint over it (when there is one), then (when show_grid is on) the four
// families of grid lines and the axes.
void DrawPlanPanel(DrawingSurface* surface);
