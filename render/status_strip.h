// The status strip under the plan panel (the selected point's coordinates, the units and the
// zoom), the bevelled frames of both panels and the margin lines around them.
#pragma once

#include <cstdint>

#include "render/surface.h"

// Where the strip's texts stand: the point's from panel_left, the units' from panel_right, all
// below the strip's top edge.
constexpr int32_t kStatusTextInset = 4;
constexpr int32_t kPointTextLeft = 8;
constexpr int32_t kUnitsTextLeft = -144;

void DrawStatusStrip(DrawingSurface* surface);
// A sunken frame around a panel spanning panel_left..panel_right and top..bottom (layout
// positions): grey and black along the top and left, white and pale grey along the bottom and
// right.
void DrawPanelFrame(DrawingSurface* surface, int32_t top, int32_t bottom);
