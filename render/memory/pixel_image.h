// A scaled picture (render/scaled_picture.h) kept from paint to paint and put into 32-bit pixel
// memory, row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/memory/pixel_lines.h"
#include "render/scaled_picture.h"

// A one-pixel column drawn over a picture (a grid's vertical line): rows top..bottom-1 of
// column x.
struct PixelColumn {
  int32_t x, top, bottom;
  uint32_t value;
};

// Columns set in a picture's pixels, and what they covered there, column by column.
struct ColumnsSet {
  std::vector<PixelColumn> columns;
  std::vector<uint32_t> covered;
};

// The picture a surface keeps from one paint to the next, with the columns drawn over it (the
// grid) set in it, so that a paint copies each row once and is done with it. While every pixel
// is grey (a plan drawing or a scan, as most blueprints are), it is drawn from one byte a pixel,
// a quarter of what a paint would read from the picture itself.
struct KeptPicture {
  ScaledPicture scaled;         // its pixels with the columns of `in_pixels` set
  uint64_t levels_made = 0;     // the `made` of `scaled` that `levels` was taken from
  bool grey = false;            // every pixel of that `scaled` is grey
  std::vector<uint8_t> levels;  // then their levels, with the columns of `in_levels` set
  ColumnsSet in_levels, in_pixels;
};

// Copies the kept picture's rows that lie in the target's rows into the pixels, the columns
// drawn over it, in their order, among them: a walk down each column after the copy would touch
// a new cache line at every pixel.
void DrawKeptPicture(const PixelTarget& target, KeptPicture* kept, const PixelColumn* columns,
                     size_t column_count);
