#include "platform/qt/text_cache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts are kept in two generations: those looked up since the last change of generation, and
// those of the one before. When the current one is full it becomes the one before (whose texts
// go), and a text found only in the one before comes into the current one. The texts of every
// paint stay however many of them change (the Performance window alone draws some fifty, and a
// drag changes a few at each move), so that no paint renders them all again; a text no paint has
// used for a whole generation goes. So few are looked through faster, by their bytes, than a
// QString is made and hashed for every text, and the texts of a paint lie in the order it draws
// them.
constexpr size_t kGenerationLimit = 96;

struct CachedText {
  QFont font;
  std::string text;
  Colour colour;
  bool opaque;
  std::shared_ptr<const RenderedText> rendered;
};

using Generation = std::vector<CachedText>;

// Scratch: the two generations.
Generation current_texts;
Generation earlier_texts;

const CachedText* FindIn(const Generation& texts, const QFont& font, std::string_view text,
                         Colour colour, bool opaque) {
  for (const CachedText& c : texts) {
    // A copy of the application's font shares its data, so the fonts compare at once.
    if (c.text == text && c.colour == colour && c.opaque == opaque && c.font == font) return &c;
  }
  return nullptr;
}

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
  if (const CachedText* found = FindIn(current_texts, font, text, colour, opaque)) {
    return found->rendered;
  }
  std::shared_ptr<const RenderedText> rendered;
  if (const CachedText* earlier = FindIn(earlier_texts, font, text, colour, opaque)) {
    rendered = earlier->rendered;
  }
  if (current_texts.size() >= kGenerationLimit) {
    earlier_texts = std::move(current_texts);
    current_texts.clear();
  }
  if (!rendered) {
    rendered = Render(font, QString::fromLatin1(text.data(), qsizetype(text.size())), colour,
                      opaque);
  }
  current_texts.push_back({font, std::string(text), colour, opaque, std::move(rendered)});
  return current_texts.back().rendered;
}
