#include "platform/qt/ellipse_outline.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>

namespace {

constexpr int32_t kLargestKeptSide = 512;
constexpr int kMargin = kEllipseOutlineMargin;  // room for any pixel QPainter sets beside the box

// The outline's pixels, relative to the box's top-left corner.
QVector<QPoint> RenderOutline(int width, int height) {
  QImage image(width + 2 * kMargin, height + 2 * kMargin, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    // In the box one pixel smaller, QPainter covers columns 0..width-1 and rows 0..height-1.
    painter.drawEllipse(QRect(kMargin, kMargin, width - 1, height - 1));
  }
  QVector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != 0xFF000000u) pixels.append(QPoint(x - kMargin, y - kMargin));
    }
  }
  return pixels;
}

// The drawing uses two sizes; should many come, the kept ones are let go and taken again.
constexpr qsizetype kKeptSizes = 32;

const QVector<QPoint>& Outline(int width, int height) {
  static QHash<QPoint, QVector<QPoint>> outlines;  // by (width, height)
  const QPoint size(width, height);
  auto found = outlines.constFind(size);
  if (found != outlines.constEnd()) return *found;
  if (outlines.size() >= kKeptSizes) outlines.clear();
  return *outlines.insert(size, RenderOutline(width, height));
}

}  // namespace

bool EllipseOutlineKept(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const int64_t width = int64_t{right} - left;
  const int64_t height = int64_t{bottom} - top;
  return width >= 1 && height >= 1 && width <= kLargestKeptSide && height <= kLargestKeptSide;
}

void DrawEllipseOutline(const PixelTarget& target, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, uint32_t value) {
  for (const QPoint& p : Outline(right - left, bottom - top)) {
    const int64_t x = int64_t{left} + p.x();
    const int64_t y = int64_t{top} + p.y();
    if (x >= target.left && x < target.right && y >= target.top && y < target.bottom) {
      target.pixels[y * target.row_pitch + x] = value;
    }
  }
}
