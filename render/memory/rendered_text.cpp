/*
 * Composes a text's ready-made premultiplied pixels onto a 32-bit target. FindTextInk must run
 * once the pixels and size are set and before drawing, because DrawRow reads the ink range of each
 * row it draws. DrawRenderedText clips in the text's own columns and rows, then DrawRow splits a
 * row into blended and copied runs.
 */
#include "render/memory/rendered_text.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Alpha(uint32_t pixel) {
  return pixel >> 24;
}

// Premultiplied source over an opaque pixel.
uint32_t Over(uint32_t source, uint32_t target) {
  const uint32_t keep = 255 - Alpha(source);
  if (keep == 0) return source;
  const auto channel = [&](int shift) {
    // Rounded to the nearest. A premultiplied channel is at most its alpha, so the sum stays
    // within 255 and can't carry into the next channel: 0x80800000 over white keeps 127, giving
    // red 128 + 127 = 255 and green 127.
    return ((source >> shift) & 0xFF) + (((target >> shift) & 0xFF) * keep + 127) / 255;
  };
  return 0xFF000000u | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

void BlendRun(const uint32_t* source, uint32_t* out, int64_t from, int64_t to) {
  for (int64_t column = from; column < to; ++column) {
    if (Alpha(source[column]) != 0) out[column] = Over(source[column], out[column]);
  }
}

// One row of the rendered text, columns from..to-1 of `source`; the opaque cell's part is
// copied whole, and only the inked part of the rest is blended.
void DrawRow(const RenderedText& text, int row, const uint32_t* source, uint32_t* out, int64_t from,
             int64_t to) {
  const int64_t ink_from = std::max<int64_t>(from, text.ink[2 * row]);
  const int64_t ink_to = std::min<int64_t>(to, text.ink[2 * row + 1]);
  if (row < text.cell.top || row >= text.cell.top + text.cell.height) {
    BlendRun(source, out, ink_from, ink_to);
    return;
  }
  // Clamping leaves an empty copy when the cell lies outside from..to. With columns 0..19, a cell
  // over 2..11 and ink over 0..14, columns 0..1 are blended, 2..11 copied and 12..14 blended.
  const int64_t cell_from = std::clamp<int64_t>(text.cell.left, from, to);
  const int64_t cell_to = std::clamp<int64_t>(text.cell.left + text.cell.width, from, to);
  BlendRun(source, out, ink_from, std::min(ink_to, cell_from));
  std::memcpy(out + cell_from, source + cell_from, (cell_to - cell_from) * sizeof(uint32_t));
  BlendRun(source, out, std::max(ink_from, cell_to), ink_to);
}

}  // namespace

void FindTextInk(RenderedText* text) {
  text->ink.resize(2 * size_t(text->height));
  for (int y = 0; y < text->height; ++y) {
    const uint32_t* row = text->pixels.data() + size_t(y) * size_t(text->width);
    // In a fully transparent row `first` runs up to the width and `last` stays there, which gives
    // an empty range.
    int first = 0, last = text->width;
    while (first < last && Alpha(row[first]) == 0) ++first;
    while (last > first && Alpha(row[last - 1]) == 0) --last;
    text->ink[2 * y] = first;
    text->ink[2 * y + 1] = last;
  }
}

void DrawRenderedText(const PixelTarget& target, int32_t x, int32_t y, const RenderedText& text) {
  // Summed in 64 bits, so a position near the 32-bit limits can't overflow. With `left` at -5 and
  // a target starting at column 0, drawing begins at the text's column 5.
  const int64_t left = int64_t{x} + text.left;
  const int64_t top = int64_t{y} + text.top;
  const int64_t from = std::max<int64_t>(0, target.left - left);
  const int64_t to = std::min<int64_t>(text.width, target.right - left);
  const int64_t first_row = std::max<int64_t>(0, target.top - top);
  const int64_t last_row = std::min<int64_t>(text.height, target.bottom - top);
  if (from >= to) return;
  for (int64_t row = first_row; row < last_row; ++row) {
    DrawRow(text, int(row), text.pixels.data() + row * text.width,
            target.pixels + (top + row) * target.row_pitch + left, from, to);
  }
}
