#include "platform/qt/text_cache.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Enough for the paint's five texts, the live drag text and a few points' worth of changes;
// beyond it the cache starts again, so texts that changed long ago are not kept. So few are
// looked through faster, by their bytes, than a QString is made and hashed for every text.
constexpr size_t kCacheLimit = 64;

struct CachedText {
  QFont font;
  std::string text;
  Colour colour;
  bool opaque;
  RenderedText rendered;
};

std::vector<CachedText>& Cache() {
  static std::vector<CachedText> cache;
  return cache;
}

void FindInk(RenderedText* rendered) {
  const QImage& pixels = rendered->pixels;
  rendered->ink.resize(2 * pixels.height());
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(pixels.constScanLine(y));
    int first = 0, last = pixels.width();
    while (first < last && qAlpha(row[first]) == 0) ++first;
    while (last > first && qAlpha(row[last - 1]) == 0) --last;
    rendered->ink[2 * y] = first;
    rendered->ink[2 * y + 1] = last;
  }
}

RenderedText Render(const QFont& font, const QString& text, Colour colour, bool opaque) {
  const QFontMetrics metrics(font);
  const QRect cell(0, 0, metrics.horizontalAdvance(text), metrics.height());
  const QRect ink =
      metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
  const QRect area = cell.united(ink);
  RenderedText rendered{QImage(area.size(), QImage::Format_ARGB32_Premultiplied),
                        area.left(),
                        area.top(),
                        opaque ? cell.translated(-area.topLeft()) : QRect(),
                        {}};
  rendered.pixels.fill(Qt::transparent);
  QPainter painter(&rendered.pixels);
  if (opaque) painter.fillRect(rendered.cell, Qt::white);
  painter.setFont(font);
  painter.setPen(QColor(int(ColourRed(colour)), int(ColourGreen(colour)), int(ColourBlue(colour))));
  painter.drawText(QPoint(-area.left(), metrics.ascent() - area.top()), text);
  painter.end();
  FindInk(&rendered);
  return rendered;
}

// Premultiplied source over an opaque pixel.
uint32_t Over(uint32_t source, uint32_t target) {
  const uint32_t keep = 255 - qAlpha(source);
  if (keep == 0) return source;
  const auto channel = [&](int shift) {
    return ((source >> shift) & 0xFF) + (((target >> shift) & 0xFF) * keep + 127) / 255;
  };
  return 0xFF000000u | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

void BlendRun(const uint32_t* source, uint32_t* out, int64_t from, int64_t to) {
  for (int64_t column = from; column < to; ++column) {
    if (qAlpha(source[column]) != 0) out[column] = Over(source[column], out[column]);
  }
}

// One row of the rendered text, columns from..to-1 of `source`; the opaque cell's part is
// copied whole, and only the inked part of the rest is blended.
void DrawRow(const RenderedText& text, int row, const uint32_t* source, uint32_t* out, int64_t from,
             int64_t to) {
  const int64_t ink_from = std::max<int64_t>(from, text.ink[2 * row]);
  const int64_t ink_to = std::min<int64_t>(to, text.ink[2 * row + 1]);
  if (row < text.cell.top() || row > text.cell.bottom()) {
    BlendRun(source, out, ink_from, ink_to);
    return;
  }
  const int64_t cell_from = std::clamp<int64_t>(text.cell.left(), from, to);
  const int64_t cell_to = std::clamp<int64_t>(text.cell.left() + text.cell.width(), from, to);
  BlendRun(source, out, ink_from, std::min(ink_to, cell_from));
  std::memcpy(out + cell_from, source + cell_from, (cell_to - cell_from) * sizeof(uint32_t));
  BlendRun(source, out, std::max(ink_from, cell_to), ink_to);
}

}  // namespace

const RenderedText& FindRenderedText(const QFont& font, std::string_view text, Colour colour,
                                     bool opaque) {
  std::vector<CachedText>& cache = Cache();
  for (const CachedText& c : cache) {
    // A copy of the application's font shares its data, so the fonts compare at once.
    if (c.text == text && c.colour == colour && c.opaque == opaque && c.font == font) {
      return c.rendered;
    }
  }
  if (cache.size() >= kCacheLimit) cache.clear();
  const QString string = QString::fromLatin1(text.data(), qsizetype(text.size()));
  cache.push_back({font, std::string(text), colour, opaque, Render(font, string, colour, opaque)});
  return cache.back().rendered;
}

void DrawRenderedText(const PixelTarget& target, int32_t x, int32_t y, const RenderedText& text) {
  const int64_t left = int64_t{x} + text.left;
  const int64_t top = int64_t{y} + text.top;
  const int64_t from = std::max<int64_t>(0, target.left - left);
  const int64_t to = std::min<int64_t>(text.pixels.width(), target.right - left);
  const int64_t first_row = std::max<int64_t>(0, target.top - top);
  const int64_t last_row = std::min<int64_t>(text.pixels.height(), target.bottom - top);
  if (from >= to) return;
  const uchar* bits = text.pixels.constBits();
  const qsizetype source_pitch = text.pixels.bytesPerLine();
  for (int64_t row = first_row; row < last_row; ++row) {
    DrawRow(text, int(row), reinterpret_cast<const uint32_t*>(bits + row * source_pitch),
            target.pixels + (top + row) * target.row_pitch + left, from, to);
  }
}
