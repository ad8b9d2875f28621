#include "render/scaled_picture.h"

#include <algorithm>

namespace {

// 255 - ((255 - c) * opacity + 50) / 100 for every c.
void BlendTable(int32_t opacity, uint32_t (&table)[256]) {
  for (uint32_t c = 0; c < 256; ++c) table[c] = 255 - ((255 - c) * uint32_t(opacity) + 50) / 100;
}

// The picture's column (or row) for the client position `at` of a target span from `start` of
// `span` pixels over a picture of `size` pixels.
int32_t SourceIndex(int64_t at, int64_t start, int64_t span, int32_t size) {
  return static_cast<int32_t>(((2 * (at - start) + 1) * size) / (2 * span));
}

}  // namespace

ClientRect DrawnPictureArea(const ClientRect& target, const ClientRect& clip, int32_t width,
                            int32_t height) {
  return {std::max({target.left, clip.left, 0}), std::max({target.top, clip.top, 0}),
          std::min({target.right, clip.right, width}),
          std::min({target.bottom, clip.bottom, height})};
}

bool ScaledPictureFits(const ScaledPicture& s, const SurfaceImage& image, const ClientRect& t,
                       const ClientRect& area, int32_t opacity) {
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
  uint32_t table[256];
  BlendTable(opacity, table);
  std::vector<int32_t> columns(static_cast<size_t>(width));
  const int64_t span = int64_t{t.right} - t.left;
  for (int64_t i = 0; i < width; ++i) {
    columns[size_t(i)] = SourceIndex(area.left + i, t.left, span, image.width);
  }
  uint32_t* out = s->pixels.data();
  for (int64_t y = 0; y < rows; ++y) {
    const int32_t v = SourceIndex(area.top + y, t.top, int64_t{t.bottom} - t.top, image.height);
    const uint32_t* row = image.pixels + int64_t{v} * image.width;
    for (int64_t i = 0; i < width; ++i) {
      const uint32_t c = row[columns[size_t(i)]];
      *out++ = 0xFF000000u | table[(c >> 16) & 0xFF] << 16 | table[(c >> 8) & 0xFF] << 8 |
               table[c & 0xFF];
    }
  }
}
