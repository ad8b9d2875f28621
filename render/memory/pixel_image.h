// A picture scaled by the rule of the surface's draw_image (render/scaled_picture.h), kept from
// paint to paint and put into 32-bit pixel memory, row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/memory/pixel_lines.h"
#include "render/surface.h"

// A one-pixel column drawn over a picture (a grid's vertical line): rows top..bottom-1 of
// column x.
struct PixelColumn {
  int32_t x, top, bottom;
  uint32_t value;
};

// What a kept picture's pixels depend on: the picture, its size on the screen and the opacity;
// not its place, so that a pan keeps them.
struct KeptPictureKey {
  const uint32_t* source = nullptr;
  uint32_t id = 0;
  int64_t width = 0, height = 0;  // the target rectangle's
  int32_t opacity = -1;
  bool operator==(const KeptPictureKey&) const = default;
};

// The picture a surface keeps from one paint to the next: the part of it that the last paint
// drew, counted from the target's top-left corner. Its room is as large as the clip it is drawn
// in, and each pixel lies at its position modulo the room's size, so that a pan finds the part
// still shown where it was and scales only what comes into view. A grey picture (a plan drawing
// or a scan, as most blueprints are) is kept at one byte a pixel, a quarter of what a paint
// would read from its pixels.
struct KeptPicture {
  KeptPictureKey key;
  bool grey = false;
  uint8_t blend[256] = {};
  int32_t room_width = 0, room_height = 0;
  std::vector<uint8_t> levels;        // grey: room_width x room_height
  std::vector<uint32_t> pixels;       // otherwise
  std::vector<int32_t> columns;       // the picture's column for each of the room's
  std::vector<int32_t> rows;          // and its row for each of the room's
  // A grey picture's own pixels at one byte each (their blue, which is each channel), made at
  // its first scaling and kept while the picture is the same: a zoom step reads a quarter of
  // what the picture's words would take from memory.
  std::vector<uint8_t> source_levels;
  KeptPictureKey levels_of;           // the picture they are of (its size in width, height)
  int64_t held_left = 0, held_top = 0, held_right = 0, held_bottom = 0;  // from the target's corner
  // The rows are scaled as they are drawn (a row just scaled is copied out from the cache):
  // what each of the room's rows still waits for, the columns the last placing kept (a row
  // that waits for strips waits for those beside them), and the picture they are scaled from,
  // whose pixels the caller keeps while it is the picture drawn.
  std::vector<uint8_t> waiting;
  int64_t kept_left = 0, kept_right = 0;
  SurfaceImage image = {};
  int64_t origin_x = 0, origin_y = 0;  // where the target's corner lies on the client area
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // the client area drawn
  std::vector<uint8_t> row;           // scratch: one row's levels with the columns set
  std::vector<uint8_t> keep, set;     // scratch: grey columns over every row (kept_rows.h)
  std::vector<PixelColumn> inside;    // scratch: the columns over the part drawn
};

// True when the kept picture holds this picture for the target, drawn over `area`, as placed.
bool KeptPicturePlaced(const KeptPicture& kept, const SurfaceImage& image,
                       const ClientRect& target, const ClientRect& area, int32_t opacity);
// Makes it hold the picture for the target over a non-empty `area` at the opacity (0..100), in
// a room of room_width x room_height (at least the area's size): what a picture of the same
// key held before and still shows is kept, the rest scaled.
void PlaceKeptPicture(KeptPicture* kept, const SurfaceImage& image, const ClientRect& target,
                      const ClientRect& area, int32_t opacity, int32_t room_width,
                      int32_t room_height);

// Copies the kept picture's rows that lie in the target's rows into the pixels, the columns
// drawn over it, in their order, set in each row as it is written: a walk down each column
// after the copy would touch a new cache line at every pixel.
void DrawKeptPicture(const PixelTarget& target, KeptPicture* kept, const PixelColumn* columns,
                     size_t column_count);
