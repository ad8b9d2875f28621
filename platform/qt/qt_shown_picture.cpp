#include "platform/qt/qt_shown_picture.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_surface.h"

namespace {

// Where the widget lies in its window's backing store, which a raster paint engine draws into
// as RGB32 pixels, one to one.
QRect WidgetInBackingStore(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

QImage* BackingStoreImage(const QWidget* widget) {
  QBackingStore* store = widget->backingStore();
  return store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
}

// RGB32 pixels, or premultiplied ARGB ones in an opaque window: the same bytes, as long as
// every pixel stays opaque, which every RGB32 drawing keeps (xcb chooses the latter for an
// opaque window, to blend into it faster).
bool HoldsRgb32(const QImage& image, const QWidget* widget) {
  if (image.format() == QImage::Format_RGB32) return true;
  const QWindow* window = widget->window()->windowHandle();
  return image.format() == QImage::Format_ARGB32_Premultiplied && window &&
         window->format().alphaBufferSize() <= 0 &&
         !widget->window()->testAttribute(Qt::WA_TranslucentBackground);
}

// The backing store's pixels under the widget, without a copy; null where they cannot be
// drawn into as the surface draws (another format, a scaled screen, no backing store).
QImage BackingStorePixels(const QWidget* widget) {
  const QImage* image = BackingStoreImage(widget);
  const QRect at = WidgetInBackingStore(widget);
  if (!image || !HoldsRgb32(*image, widget) || image->devicePixelRatio() != 1.0 ||
      at.isEmpty() || !image->rect().contains(at)) {
    return QImage();
  }
  // constBits: the window system's image must never be detached from what it shows, as bits()
  // would do were it shared.
  uchar* corner = const_cast<uchar*>(image->constBits()) +
                  qsizetype(at.y()) * image->bytesPerLine() + qsizetype(at.x()) * 4;
  return QImage(corner, at.width(), at.height(), image->bytesPerLine(), QImage::Format_RGB32);
}

// True when the painter paints into the backing store, for the screen; not for a grab.
bool PaintsBackingStore(QPainter& painter, const QWidget* widget) {
  const QImage* image = BackingStoreImage(widget);
  return image && painter.isActive() && painter.paintEngine() &&
         painter.paintEngine()->paintDevice() == image;
}

// The pixels under the widget that this paint for the screen may draw into: where
// BackingStorePixels finds them, one to one with the painter's own placing of the widget.
QImage PaintedPixels(QPainter& painter, const QWidget* widget) {
  const QPoint at = WidgetInBackingStore(widget).topLeft();
  if (painter.deviceTransform() != QTransform::fromTranslate(at.x(), at.y())) return QImage();
  return BackingStorePixels(widget);
}

}  // namespace

QtShownPicture::QtShownPicture(QWidget* widget, Painter painter)
    : widget_(widget), painter_(std::move(painter)) {}

QImage QtShownPicture::Copy() const {
  if (widget_->size().isEmpty()) return QImage();
  if (own_image_.size() == widget_->size()) return own_image_.copy();
  return BackingStorePixels(widget_).copy();
}

// Brings `picture` up to date: the whole of it through the painter when it is stale, else
// what waits to be drawn onto it.
void QtShownPicture::Draw(QImage& picture) {
  QtSurface surface(picture);  // complete in the picture once the surface has gone
  if (stale_) {
    stale_ = false;
    ClearDrawing(&waiting_);  // made on a picture that is now painted afresh
    painter_(surface.surface(), ClientRect{0, 0, picture.width(), picture.height()});
  } else {
    ReplayDrawing(waiting_, surface.surface());
    ClearDrawing(&waiting_);
  }
}

void QtShownPicture::Paint(QPaintEvent* event) {
  QPainter painter(widget_);
  if (!PaintsBackingStore(painter, widget_)) {
    CopyInto(painter, event->region());
    return;
  }
  QImage shown = PaintedPixels(painter, widget_);
  if (shown.isNull()) {
    if (own_image_.size() != widget_->size()) {
      own_image_ = QImage(widget_->size(), QImage::Format_RGB32);
      stale_ = true;
    }
    Draw(own_image_);
    for (const QRect& area : event->region()) painter.drawImage(area, own_image_, area);
    return;
  }
  painter.end();
  own_image_ = QImage();
  // A backing store made anew (the window resized, shown again, or remade by the window
  // system) holds nothing of the picture yet.
  if (shown.constBits() != shown_bits_) stale_ = true;
  shown_bits_ = shown.constBits();
  Draw(shown);
}

// The picture as it is shown, or painted afresh where none is shown yet.
void QtShownPicture::CopyInto(QPainter& painter, const QRegion& region) {
  QImage picture;
  if (!stale_ && !own_image_.isNull()) picture = own_image_;
  if (!stale_ && own_image_.isNull()) {
    picture = BackingStorePixels(widget_);
    if (picture.constBits() != shown_bits_) picture = QImage();
  }
  if (picture.size() != widget_->size()) {
    picture = QImage(widget_->size(), QImage::Format_RGB32);
    QtSurface surface(picture);
    painter_(surface.surface(), ClientRect{0, 0, picture.width(), picture.height()});
  }
  for (const QRect& area : region) painter.drawImage(area, picture, area);
}
