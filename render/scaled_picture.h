// A picture scaled into a rectangle and blended toward white by the rule of the surface's
// draw_image (surface.h), made as rows of opaque 0xFFRRGGBB pixels for the part that is drawn:
// what every surface puts on its image, so the rule is written once. A surface may keep what it
// made for the next paint: while the picture, its place, the clip and the opacity stay the same
// (most paints: a point dragged, a dialog closed), drawing it is a copy of rows.
#pragma once

#include <cstdint>
#include <vector>

#include "render/surface.h"

// The drawn part of a picture: its pixels as they go onto the image, for the client area
// left..right-1, top..bottom-1.
struct ScaledPicture {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::vector<uint32_t> pixels;  // (right - left) * (bottom - top), row by row, opaque
  // What it was made from.
  const uint32_t* source = nullptr;
  uint32_t id = 0;
  ClientRect target = {};
  int32_t opacity = -1;
  uint64_t made = 0;  // differs after every ScalePicture, in every ScaledPicture
};

// The part of the target rectangle drawn on an image of width x height: inside the clip and the
// image. Empty (left >= right or top >= bottom) when nothing is drawn.
ClientRect DrawnPictureArea(const ClientRect& target, const ClientRect& clip, int32_t width,
                            int32_t height);

// True when `scaled` already holds the picture for this target, area and opacity.
bool ScaledPictureFits(const ScaledPicture& scaled, const SurfaceImage& image,
                       const ClientRect& target, const ClientRect& area, int32_t opacity);
// The rule's blend toward white at the opacity (0..100) of every channel value c: table[c].
void PictureBlendTable(int32_t opacity, uint8_t (&table)[256]);
// The picture's columns (or rows) for `count` positions from `first` on, counted from the
// target's left (top) side, of a target `span` pixels across over a picture `size` pixels across.
void PictureSourceIndices(int64_t first, int64_t count, int64_t span, int32_t size, int32_t* out);
// Makes `scaled` hold the picture for the target, drawn over a non-empty `area`
// (DrawnPictureArea), at the opacity (0..100).
void ScalePicture(ScaledPicture* scaled, const SurfaceImage& image, const ClientRect& target,
                  const ClientRect& area, int32_t opacity);
