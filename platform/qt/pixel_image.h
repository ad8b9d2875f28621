// A scaled picture (render/scaled_picture.h) put into 32-bit pixel memory, row by row.
#pragma once

#include "platform/qt/pixel_lines.h"
#include "render/scaled_picture.h"

// Copies the scaled picture's rows that lie in the target's rows into the pixels.
void DrawScaledPicture(const PixelTarget& target, const ScaledPicture& scaled);
