#include "platform/qt/text_cache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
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
  std::shared_ptr<const RenderedText> rendered;
};

// Scratch: a cache, looked through at every text and started again when full.
std::vector<CachedText> text_cache;

// Painted by Qt straight into the text's own pixels.
std::shared_ptr<const RenderedText> Render(const QFont& font, const QString& text, Colour colour,
                                           bool opaque) {
  const QFontMetrics metrics(font);
  const QRect cell(0, 0, metrics.horizontalAdvance(text), metrics.height());
  const QRect ink =
      metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
  const QRect area = cell.united(ink);
  auto rendered = std::make_shared<RenderedText>();
  rendered->width = area.width();
  rendered->height = area.height();
  rendered->left = area.left();
  rendered->top = area.top();
  const QRect opaque_cell = opaque ? cell.translated(-area.topLeft()) : QRect();
  rendered->cell = {opaque_cell.left(), opaque_cell.top(), opaque_cell.width(),
                    opaque_cell.height()};
  rendered->pixels.assign(size_t(area.width()) * size_t(area.height()), 0);  // transparent
  QImage pixels(reinterpret_cast<uchar*>(rendered->pixels.data()), area.width(), area.height(),
                area.width() * 4, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&pixels);
  if (opaque) painter.fillRect(opaque_cell, Qt::white);
  painter.setFont(font);
  painter.setPen(QColor(int(ColourRed(colour)), int(ColourGreen(colour)), int(ColourBlue(colour))));
  painter.drawText(QPoint(-area.left(), metrics.ascent() - area.top()), text);
  painter.end();
  FindTextInk(rendered.get());
  return rendered;
}

}  // namespace

const std::shared_ptr<const RenderedText>& FindRenderedText(const QFont& font,
                                                            std::string_view text, Colour colour,
                                                            bool opaque) {
  std::vector<CachedText>& cache = text_cache;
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
