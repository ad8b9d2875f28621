#include "platform/qt/text_cache.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// Enough for the paint's five texts, the live drag text and a few points' worth of changes;
// beyond it the cache starts again, so texts that changed long ago are not kept.
constexpr qsizetype kCacheLimit = 64;

struct TextKey {
  QString font_key;
  QString text;
  Colour colour;
  bool opaque;
  bool operator==(const TextKey& other) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.font_key, key.text, key.colour, key.opaque);
}

QHash<TextKey, RenderedText>& Cache() {
  static QHash<TextKey, RenderedText> cache;
  return cache;
}

// QFont::key() builds its text anew at every call; the font seldom changes.
const QString& FontKey(const QFont& font) {
  static QFont last_font;
  static QString last_key = last_font.key();
  if (!(font == last_font)) {
    last_font = font;
    last_key = font.key();
  }
  return last_key;
}

RenderedText Render(const QFont& font, const QString& text, Colour colour, bool opaque) {
  const QFontMetrics metrics(font);
  const QRect cell(0, 0, metrics.horizontalAdvance(text), metrics.height());
  const QRect ink =
      metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
  const QRect area = cell.united(ink);
  RenderedText rendered{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.left(),
                        area.top(), opaque ? cell.translated(-area.topLeft()) : QRect()};
  rendered.pixels.fill(Qt::transparent);
  QPainter painter(&rendered.pixels);
  if (opaque) painter.fillRect(rendered.cell, Qt::white);
  painter.setFont(font);
  painter.setPen(QColor(int(ColourRed(colour)), int(ColourGreen(colour)), int(ColourBlue(colour))));
  painter.drawText(QPoint(-area.left(), metrics.ascent() - area.top()), text);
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

// One row of the rendered text, columns from..to-1; the opaque cell's part is copied whole.
void DrawRow(const RenderedText& text, int row, uint32_t* out, int64_t from, int64_t to) {
  const auto* source = reinterpret_cast<const uint32_t*>(text.pixels.constScanLine(row));
  if (row < text.cell.top() || row > text.cell.bottom()) {
    BlendRun(source, out, from, to);
    return;
  }
  const int64_t cell_from = std::clamp<int64_t>(text.cell.left(), from, to);
  const int64_t cell_to = std::clamp<int64_t>(text.cell.left() + text.cell.width(), from, to);
  BlendRun(source, out, from, cell_from);
  std::memcpy(out + cell_from, source + cell_from, (cell_to - cell_from) * sizeof(uint32_t));
  BlendRun(source, out, cell_to, to);
}

}  // namespace

const RenderedText& FindRenderedText(const QFont& font, const QString& text, Colour colour,
                                     bool opaque) {
  QHash<TextKey, RenderedText>& cache = Cache();
  const TextKey key{FontKey(font), text, colour, opaque};
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  if (cache.size() >= kCacheLimit) cache.clear();
  return *cache.insert(key, Render(font, text, colour, opaque));
}

void DrawRenderedText(const PixelTarget& target, int32_t x, int32_t y, const RenderedText& text) {
  const int64_t left = int64_t{x} + text.left;
  const int64_t top = int64_t{y} + text.top;
  const int64_t from = std::max<int64_t>(0, -left);
  const int64_t to = std::min<int64_t>(text.pixels.width(), target.width - left);
  const int64_t first_row = std::max<int64_t>(0, -top);
  const int64_t last_row = std::min<int64_t>(text.pixels.height(), target.height - top);
  if (from >= to) return;
  for (int64_t row = first_row; row < last_row; ++row) {
    DrawRow(text, int(row), target.pixels + (top + row) * target.row_pitch + left, from, to);
  }
}
