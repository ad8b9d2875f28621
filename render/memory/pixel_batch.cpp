#include "render/memory/pixel_batch.h"

#include <algorithm>
#include <cstring>

#include "render/memory/ellipse_outline.h"
#include "render/memory/pixel_polygon.h"

namespace {

// A new figure at the end of the batch, with rows lo..hi-1 clipped; null when none are left. It is
// written where it stays: a figure built elsewhere and copied in is read back while its parts are
// still being stored, which stalls the processor at every figure.
PixelFigure* Add(PixelBatch* batch, const PixelClip& clip, int64_t lo, int64_t hi, FigureKind kind,
                 uint32_t value, PixelMix mix) {
  lo = std::max<int64_t>(lo, clip.top);
  hi = std::min<int64_t>(hi, clip.bottom);
  if (lo >= hi) return nullptr;
  PixelFigure& figure = batch->figures.emplace_back();
  figure.kind = kind;
  figure.mix = mix;
  figure.value = value;
  figure.top = static_cast<int32_t>(lo);
  figure.bottom = static_cast<int32_t>(hi);
  figure.clip_left = clip.left;
  figure.clip_right = clip.right;
  return &figure;
}

PixelRect Clipped(const PixelRect& r, const PixelClip& clip) {
  return {std::max<int64_t>(r.left, clip.left),
          std::max<int64_t>(r.top, clip.top),
          std::min<int64_t>(r.right, clip.right),
          std::min<int64_t>(r.bottom, clip.bottom),
          r.value,
          r.mix};
}

// Rectangles this narrow (the margins beside the panels) are written here rather than through
// a call for every row: two pixels at a store, the last pair overlapping the one before when
// the width is odd.
constexpr int64_t kNarrow = 8;

// A narrow column (a line a few device pixels wide) drawn just after an opaque fill of the same
// rows and clip, and inside it, goes into the fill's template row (a grid's vertical lines over the panel): its rows are then
// one row copied into each, where a walk down every column would touch a new cache line at
// every pixel. Nothing may lie between the fill and the column (a blueprint under the grid, a
// clip that differs), so the rows are the same.
bool FoldIntoRows(PixelBatch* batch, const PixelClip& clip, const PixelRect& r) {
  if (batch->figures.empty() || r.mix != PixelMix::kCopy || r.right - r.left > kNarrow) {
    return false;
  }
  PixelFigure& fill = batch->figures.back();
  const bool opaque_fill = fill.kind == FigureKind::kRows ||
                           (fill.kind == FigureKind::kRect && fill.mix == PixelMix::kCopy &&
                            fill.x1 - fill.x0 > kNarrow);
  if (!opaque_fill || fill.clip_left != clip.left || fill.clip_right != clip.right ||
      fill.y0 != r.top || fill.y1 != r.bottom || r.left < fill.x0 || r.right > fill.x1) {
    return false;
  }
  if (fill.kind == FigureKind::kRect) {
    fill.kind = FigureKind::kRows;
    fill.first = static_cast<uint32_t>(batch->rows.size());
    fill.count = static_cast<uint32_t>(fill.x1 - fill.x0);
    batch->rows.resize(batch->rows.size() + fill.count, fill.value);
  }
  for (int64_t x = r.left; x < r.right; ++x) batch->rows[fill.first + (x - fill.x0)] = r.value;
  return true;
}

// A one-pixel column drawn just after a picture, under the same clip and inside the picture's
// rows and columns, is set in the picture's rows as they are copied (the grid over a blueprint).
bool FoldIntoPicture(PixelBatch* batch, const PixelClip& clip, const PixelRect& r) {
  if (batch->figures.empty() || r.mix != PixelMix::kCopy || r.right - r.left != 1) return false;
  PixelFigure& picture = batch->figures.back();
  if (picture.kind != FigureKind::kPicture || picture.clip_left != clip.left ||
      picture.clip_right != clip.right || r.top < picture.top || r.bottom > picture.bottom) {
    return false;
  }
  const KeptPicture& s = *batch->pictures[picture.first];
  if (r.left < s.left || r.left >= s.right || r.top < s.top || r.bottom > s.bottom) return false;
  if (picture.count == 0) picture.x0 = static_cast<int32_t>(batch->columns.size());
  batch->columns.push_back({static_cast<int32_t>(r.left), static_cast<int32_t>(r.top),
                            static_cast<int32_t>(r.bottom), r.value});
  ++picture.count;
  return true;
}

// A column drawn just right of a narrow one of the same rows, value and clip widens it (a line
// several device pixels wide, drawn as columns side by side), so that each row is written once.
bool WidenColumn(PixelBatch* batch, const PixelClip& clip, const PixelRect& r) {
  if (batch->figures.empty() || r.right - r.left != 1) return false;
  PixelFigure& last = batch->figures.back();
  if (last.kind != FigureKind::kRect || last.mix != r.mix || last.value != r.value ||
      last.x1 != r.left || last.x1 - last.x0 >= kNarrow || last.y0 != r.top ||
      last.y1 != r.bottom || last.clip_left != clip.left || last.clip_right != clip.right) {
    return false;
  }
  last.x1 = static_cast<int32_t>(r.right);
  return true;
}

// An opaque fill wider than a column, with the rectangles waiting just before it that lie
// beside it in the same rows and clip (the margins that the background keeps on each side of the
// plan panel once the panel's fill has taken its pixels out of it), as one template row of them
// all: each row is then one copy, where each margin would be a store at every row to a line not
// yet in the cache. Those rectangles meet none of the others (each lies beside all taken before
// it), so drawing them in the fill's turn changes no pixel.
bool AddRowsWithSides(PixelBatch* batch, const PixelClip& clip, const PixelRect& r) {
  if (r.mix != PixelMix::kCopy || r.right - r.left <= kNarrow) return false;
  std::vector<PixelFigure>& figures = batch->figures;
  int64_t left = r.left, right = r.right;
  size_t first = figures.size();
  for (; first > 0; --first) {
    const PixelFigure& e = figures[first - 1];
    if (e.kind != FigureKind::kRect || e.mix != PixelMix::kCopy || e.y0 != r.top ||
        e.y1 != r.bottom || e.clip_left != clip.left || e.clip_right != clip.right ||
        (e.x1 != left && e.x0 != right)) {
      break;
    }
    left = std::min<int64_t>(left, e.x0);
    right = std::max<int64_t>(right, e.x1);
  }
  if (first == figures.size()) return false;
  const size_t row = batch->rows.size();
  batch->rows.resize(row + size_t(right - left), r.value);
  for (size_t i = first; i < figures.size(); ++i) {
    const PixelFigure& e = figures[i];
    std::fill(batch->rows.begin() + ptrdiff_t(row + size_t(e.x0 - left)),
              batch->rows.begin() + ptrdiff_t(row + size_t(e.x1 - left)), e.value);
  }
  figures.resize(first);
  PixelFigure* f = Add(batch, clip, r.top, r.bottom, FigureKind::kRows, r.value, PixelMix::kCopy);
  f->x0 = static_cast<int32_t>(left);
  f->y0 = static_cast<int32_t>(r.top);
  f->x1 = static_cast<int32_t>(right);
  f->y1 = static_cast<int32_t>(r.bottom);
  f->first = static_cast<uint32_t>(row);
  f->count = static_cast<uint32_t>(right - left);
  return true;
}

// A rectangle already clipped.
void AddRect(PixelBatch* batch, const PixelClip& clip, const PixelRect& r) {
  if (FoldIntoRows(batch, clip, r) || FoldIntoPicture(batch, clip, r) ||
      WidenColumn(batch, clip, r) || AddRowsWithSides(batch, clip, r)) {
    return;
  }
  PixelFigure* f = Add(batch, clip, r.top, r.bottom, FigureKind::kRect, r.value, r.mix);
  if (!f) return;
  f->x0 = static_cast<int32_t>(r.left);
  f->y0 = static_cast<int32_t>(r.top);
  f->x1 = static_cast<int32_t>(r.right);
  f->y1 = static_cast<int32_t>(r.bottom);
}

bool StraightLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return (y0 == y1) != (x0 == x1);
}

// The pixels of a horizontal or vertical line from (x0, y0) to (x1, y1), its end left out.
PixelRect StraightLineRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t value,
                           PixelMix mix) {
  if (y0 == y1) {
    return {x0 < x1 ? x0 : int64_t{x1} + 1,
            y0,
            x0 < x1 ? x1 : int64_t{x0} + 1,
            int64_t{y0} + 1,
            value,
            mix};
  }
  return {
      x0, y0 < y1 ? y0 : int64_t{y1} + 1, int64_t{x0} + 1, y0 < y1 ? y1 : int64_t{y0} + 1, value,
      mix};
}

// Large opaque fills take the pixels they cover out of the rectangles that wait before them:
// those pixels end with the fill's value whatever was drawn there first, so they need not be
// written twice (the background under the plan panel is most of a paint's pixels). Behind a
// long batch (the status strip's fill comes after the whole plan) looking through every figure
// costs more than the pixels it would save.
constexpr int64_t kCoveringArea = 4096;
constexpr size_t kUncoveredLimit = 16;

bool Covers(const PixelBatch& batch, const PixelRect& r) {
  return r.mix == PixelMix::kCopy && batch.figures.size() <= kUncoveredLimit &&
         (r.right - r.left) * (r.bottom - r.top) >= kCoveringArea;
}

// The parts of rectangle e outside c, up to four, in place of e.
void AddUncovered(const PixelFigure& e, const PixelRect& c, std::vector<PixelFigure>* out) {
  if (e.kind != FigureKind::kRect || e.x1 <= c.left || c.right <= e.x0 || e.y1 <= c.top ||
      c.bottom <= e.y0) {
    out->push_back(e);
    return;
  }
  const int32_t top = static_cast<int32_t>(std::max<int64_t>(e.y0, c.top));
  const int32_t bottom = static_cast<int32_t>(std::min<int64_t>(e.y1, c.bottom));
  const int32_t parts[][4] = {{e.x0, e.y0, e.x1, top},
                              {e.x0, bottom, e.x1, e.y1},
                              {e.x0, top, static_cast<int32_t>(c.left), bottom},
                              {static_cast<int32_t>(c.right), top, e.x1, bottom}};
  for (const auto& part : parts) {
    if (part[0] >= part[2] || part[1] >= part[3]) continue;
    PixelFigure& figure = out->emplace_back(e);
    figure.x0 = part[0];
    figure.y0 = figure.top = part[1];
    figure.x1 = part[2];
    figure.y1 = figure.bottom = part[3];
  }
}

void UncoverWaiting(PixelBatch* batch, const PixelRect& cover) {
  batch->scratch.clear();
  for (const PixelFigure& e : batch->figures) AddUncovered(e, cover, &batch->scratch);
  batch->figures.swap(batch->scratch);
}

void FillNarrow(uint32_t* row, int64_t width, uint32_t value) {
  if (width < 2) {
    *row = value;
    return;
  }
  const uint64_t pair = (uint64_t{value} << 32) | value;
  for (int64_t i = 0; i + 2 <= width; i += 2) std::memcpy(row + i, &pair, sizeof pair);
  std::memcpy(row + width - 2, &pair, sizeof pair);
}

// A one-pixel column, four rows at a time: the stores, each to another cache line, are what
// it costs, not the loop around them.
void DrawColumn(uint32_t* p, int64_t rows, std::ptrdiff_t pitch, uint32_t value) {
  for (; rows >= 4; rows -= 4, p += 4 * pitch) {
    p[0] = value;
    p[pitch] = value;
    p[2 * pitch] = value;
    p[3 * pitch] = value;
  }
  for (; rows > 0; --rows, p += pitch) *p = value;
}

// The rectangle's part in the target's rows. A one-pixel column (a vertical line) is a walk
// down the rows.
void DrawRectRows(const PixelTarget& target, const PixelFigure& r) {
  const int64_t top = std::max(r.y0, target.top);
  const int64_t rows = std::min(r.y1, target.bottom) - top;
  const int64_t width = std::min(r.x1, target.right) - r.x0;
  if (rows <= 0 || width <= 0) return;
  const uint32_t value = r.value;  // held in a register, not read again after every store
  const std::ptrdiff_t pitch = target.row_pitch;
  uint32_t* row = target.pixels + top * pitch + r.x0;
  if (r.mix == PixelMix::kXor) {
    for (int64_t y = 0; y < rows; ++y, row += pitch) {
      for (int64_t i = 0; i < width; ++i) row[i] ^= value;
    }
  } else if (width == 1) {
    DrawColumn(row, rows, pitch, value);
  } else if (width <= kNarrow) {
    for (int64_t y = 0; y < rows; ++y, row += pitch) FillNarrow(row, width, value);
  } else {
    for (int64_t y = 0; y < rows; ++y, row += pitch) FillPixels(row, width, value);
  }
}

// The template row copied into the figure's part of the target's rows and columns.
void DrawTemplateRows(const PixelTarget& target, const PixelFigure& f, const uint32_t* row) {
  const int64_t top = std::max(f.y0, target.top);
  const int64_t rows = std::min(f.y1, target.bottom) - top;
  const int64_t left = std::max(f.x0, target.left);
  const int64_t width = std::min(f.x1, target.right) - left;
  if (rows <= 0 || width <= 0) return;
  uint32_t* out = target.pixels + top * target.row_pitch + left;
  for (int64_t y = 0; y < rows; ++y, out += target.row_pitch) {
    std::memcpy(out, row + (left - f.x0), size_t(width) * sizeof(uint32_t));
  }
}

// The figure's part of the target: its rows in it, within its columns.
void DrawFigure(const PixelBatch& batch, const PixelFigure& f, const PixelTarget& target) {
  PixelTarget rows = target;
  rows.top = std::max(target.top, f.top);
  rows.bottom = std::min(target.bottom, f.bottom);
  rows.left = std::max(target.left, f.clip_left);
  rows.right = std::min(target.right, f.clip_right);
  switch (f.kind) {
    case FigureKind::kRect:
      DrawRectRows(rows, f);
      break;
    case FigureKind::kLine:
      DrawPixelLine(rows, f.x0, f.y0, f.x1, f.y1, f.value, f.mix);
      break;
    case FigureKind::kPolygon:
      FillPixelPolygon(rows, batch.vertices.data() + f.first, int(f.count), f.value, f.mix);
      break;
    case FigureKind::kEllipse:
      DrawEllipseOutline(rows, f.x0, f.y0, f.x1, f.y1, f.value);
      break;
    case FigureKind::kText:
      DrawRenderedText(rows, f.x0, f.y0, *batch.texts[f.first]);
      break;
    case FigureKind::kPicture:
      DrawKeptPicture(rows, batch.pictures[f.first],
                      f.count ? batch.columns.data() + f.x0 : nullptr, f.count);
      break;
    case FigureKind::kRows:
      DrawTemplateRows(rows, f, batch.rows.data() + f.first);
      break;
  }
}

}  // namespace

void BatchPixelRect(PixelBatch* batch, const PixelClip& clip, const PixelRect& rect) {
  const PixelRect r = Clipped(rect, clip);
  if (r.left >= r.right || r.top >= r.bottom) return;
  if (Covers(*batch, r)) UncoverWaiting(batch, r);
  AddRect(batch, clip, r);
}

// A line is too thin to cover anything, so a straight one joins the batch as it is.
void BatchPixelLine(PixelBatch* batch, const PixelClip& clip, int32_t x0, int32_t y0, int32_t x1,
                    int32_t y1, uint32_t value, PixelMix mix) {
  if (x0 == x1 && y0 == y1) return;  // no pixels
  if (StraightLine(x0, y0, x1, y1)) {
    const PixelRect r = Clipped(StraightLineRect(x0, y0, x1, y1, value, mix), clip);
    if (r.left < r.right && r.top < r.bottom) AddRect(batch, clip, r);
    return;
  }
  PixelFigure* f = Add(batch, clip, std::min(y0, y1), int64_t{std::max(y0, y1)} + 1,
                       FigureKind::kLine, value, mix);
  if (!f) return;
  f->x0 = x0;
  f->y0 = y0;
  f->x1 = x1;
  f->y1 = y1;
}

// Rows from the highest vertex to the lowest, which the even-odd fill leaves out.
void BatchPixelPolygon(PixelBatch* batch, const PixelClip& clip, const SurfacePoint* points,
                       int count, uint32_t value, PixelMix mix) {
  if (count < 3) return;
  int32_t top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  PixelFigure* f = Add(batch, clip, top, bottom, FigureKind::kPolygon, value, mix);
  if (!f) return;
  f->first = static_cast<uint32_t>(batch->vertices.size());
  f->count = static_cast<uint32_t>(count);
  batch->vertices.insert(batch->vertices.end(), points, points + count);
}

void BatchEllipseOutline(PixelBatch* batch, const PixelClip& clip, int32_t left, int32_t top,
                         int32_t right, int32_t bottom, uint32_t value) {
  PixelFigure* f = Add(batch, clip, top, bottom, FigureKind::kEllipse, value, PixelMix::kCopy);
  if (!f) return;
  f->x0 = left;
  f->y0 = top;
  f->x1 = right;
  f->y1 = bottom;
}

void BatchRenderedText(PixelBatch* batch, const PixelClip& clip, int32_t x, int32_t y,
                       const std::shared_ptr<const RenderedText>& text) {
  const int64_t top = int64_t{y} + text->top;
  PixelFigure* f = Add(batch, clip, top, top + text->height, FigureKind::kText, 0, PixelMix::kCopy);
  if (!f) return;
  f->x0 = x;
  f->y0 = y;
  f->first = static_cast<uint32_t>(batch->texts.size());
  batch->texts.push_back(text);
}

void BatchKeptPicture(PixelBatch* batch, const PixelClip& clip, KeptPicture* kept) {
  const KeptPicture& picture = *kept;
  const PixelRect r =
      Clipped({picture.left, picture.top, picture.right, picture.bottom, 0, PixelMix::kCopy}, clip);
  if (r.left >= r.right || r.top >= r.bottom) return;
  if (Covers(*batch, r)) UncoverWaiting(batch, r);
  PixelFigure* f = Add(batch, clip, r.top, r.bottom, FigureKind::kPicture, 0, PixelMix::kCopy);
  if (!f) return;
  f->count = 0;  // no columns over it yet
  f->first = static_cast<uint32_t>(batch->pictures.size());
  batch->pictures.push_back(kept);
}

bool PixelBatchHoldsPicture(const PixelBatch& batch) {
  return !batch.pictures.empty();
}

namespace {

// Bands of about this many bytes stay in a core's own cache while every figure over them draws
// its part. Drawn whole, one after another, a large fill's rows have gone to memory by the time
// the figures over it come, and a column down them (a frame, a margin, an axis) or a line
// along one then reads back a line of memory at every pixel it sets.
constexpr int64_t kBandBytes = 256 * 1024;
// A picture this small stays in the cache whole (the default window's), and is drawn in one
// band: more of them would only draw each figure crossing them in parts.
constexpr int64_t kOneBandBytes = 1024 * 1024;

// Figures first..last-1, each clipped to its own rows, band by band of the target's rows: the
// figures over each band listed once, in their order, so that a band costs the figures over
// it, not every figure of the batch.
void DrawBanded(PixelBatch* batch, size_t first, size_t last, const PixelTarget& target) {
  const std::vector<PixelFigure>& figures = batch->figures;
  const int64_t row_bytes = std::max<std::ptrdiff_t>(1, target.row_pitch) * 4;
  const int64_t rows = int64_t{target.bottom} - target.top;
  const int64_t band_rows = rows * row_bytes <= kOneBandBytes
                                ? std::max<int64_t>(1, rows)
                                : std::max<int64_t>(1, kBandBytes / row_bytes);
  const int64_t bands = (rows + band_rows - 1) / band_rows;
  if (bands <= 0) return;
  if (bands == 1) {
    for (size_t i = first; i < last; ++i) {
      const PixelFigure& f = figures[i];
      if (f.top < target.bottom && target.top < f.bottom) DrawFigure(*batch, f, target);
    }
    return;
  }
  const auto band_of = [&](int64_t row) { return size_t((row - target.top) / band_rows); };
  std::vector<uint32_t>& starts = batch->band_starts;
  std::vector<uint32_t>& listed = batch->band_figures;
  starts.assign(size_t(bands) + 1, 0);
  for (size_t i = first; i < last; ++i) {
    const PixelFigure& f = figures[i];
    if (f.top >= target.bottom || target.top >= f.bottom) continue;
    const size_t to = band_of(std::min(f.bottom, target.bottom) - 1);
    for (size_t b = band_of(std::max(f.top, target.top)); b <= to; ++b) ++starts[b + 1];
  }
  for (size_t b = 0; b < size_t(bands); ++b) starts[b + 1] += starts[b];
  listed.resize(starts.back());
  for (size_t i = first; i < last; ++i) {
    const PixelFigure& f = figures[i];
    if (f.top >= target.bottom || target.top >= f.bottom) continue;
    const size_t to = band_of(std::min(f.bottom, target.bottom) - 1);
    for (size_t b = band_of(std::max(f.top, target.top)); b <= to; ++b) {
      listed[starts[b]++] = static_cast<uint32_t>(i);
    }
  }
  // Each start has moved to the next band's: band b's figures end at starts[b].
  PixelTarget band = target;
  for (size_t b = 0, from = 0; b < size_t(bands); from = starts[b], ++b) {
    band.top = static_cast<int32_t>(target.top + int64_t(b) * band_rows);
    band.bottom = static_cast<int32_t>(std::min<int64_t>(target.bottom, band.top + band_rows));
    for (size_t k = from; k < starts[b]; ++k) DrawFigure(*batch, figures[listed[k]], band);
  }
}

}  // namespace

// Every figure in drawing order, each clipped to its own rows.
void FlushPixelBatch(PixelBatch* batch, const PixelTarget& target) {
  const std::vector<PixelFigure>& figures = batch->figures;
  for (size_t first = 0; first < figures.size();) {
    size_t last = first;
    while (last < figures.size() && figures[last].kind != FigureKind::kPicture) ++last;
    DrawBanded(batch, first, last, target);
    if (last < figures.size()) {
      const PixelFigure& picture = figures[last++];
      if (picture.top < target.bottom && target.top < picture.bottom) {
        DrawFigure(*batch, picture, target);
      }
    }
    first = last;
  }
  batch->figures.clear();
  batch->vertices.clear();
  batch->texts.clear();
  batch->rows.clear();
  batch->pictures.clear();
  batch->columns.clear();
}
