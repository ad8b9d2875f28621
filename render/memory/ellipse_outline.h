// The ellipse's outline set straight into the image's pixels, by the rule of render/surface.h
// (render/ellipse_pixels.h), clipped to the target's rows.
#pragma once

#include <cstdint>

#include "render/memory/pixel_lines.h"

// The whole ellipse inscribed in the box, columns left..right-1 and rows top..bottom-1, outline
// only, set to value, clipped to the target.
void DrawEllipseOutline(const PixelTarget& target, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, uint32_t value);
