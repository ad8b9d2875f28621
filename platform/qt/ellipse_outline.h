// QPainter's one-pixel ellipse outline, taken once for each size of box and then set pixel by
// pixel: a painter need not be opened for each circle of the origin mark at every paint.
#pragma once

#include <cstdint>

#include "platform/qt/pixel_lines.h"

// How far beyond its box an outline may set pixels (QPainter's rounding at the box's edges).
constexpr int kEllipseOutlineMargin = 2;

// True for the boxes whose outline is kept (neither side empty, nor larger than a few hundred
// pixels); others are drawn with QPainter where they are.
bool EllipseOutlineKept(int32_t left, int32_t top, int32_t right, int32_t bottom);
// The whole ellipse inscribed in the box, columns left..right-1 and rows top..bottom-1, outline
// only, set to value, clipped to the target. Only for boxes EllipseOutlineKept accepts.
void DrawEllipseOutline(const PixelTarget& target, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, uint32_t value);
