// Polygon interiors written straight into 32-bit pixel memory, by the alternate (even-odd)
// rule: the drawing's polygons are small and many, and QPainter takes several microseconds
// for each one it fills and borders.
#pragma once

#include <cstdint>

#include "render/memory/pixel_lines.h"
#include "render/surface.h"

// Fills the pixels (x, y) that lie inside the closed polygon by the even-odd rule, with the
// left and top edges in and the right and bottom edges out, as a rectangle fill does. Only the
// target's rows are visited, so far-away vertices cost nothing extra. `mix` is kCopy or kMean.
void FillPixelPolygon(const PixelTarget& target, const SurfacePoint* points, int count,
                      uint32_t value, PixelMix mix = PixelMix::kCopy);
