#include "platform/qt/pixel_batch.h"

#include <algorithm>

namespace {

// Held rectangles are drawn once this many wait, so the batch stays small whatever is drawn.
constexpr size_t kBatchLimit = 4096;
// Rows are drawn in bands of about this many bytes, which stay in the core's cache while every
// held rectangle draws its part of them.
constexpr int64_t kBandBytes = 64 * 1024;

// The part of the rectangle in rows top..bottom-1. A one-pixel column (a vertical line) is a
// walk down the rows.
void DrawRectRows(const PixelTarget& target, const PixelRect& r, int64_t top, int64_t bottom) {
  const int64_t width = r.right - r.left;
  uint32_t* row = target.pixels + top * target.row_pitch + r.left;
  const int64_t rows = bottom - top;
  if (r.mix == PixelMix::kXor) {
    for (int64_t y = 0; y < rows; ++y, row += target.row_pitch) {
      for (int64_t i = 0; i < width; ++i) row[i] ^= r.value;
    }
  } else if (width == 1) {
    for (int64_t y = 0; y < rows; ++y, row += target.row_pitch) *row = r.value;
  } else {
    for (int64_t y = 0; y < rows; ++y, row += target.row_pitch) FillPixels(row, width, r.value);
  }
}

// Large opaque fills take the pixels they cover out of what waits before them: those pixels end
// with the fill's value whatever was drawn there first, so they need not be written twice (the
// background under the plan panel is most of a paint's pixels).
constexpr int64_t kCoveringArea = 4096;

bool Covers(const PixelRect& r) {
  return r.mix == PixelMix::kCopy && (r.right - r.left) * (r.bottom - r.top) >= kCoveringArea;
}

// The parts of e outside c, up to four, in place of e.
void AddUncovered(const PixelRect& e, const PixelRect& c, std::vector<PixelRect>* out) {
  if (e.right <= c.left || c.right <= e.left || e.bottom <= c.top || c.bottom <= e.top) {
    out->push_back(e);
    return;
  }
  const int64_t top = std::max(e.top, c.top);
  const int64_t bottom = std::min(e.bottom, c.bottom);
  const PixelRect parts[] = {{e.left, e.top, e.right, top, e.value, e.mix},
                             {e.left, bottom, e.right, e.bottom, e.value, e.mix},
                             {e.left, top, c.left, bottom, e.value, e.mix},
                             {c.right, top, e.right, bottom, e.value, e.mix}};
  for (const PixelRect& part : parts) {
    if (part.left < part.right && part.top < part.bottom) out->push_back(part);
  }
}

void UncoverWaiting(PixelBatch* batch, const PixelRect& cover) {
  std::vector<PixelRect> kept;
  kept.reserve(batch->rects.size() + 4);
  for (const PixelRect& e : batch->rects) AddUncovered(e, cover, &kept);
  batch->rects.swap(kept);
}

}  // namespace

void BatchPixelRect(PixelBatch* batch, const PixelTarget& target, PixelRect rect) {
  rect.left = std::max<int64_t>(rect.left, 0);
  rect.top = std::max<int64_t>(rect.top, 0);
  rect.right = std::min<int64_t>(rect.right, target.width);
  rect.bottom = std::min<int64_t>(rect.bottom, target.height);
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  if (batch->rects.size() >= kBatchLimit) FlushPixelBatch(batch, target);
  if (batch->rects.empty()) {
    batch->top = rect.top;
    batch->bottom = rect.bottom;
  }
  batch->top = std::min(batch->top, rect.top);
  batch->bottom = std::max(batch->bottom, rect.bottom);
  if (Covers(rect)) UncoverWaiting(batch, rect);
  batch->rects.push_back(rect);
}

bool StraightLineRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, PixelRect* rect) {
  if (y0 == y1 && x0 != x1) {
    rect->left = x0 < x1 ? x0 : int64_t{x1} + 1;
    rect->right = x0 < x1 ? x1 : int64_t{x0} + 1;
    rect->top = y0;
    rect->bottom = int64_t{y0} + 1;
    return true;
  }
  if (x0 == x1 && y0 != y1) {
    rect->top = y0 < y1 ? y0 : int64_t{y1} + 1;
    rect->bottom = y0 < y1 ? y1 : int64_t{y0} + 1;
    rect->left = x0;
    rect->right = int64_t{x0} + 1;
    return true;
  }
  return false;
}

void FlushPixelBatch(PixelBatch* batch, const PixelTarget& target) {
  const int64_t band = std::max<int64_t>(1, kBandBytes / (target.row_pitch * 4 + 1));
  for (int64_t top = batch->top; top < batch->bottom; top += band) {
    const int64_t bottom = std::min(top + band, batch->bottom);
    for (const PixelRect& r : batch->rects) {
      const int64_t from = std::max(top, r.top);
      const int64_t to = std::min(bottom, r.bottom);
      if (from < to) DrawRectRows(target, r, from, to);
    }
  }
  batch->rects.clear();
}
