#include "platform/qt/qt_shown_picture.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"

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

// The device pixels of the widget in its window's backing store, where its place and size are
// whole numbers of them at the store's ratio (always at 100 % and 200 %): then the store's own
// pixels under the widget are its picture of device pixels, one to one, with nothing of another
// widget's in them. Empty elsewhere (a place at half a device pixel, at 150 %).
QRect DeviceRectInBackingStore(const QWidget* widget, const QImage& store) {
  const double scale = store.devicePixelRatio();
  if (scale != DeviceScale(widget->devicePixelRatioF())) return QRect();
  const QRect at = WidgetInBackingStore(widget);
  const auto whole = [scale](int logical, int* device) {
    const double d = logical * scale;
    *device = int(d);
    return d == *device;
  };
  int left, top, width, height;
  if (!whole(at.x(), &left) || !whole(at.y(), &top) || !whole(at.width(), &width) ||
      !whole(at.height(), &height)) {
    return QRect();
  }
  return QRect(left, top, width, height);
}

// The backing store's pixels under the widget, without a copy, as a picture of device pixels
// at the store's ratio; null where they cannot be drawn into as the surface draws (another
// format, a place between device pixels, no backing store).
QImage BackingStorePixels(const QWidget* widget) {
  const QImage* image = BackingStoreImage(widget);
  if (!image || !HoldsRgb32(*image, widget)) return QImage();
  const QRect at = DeviceRectInBackingStore(widget, *image);
  if (at.isEmpty() || !image->rect().contains(at)) return QImage();
  // constBits: the window system's image must never be detached from what it shows, as bits()
  // would do were it shared.
  uchar* corner = const_cast<uchar*>(image->constBits()) +
                  qsizetype(at.y()) * image->bytesPerLine() + qsizetype(at.x()) * 4;
  QImage pixels(corner, at.width(), at.height(), image->bytesPerLine(), QImage::Format_RGB32);
  pixels.setDevicePixelRatio(image->devicePixelRatio());
  return pixels;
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
  const QImage* image = BackingStoreImage(widget);
  if (!image) return QImage();
  const QRect at = DeviceRectInBackingStore(widget, *image);
  const double scale = image->devicePixelRatio();
  if (at.isEmpty() || painter.deviceTransform() != QTransform(scale, 0, 0, scale, at.x(), at.y())) {
    return QImage();
  }
  return BackingStorePixels(widget);
}

// The widget's picture in device pixels, at the ratio its screen has now.
QImage DevicePicture(const QWidget* widget) {
  const double scale = DeviceScale(widget->devicePixelRatioF());
  QImage picture(DeviceLength(widget->width(), scale), DeviceLength(widget->height(), scale),
                 QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  return picture;
}

bool FitsWidget(const QImage& picture, const QWidget* widget) {
  const QImage fit = DevicePicture(widget);
  return !picture.isNull() && picture.size() == fit.size() &&
         picture.devicePixelRatio() == fit.devicePixelRatio();
}

}  // namespace

QtShownPicture::QtShownPicture(QWidget* widget, Painter painter)
    : widget_(widget), painter_(std::move(painter)) {}

QImage QtShownPicture::Copy() const {
  if (widget_->size().isEmpty()) return QImage();
  if (FitsWidget(own_image_, widget_)) return own_image_.copy();
  return BackingStorePixels(widget_).copy();
}

// Brings `picture` up to date: the whole of it through the painter when it is stale, else
// what waits to be drawn onto it.
void QtShownPicture::Draw(QImage& picture, double scale) {
  QtSurface surface(picture, scale);  // complete in the picture once the surface has gone
  if (stale_) {
    stale_ = false;
    ClearDrawing(&waiting_);  // made on a picture that is now painted afresh
    painter_(surface.surface(), ClientRect{0, 0, widget_->width(), widget_->height()}, scale);
  } else {
    ReplayDrawing(waiting_, surface.surface());
    ClearDrawing(&waiting_);
  }
}

// A store of another size (the window's scale changed) may lie where the last one did.
bool QtShownPicture::InLastStore(const QImage& pixels) const {
  return pixels.constBits() == shown_bits_ && pixels.size() == shown_size_;
}

void QtShownPicture::Paint(QPaintEvent* event) {
  QPainter painter(widget_);
  if (!PaintsBackingStore(painter, widget_)) {
    CopyInto(painter, event->region());
    return;
  }
  QImage shown = PaintedPixels(painter, widget_);
  if (shown.isNull()) {
    if (!FitsWidget(own_image_, widget_)) {
      own_image_ = DevicePicture(widget_);
      stale_ = true;
    }
    // The backing store holds a copy now, not the picture: should the window come back to a
    // screen where the picture is drawn there (moved back to one at 100 %), it is painted
    // afresh, even in a store whose pixels lie where the last one's did.
    shown_bits_ = nullptr;
    Draw(own_image_, own_image_.devicePixelRatio());
    // Of the ratio the painter has, the picture goes onto the device one to one.
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), own_image_);
    return;
  }
  painter.end();
  own_image_ = QImage();
  // A backing store made anew (the window resized, shown again, or remade by the window
  // system) holds nothing of the picture yet.
  if (!InLastStore(shown)) stale_ = true;
  shown_bits_ = shown.constBits();
  shown_size_ = shown.size();
  Draw(shown, shown.devicePixelRatio());
}

// The picture as it is shown, or painted afresh where none is shown yet.
void QtShownPicture::CopyInto(QPainter& painter, const QRegion& region) {
  QImage picture;
  if (!stale_ && !own_image_.isNull()) picture = own_image_;
  if (!stale_ && own_image_.isNull()) {
    picture = BackingStorePixels(widget_);
    if (!InLastStore(picture)) picture = QImage();
  }
  if (!FitsWidget(picture, widget_)) {
    picture = DevicePicture(widget_);
    QtSurface surface(picture, picture.devicePixelRatio());
    painter_(surface.surface(), ClientRect{0, 0, widget_->width(), widget_->height()},
             picture.devicePixelRatio());
  }
  painter.setClipRegion(region);
  painter.drawImage(QPointF(0, 0), picture);
}
