// The status strip under the plan panel (the selected point's coordinates, the units and the
// zoom), the bevelled frames of both panels and the margin lines around them.
#pragma once

#include <cstdint>

#include "render/surface.h"

void DrawStatusStrip(DrawingSurface* surface);
// A sunken frame around a panel spanning panel_left..panel_right and top..bottom (layout
// positions): grey and black along the top and left, white and pale grey along the bottom and
// right.
void DrawPanelFrame(DrawingSurface* surface, int32_t top, int32_t bottom);
