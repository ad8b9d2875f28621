// The pixels of an ellipse's outline, by the rule render/surface.h gives the surfaces: the
// surfaces that set pixels themselves take them from here.
#pragma once

#include <cstdint>

// Corners beyond this, on either axis, are beyond any window: such a box draws nothing.
constexpr int64_t kEllipseReach = int64_t{1} << 24;

// True when the box draws anything: neither side empty, every corner within reach.
bool EllipseBoxDrawn(int32_t left, int32_t top, int32_t right, int32_t bottom);

// Calls set(context, x, y) for every pixel of the outline of the ellipse inscribed in the box
// (columns left..right-1, rows top..bottom-1); a pixel may come more than once. Nothing for a
// box EllipseBoxDrawn refuses.
void ForEachEllipsePixel(int32_t left, int32_t top, int32_t right, int32_t bottom,
                         void (*set)(void* context, int32_t x, int32_t y), void* context);
