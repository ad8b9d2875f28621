#include "platform/qt/qt_window_image.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace {

// Where the area lies in its window's image, which a raster paint engine draws into as
// RGB32 pixels, one to one.
QRect AreaInWindowImage(const QWidget* area) {
  return QRect(area->mapTo(area->window(), QPoint(0, 0)), area->size());
}

QImage* WindowImage(const QWidget* area) {
  QBackingStore* store = area->backingStore();
  return store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
}

// RGB32 pixels, or premultiplied ARGB ones in an opaque window: the same bytes, as long as
// every pixel stays opaque, which every RGB32 drawing keeps (xcb chooses the latter for an
// opaque window, to blend into it faster).
bool HoldsRgb32(const QImage& image, const QWidget* area) {
  if (image.format() == QImage::Format_RGB32) return true;
  const QWindow* window = area->window()->windowHandle();
  return image.format() == QImage::Format_ARGB32_Premultiplied && window &&
         window->format().alphaBufferSize() <= 0 &&
         !area->window()->testAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace

QImage ShownPixels(const QWidget* area) {
  const QImage* image = WindowImage(area);
  const QRect at = AreaInWindowImage(area);
  if (!image || !HoldsRgb32(*image, area) || image->devicePixelRatio() != 1.0 || at.isEmpty() ||
      !image->rect().contains(at)) {
    return QImage();
  }
  // constBits: the window system's image must never be detached from what it shows.
  uchar* corner = const_cast<uchar*>(image->constBits()) +
                  qsizetype(at.y()) * image->bytesPerLine() + qsizetype(at.x()) * 4;
  return QImage(corner, at.width(), at.height(), image->bytesPerLine(), QImage::Format_RGB32);
}

bool PaintsWindowImage(QPainter& painter, const QWidget* area) {
  const QImage* image = WindowImage(area);
  return image && painter.isActive() && painter.paintEngine() &&
         painter.paintEngine()->paintDevice() == image;
}

QImage PaintedPixels(QPainter& painter, const QWidget* area) {
  const QPoint at = AreaInWindowImage(area).topLeft();
  if (painter.deviceTransform() != QTransform::fromTranslate(at.x(), at.y())) return QImage();
  return ShownPixels(area);
}
