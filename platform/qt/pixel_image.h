// A picture scaled into a rectangle and blended toward white, by the rule of the surface's
// draw_image (render/surface.h), written into 32-bit pixel memory. What one paint makes of the
// picture is kept for the next: while the picture, its place, the clip and the opacity stay the
// same (a paint of anything else: a drag, a zoom of the outline alone never changes them),
// drawing it is a copy of rows, no dearer than the white fill it covers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/qt/pixel_lines.h"
#include "render/surface.h"

// The drawn part of a picture: its pixels as they go into the image, for the client area
// left..right-1, top..bottom-1.
struct ScaledPicture {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::vector<uint32_t> pixels;  // (right - left) * (bottom - top), row by row, opaque
  // What it was made from.
  const uint32_t* source = nullptr;
  uint32_t id = 0;
  ClientRect target = {};
  int32_t opacity = -1;
};

// The part of the target rectangle drawn in an image of width x height: inside the clip and the
// image. Empty (left >= right or top >= bottom) when nothing is drawn.
ClientRect DrawnPictureArea(const ClientRect& target, const ClientRect& clip, int32_t width,
                            int32_t height);

// True when `scaled` already holds the picture for this target, area and opacity.
bool ScaledPictureFits(const ScaledPicture& scaled, const SurfaceImage& image,
                       const ClientRect& target, const ClientRect& area, int32_t opacity);
// Makes `scaled` hold the picture for the target, drawn over `area` (DrawnPictureArea).
void ScalePicture(ScaledPicture* scaled, const SurfaceImage& image, const ClientRect& target,
                  const ClientRect& area, int32_t opacity);

// Copies the scaled picture's rows that lie in the target's rows into the pixels.
void DrawScaledPicture(const PixelTarget& target, const ScaledPicture& scaled);
