#include "render/memory/pixel_image.h"

#include <algorithm>
#include <cstring>

#include "render/memory/kept_rows.h"
#include "render/picture_rows.h"
#include "render/scaled_picture.h"

namespace {

// Pictures whose drawn part is larger than this are written past the cache: a processor's
// share of its last cache is smaller, so the pixels would go to memory anyway, and a store
// that misses first reads the line it writes, which the streamed store does not.
constexpr size_t kStreamedBytes = size_t{16} << 20;

KeptPictureKey KeyOf(const SurfaceImage& image, const ClientRect& t, int32_t opacity) {
  return {image.pixels, image.id, int64_t{t.right} - t.left, int64_t{t.bottom} - t.top, opacity};
}

// Where a position counted from the target's corner lies in a room `size` across.
size_t Slot(int64_t at, int32_t size) {
  return size_t(at % size);
}

// The room's pixels for positions from..to-1 of one row as (at most) two runs, the second
// from the room's start where the first reaches its end: visit(slot, first, count).
template <typename Visit>
void EachRun(int64_t from, int64_t to, int32_t size, Visit visit) {
  const size_t slot = Slot(from, size);
  const size_t count = size_t(to - from);
  const size_t first = std::min(count, size_t(size) - slot);
  visit(slot, size_t{0}, first);
  if (first < count) visit(size_t{0}, first, count - first);
}

// The grey picture's pixels at one byte each, made once for the picture.
const uint8_t* SourceLevels(KeptPicture* kept, const SurfaceImage& image) {
  const KeptPictureKey of{image.pixels, image.id, image.width, image.height, 0};
  if (!(kept->levels_of == of)) {
    const size_t count = size_t(image.width) * size_t(image.height);
    kept->source_levels.resize(count);
    for (size_t i = 0; i < count; ++i) kept->source_levels[i] = uint8_t(image.pixels[i]);
    kept->levels_of = of;
  }
  return kept->source_levels.data();
}

// What a row of the room waits for, until it is drawn (or the picture is placed again): the
// whole of the part held, or the strips beside the columns it kept.
constexpr uint8_t kWholeRow = 1, kLeftStrip = 2, kRightStrip = 4;

// Each run of positions (from, to) that row v waits for.
template <typename Visit>
void EachWaitingRun(const KeptPicture& kept, int64_t v, Visit visit) {
  const uint8_t waits = kept.waiting[Slot(v, kept.room_height)];
  if (waits & kWholeRow) visit(kept.held_left, kept.held_right);
  if (waits & kLeftStrip) visit(kept.held_left, kept.kept_left);
  if (waits & kRightStrip) visit(kept.kept_right, kept.held_right);
}

// The picture's row for row v of the target, at one byte a pixel for a grey picture.
const void* SourceRow(KeptPicture* kept, int64_t v) {
  const SurfaceImage& image = kept->image;
  const size_t at = size_t(kept->rows[Slot(v, kept->room_height)]) * size_t(image.width);
  if (kept->grey) return SourceLevels(kept, image) + at;
  return image.pixels + at;
}

// Asks for the part of the source that row v will read: in a large picture every row lies in
// other pages, where the processor's own look-ahead starts afresh. Asked for two rows ahead:
// one row's scaling is too short to hide a colour row's wait on memory (measured: a colour
// zoom step's paint a fifth shorter than one row ahead, a grey one's the same).
constexpr int64_t kRowsAhead = 2;
void FetchWaitingRow(KeptPicture* kept, int64_t v) {
  if (kept->waiting[Slot(v, kept->room_height)] == 0) return;
  const char* in = static_cast<const char*>(SourceRow(kept, v));
  const size_t pixel_bytes = kept->grey ? 1 : sizeof(uint32_t);
  EachWaitingRun(*kept, v, [&](int64_t from, int64_t to) {
    if (from >= to) return;
    // The columns read lie between the first position's and the last's, wrapped or not.
    const int32_t first = kept->columns[Slot(from, kept->room_width)];
    const int32_t last = kept->columns[Slot(to - 1, kept->room_width)];
    const size_t start = size_t(std::min(first, last)) * pixel_bytes;
    PrefetchPictureBytes(in + start, (size_t(std::max(first, last)) + 1) * pixel_bytes - start);
  });
}

// Scales what row v waits for into the room.
void ScaleWaitingRow(KeptPicture* kept, int64_t v) {
  uint8_t& waits = kept->waiting[Slot(v, kept->room_height)];
  if (waits == 0) return;
  const void* in = SourceRow(kept, v);
  const size_t row = Slot(v, kept->room_height) * size_t(kept->room_width);
  const int32_t width = kept->image.width;
  EachWaitingRun(*kept, v, [&](int64_t from, int64_t to) {
    if (from >= to) return;
    EachRun(from, to, kept->room_width, [&](size_t slot, size_t, size_t count) {
      const int32_t* columns = kept->columns.data() + slot;
      if (kept->grey) {
        ScaleGreyRow(kept->levels.data() + row + slot, static_cast<const uint8_t*>(in), width,
                     columns, count, kept->blend);
      } else {
        ScaleColourRow(kept->pixels.data() + row + slot, static_cast<const uint32_t*>(in),
                       width, columns, count, kept->blend);
      }
    });
  });
  waits = 0;
}

// Scales every row that still waits (rows the last paint did not draw), a later one's source
// asked for while one is scaled.
void ScaleWaitingRows(KeptPicture* kept) {
  for (int64_t v = kept->held_top; v < kept->held_bottom; ++v) {
    if (v + kRowsAhead < kept->held_bottom) FetchWaitingRow(kept, v + kRowsAhead);
    ScaleWaitingRow(kept, v);
  }
}

// A room of that size for a picture of this key, holding nothing yet.
void Reset(KeptPicture* kept, const SurfaceImage& image, const KeptPictureKey& key,
           int32_t room_width, int32_t room_height) {
  kept->key = key;
  kept->grey = image.grey;
  PictureBlendTable(key.opacity, kept->blend);
  kept->room_width = room_width;
  kept->room_height = room_height;
  const size_t room = size_t(room_width) * size_t(room_height);
  if (kept->grey) {
    kept->levels.resize(room);
    std::vector<uint32_t>().swap(kept->pixels);
  } else {
    kept->pixels.resize(room);
    std::vector<uint8_t>().swap(kept->levels);
  }
  kept->columns.resize(size_t(room_width));
  kept->rows.resize(size_t(room_height));
  kept->waiting.assign(size_t(room_height), 0);
  kept->held_left = kept->held_top = kept->held_right = kept->held_bottom = 0;
}

}  // namespace

bool KeptPicturePlaced(const KeptPicture& kept, const SurfaceImage& image, const ClientRect& t,
                       const ClientRect& area, int32_t opacity) {
  return kept.key == KeyOf(image, t, opacity) && kept.origin_x == t.left &&
         kept.origin_y == t.top && kept.left == area.left && kept.top == area.top &&
         kept.right == area.right && kept.bottom == area.bottom;
}

void PlaceKeptPicture(KeptPicture* kept, const SurfaceImage& image, const ClientRect& t,
                      const ClientRect& area, int32_t opacity, int32_t room_width,
                      int32_t room_height) {
  const KeptPictureKey key = KeyOf(image, t, opacity);
  if (!(kept->key == key) || kept->room_width != room_width || kept->room_height != room_height) {
    Reset(kept, image, key, room_width, room_height);
  } else {
    ScaleWaitingRows(kept);  // what it holds is then all scaled
  }
  kept->image = image;
  // What is wanted now, and what of it is held already (nothing, when the two do not meet).
  const int64_t left = int64_t{area.left} - t.left, right = int64_t{area.right} - t.left;
  const int64_t top = int64_t{area.top} - t.top, bottom = int64_t{area.bottom} - t.top;
  int64_t held_left = std::max(kept->held_left, left), held_right = std::min(kept->held_right, right);
  int64_t held_top = std::max(kept->held_top, top), held_bottom = std::min(kept->held_bottom, bottom);
  if (held_left >= held_right || held_top >= held_bottom) {
    held_left = held_right = left;
    held_top = held_bottom = top;
  }
  // The picture's columns and rows for the positions new to the room.
  const auto set_indices = [](int64_t from, int64_t to, int32_t room, int64_t span, int32_t size,
                              int32_t* indices) {
    if (from >= to) return;
    EachRun(from, to, room, [&](size_t slot, size_t offset, size_t count) {
      PictureSourceIndices(from + int64_t(offset), int64_t(count), span, size, indices + slot);
    });
  };
  set_indices(left, held_left, room_width, key.width, image.width, kept->columns.data());
  set_indices(held_right, right, room_width, key.width, image.width, kept->columns.data());
  set_indices(top, held_top, room_height, key.height, image.height, kept->rows.data());
  set_indices(held_bottom, bottom, room_height, key.height, image.height, kept->rows.data());
  // The rows are scaled as they are drawn, each just before it is copied out.
  const uint8_t strips = uint8_t((left < held_left ? kLeftStrip : 0) |
                                 (held_right < right ? kRightStrip : 0));
  for (int64_t v = top; v < bottom; ++v) {
    kept->waiting[Slot(v, room_height)] = v < held_top || v >= held_bottom ? kWholeRow : strips;
  }
  kept->kept_left = held_left;
  kept->kept_right = held_right;
  kept->held_left = left;
  kept->held_right = right;
  kept->held_top = top;
  kept->held_bottom = bottom;
  kept->origin_x = t.left;
  kept->origin_y = t.top;
  kept->left = area.left;
  kept->top = area.top;
  kept->right = area.right;
  kept->bottom = area.bottom;
}

namespace {

// The columns that lie in left..right-1, in their order, each x counted from left.
void ColumnsInside(const PixelColumn* columns, size_t count, int32_t left, int32_t right,
                   std::vector<PixelColumn>* inside) {
  inside->clear();
  for (size_t i = 0; i < count; ++i) {
    const PixelColumn& c = columns[i];
    if (left <= c.x && c.x < right) inside->push_back({c.x - left, c.top, c.bottom, c.value});
  }
}

// Each of those columns over row y, in their order: set(x, value).
template <typename Set>
void SetColumnsInRow(const std::vector<PixelColumn>& inside, int32_t y, Set set) {
  for (const PixelColumn& c : inside) {
    if (c.top <= y && y < c.bottom) set(c.x, c.value);
  }
}

// When every column passes over all rows top..bottom-1 of a grey picture, and is grey, the
// columns as the keep and set masks of a row of levels `width` across (kept_rows.h): made
// once, rather than set at every row. (A colour picture's rows are copied whole, and the
// columns stored after: a copy with masks writes no faster than the copy and the stores.)
bool MasksForColumns(const std::vector<PixelColumn>& inside, int32_t top, int32_t bottom,
                     size_t width, KeptPicture* kept) {
  if (!kept->grey) return false;
  for (const PixelColumn& c : inside) {
    if (c.top > top || c.bottom < bottom || !IsGrey(c.value)) return false;
  }
  kept->keep.assign(width, 0xFF);
  kept->set.assign(width, 0);
  for (const PixelColumn& c : inside) {
    kept->keep[size_t(c.x)] = 0;
    kept->set[size_t(c.x)] = static_cast<uint8_t>(c.value);
  }
  return true;
}

// How the rows go out: under the columns' masks (or with none), as a row of levels with the
// columns set in it (grey columns over some rows only), or with the columns stored after (a
// colour picture's, a grey one's under a colour column).
enum class RowsOut { kUnderMasks, kThroughLevels, kColumnsAfter };

// Row v of the room into out, for positions from..to-1, under the masks or without them.
void PutRow(KeptPicture* kept, bool masked, bool streamed, int64_t v, int64_t from, int64_t to,
            uint32_t* out) {
  const size_t row = Slot(v, kept->room_height) * size_t(kept->room_width);
  EachRun(from, to, kept->room_width, [&](size_t slot, size_t offset, size_t count) {
    if (kept->grey) {
      const uint8_t* in = kept->levels.data() + row + slot;
      if (masked) {
        ExpandGreyRowUnder(out + offset, in, kept->keep.data() + offset,
                           kept->set.data() + offset, count, streamed);
      } else {
        ExpandGreyRow(out + offset, in, count, streamed);
      }
      return;
    }
    std::memcpy(out + offset, kept->pixels.data() + row + slot, count * sizeof(uint32_t));
  });
}

}  // namespace

void DrawKeptPicture(const PixelTarget& target, KeptPicture* kept, const PixelColumn* columns,
                     size_t column_count) {
  const int32_t top = std::max(kept->top, target.top);
  const int32_t bottom = std::min(kept->bottom, target.bottom);
  const int32_t left = std::max(kept->left, target.left);
  const int32_t right = std::min(kept->right, target.right);
  if (top >= bottom || left >= right) return;
  const size_t width = size_t(right - left);
  ColumnsInside(columns, column_count, left, right, &kept->inside);
  const std::vector<PixelColumn>& inside = kept->inside;
  const bool masked = !inside.empty() && MasksForColumns(inside, top, bottom, width, kept);
  RowsOut way = RowsOut::kUnderMasks;
  if (!kept->grey && !inside.empty()) {
    way = RowsOut::kColumnsAfter;
  } else if (!inside.empty() && !masked) {
    const bool grey_columns = std::all_of(inside.begin(), inside.end(),
                                          [](const PixelColumn& c) { return IsGrey(c.value); });
    way = kept->grey && grey_columns ? RowsOut::kThroughLevels : RowsOut::kColumnsAfter;
  }
  // Past the cache, a grey picture's rows are streamed, unless a column's store is to follow.
  const bool streamed = kept->grey && way != RowsOut::kColumnsAfter &&
                        size_t(bottom - top) * width * sizeof(uint32_t) > kStreamedBytes;
  if (way == RowsOut::kThroughLevels) kept->row.resize(width);
  const int64_t from = int64_t{left} - kept->origin_x, to = int64_t{right} - kept->origin_x;
  for (int32_t y = top; y < bottom; ++y) {
    const int64_t v = int64_t{y} - kept->origin_y;
    if (y + kRowsAhead < bottom) FetchWaitingRow(kept, v + kRowsAhead);
    ScaleWaitingRow(kept, v);
    uint32_t* out = target.pixels + y * target.row_pitch + left;
    if (way == RowsOut::kThroughLevels) {
      // The columns set in the levels before they are widened.
      uint8_t* levels = kept->row.data();
      const size_t row = Slot(v, kept->room_height) * size_t(kept->room_width);
      EachRun(from, to, kept->room_width, [&](size_t slot, size_t offset, size_t count) {
        std::memcpy(levels + offset, kept->levels.data() + row + slot, count);
      });
      SetColumnsInRow(inside, y, [&](int32_t x, uint32_t value) {
        levels[x] = static_cast<uint8_t>(value);
      });
      ExpandGreyRow(out, levels, width, streamed);
      continue;
    }
    PutRow(kept, masked, streamed, v, from, to, out);
    if (way == RowsOut::kColumnsAfter) {
      SetColumnsInRow(inside, y, [&](int32_t x, uint32_t value) { out[x] = value; });
    }
  }
  if (streamed) EndStreamedRows();  // before whatever is drawn over them
}
