#include "render/memory/pixel_image.h"

#include <algorithm>
#include <cstring>

#include "render/memory/grey_rows.h"

namespace {

// Pictures whose drawn part is larger than this are written past the cache: a processor's
// share of its last cache is smaller, so the pixels would go to memory anyway, and a store
// that misses first reads the line it writes, which the streamed store does not.
constexpr size_t kStreamedBytes = size_t{16} << 20;

// The levels of a freshly scaled picture, when every pixel is grey; nothing is set in either
// form yet.
void TakeLevels(KeptPicture* kept) {
  const ScaledPicture& s = kept->scaled;
  kept->levels_made = s.made;
  kept->in_levels = {};
  kept->in_pixels = {};
  kept->grey = std::all_of(s.pixels.begin(), s.pixels.end(), IsGrey);
  if (!kept->grey) {
    std::vector<uint8_t>().swap(kept->levels);
    return;
  }
  kept->levels.resize(s.pixels.size());
  std::transform(s.pixels.begin(), s.pixels.end(), kept->levels.begin(),
                 [](uint32_t p) { return static_cast<uint8_t>(p); });
}

bool SameColumns(const std::vector<PixelColumn>& set, const PixelColumn* columns, size_t count) {
  return set.size() == count && std::equal(set.begin(), set.end(), columns,
                                           [](const PixelColumn& a, const PixelColumn& b) {
                                             return a.x == b.x && a.top == b.top &&
                                                    a.bottom == b.bottom && a.value == b.value;
                                           });
}

// Makes `pixels` (the picture's, or its levels) hold exactly these columns over the picture:
// what the columns set before covered is put back, last first, then the new ones are set in
// their order, what each covers kept.
template <typename Pixel>
void SetColumns(const ScaledPicture& s, std::vector<Pixel>* pixels, ColumnsSet* set,
                const PixelColumn* columns, size_t count) {
  if (SameColumns(set->columns, columns, count)) return;
  const size_t width = size_t(s.right - s.left);
  const auto each_pixel = [&](const PixelColumn& c, auto visit) {
    for (int32_t y = std::max(c.top, s.top); y < std::min(c.bottom, s.bottom); ++y) {
      visit((*pixels)[size_t(y - s.top) * width + size_t(c.x - s.left)]);
    }
  };
  size_t kept = set->covered.size();
  for (auto c = set->columns.rbegin(); c != set->columns.rend(); ++c) {
    const size_t rows =
        size_t(std::max(0, std::min(c->bottom, s.bottom) - std::max(c->top, s.top)));
    kept -= rows;
    size_t i = kept;
    each_pixel(*c, [&](Pixel& p) { p = static_cast<Pixel>(set->covered[i++]); });
  }
  set->columns.assign(columns, columns + count);
  set->covered.clear();
  for (const PixelColumn& c : set->columns) {
    each_pixel(c, [&](Pixel& p) {
      set->covered.push_back(p);
      p = static_cast<Pixel>(c.value);
    });
  }
}

// True when the picture is drawn from its levels: it is grey, and so is every column (one of
// colour among them is set in the picture's own pixels instead, with the others).
bool DrawnFromLevels(KeptPicture* kept, const PixelColumn* columns, size_t count) {
  if (kept->levels_made != kept->scaled.made) TakeLevels(kept);
  const bool from_levels =
      kept->grey &&
      std::all_of(columns, columns + count, [](const PixelColumn& c) { return IsGrey(c.value); });
  if (from_levels) {
    SetColumns(kept->scaled, &kept->levels, &kept->in_levels, columns, count);
  } else {
    SetColumns(kept->scaled, &kept->scaled.pixels, &kept->in_pixels, columns, count);
  }
  return from_levels;
}

}  // namespace

void DrawKeptPicture(const PixelTarget& target, KeptPicture* kept, const PixelColumn* columns,
                     size_t column_count) {
  const ScaledPicture& s = kept->scaled;
  const int32_t top = std::max(s.top, target.top);
  const int32_t bottom = std::min(s.bottom, target.bottom);
  const int32_t left = std::max(s.left, target.left);
  const int32_t right = std::min(s.right, target.right);
  if (top >= bottom || left >= right) return;
  const bool from_levels = DrawnFromLevels(kept, columns, column_count);
  const size_t width = size_t(s.right - s.left);
  const bool streamed =
      from_levels &&
      size_t(bottom - top) * size_t(right - left) * sizeof(uint32_t) > kStreamedBytes;
  for (int32_t y = top; y < bottom; ++y) {
    uint32_t* row = target.pixels + y * target.row_pitch;
    const size_t from = size_t(y - s.top) * width + size_t(left - s.left);
    if (from_levels) {
      ExpandGreyRow(row + left, kept->levels.data() + from, size_t(right - left), streamed);
      continue;
    }
    std::memcpy(row + left, s.pixels.data() + from, size_t(right - left) * sizeof(uint32_t));
  }
  if (streamed) EndStreamedRows();  // before whatever is drawn over them
}
