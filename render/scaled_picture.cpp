/*
 * Scales a picture by nearest neighbour and blends it toward white through a 256-entry table. A
 * caller clips the target with DrawnPictureArea, asks ScaledPictureFits whether the kept pixels
 * still serve, and calls ScalePicture only if not. ScalePicture records all the inputs that check
 * compares.
 */
#include "render/scaled_picture.h"

#include <algorithm>

#include "render/picture_rows.h"

// 255 - ((255 - c) * opacity + 50) / 100 for every c.
void PictureBlendTable(int32_t opacity, uint8_t (&table)[256]) {
  for (uint32_t c = 0; c < 256; ++c) {
    // The + 50 rounds to nearest: c = 0 at opacity 50 gives 255 - 12800 / 100 = 127.
    table[c] = static_cast<uint8_t>(255 - ((255 - c) * uint32_t(opacity) + 50) / 100);
  }
}

// ((2 * at + 1) * size) / (2 * span) for each position: the numerator grows by 2 * size a step,
// so the quotient is carried from one to the next rather than divided afresh.
void PictureSourceIndices(int64_t first, int64_t count, int64_t span, int32_t size, int32_t* out) {
  const int64_t divisor = 2 * span;
  const int64_t numerator = (2 * first + 1) * size;
  // With first 0, span 4 and size 6, the divisor is 8 and the quotient runs 0, 2, 3, 5.
  int64_t quotient = numerator / divisor, rest = numerator % divisor;
  const int64_t step_quotient = 2 * int64_t{size} / divisor;
  const int64_t step_rest = 2 * int64_t{size} % divisor;
  for (int64_t i = 0; i < count; ++i) {
    out[i] = static_cast<int32_t>(quotient);
    quotient += step_quotient;
    rest += step_rest;
    // Both remainders are below the divisor, so one subtraction is enough.
    if (rest >= divisor) {
      rest -= divisor;
      ++quotient;
    }
  }
}

ClientRect DrawnPictureArea(const ClientRect& target, const ClientRect& clip, int32_t width,
                            int32_t height) {
  return {std::max({target.left, clip.left, 0}), std::max({target.top, clip.top, 0}),
          std::min({target.right, clip.right, width}),
          std::min({target.bottom, clip.bottom, height})};
}

bool ScaledPictureFits(const ScaledPicture& s, const SurfaceImage& image, const ClientRect& t,
                       const ClientRect& area, int32_t opacity) {
  // A new ScaledPicture has opacity -1, so it matches no opacity in 0..100.
  return s.source == image.pixels && s.id == image.id && s.opacity == opacity &&
         s.target.left == t.left && s.target.top == t.top && s.target.right == t.right &&
         s.target.bottom == t.bottom && s.left == area.left && s.top == area.top &&
         s.right == area.right && s.bottom == area.bottom;
}

namespace {

// Scratch: how many pictures have been scaled, so that each scaling is told from the last.
uint64_t pictures_scaled = 0;

}  // namespace

void ScalePicture(ScaledPicture* s, const SurfaceImage& image, const ClientRect& t,
                  const ClientRect& area, int32_t opacity) {
  // Incremented first, so a scaled picture never carries 0, the value of one not yet made.
  s->made = ++pictures_scaled;
  s->source = image.pixels;
  s->id = image.id;
  s->target = t;
  s->opacity = opacity;
  s->left = area.left;
  s->top = area.top;
  s->right = area.right;
  s->bottom = area.bottom;
  const int64_t width = int64_t{area.right} - area.left;
  const int64_t rows = int64_t{area.bottom} - area.top;
  s->pixels.resize(size_t(width * rows));
  uint8_t table[256];
  PictureBlendTable(opacity, table);
  std::vector<int32_t> columns(static_cast<size_t>(width));
  // Every row shares these columns, so they are worked out once. Positions count from the target's
  // left, not the area's: a target at -10 clipped to 0 starts at position 10, and clipping shifts
  // no pixel.
  PictureSourceIndices(int64_t{area.left} - t.left, width, int64_t{t.right} - t.left, image.width,
                       columns.data());
  uint32_t* out = s->pixels.data();
  for (int64_t y = 0; y < rows; ++y) {
    int32_t v = 0;
    PictureSourceIndices(int64_t{area.top} + y - t.top, 1, int64_t{t.bottom} - t.top,
                         image.height, &v);
    ScaleColourRow(out, image.pixels + int64_t{v} * image.width, image.width, columns.data(),
                   size_t(width), table);
    out += width;
  }
}
