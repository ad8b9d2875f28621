#include "platform/qt/qt_panel.h"

#include <QPainter>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_image.h"
#include "render/surface.h"

QtPanel::QtPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills every pixel itself
  setAttribute(Qt::WA_NoSystemBackground);
}

QImage QtPanel::picture() const {
  if (!own_image_.isNull()) return own_image_;
  return ShownPixels(this).copy();
}

void QtPanel::PaintInto(QImage& image) {
  if (!painter_) {
    image.fill(Qt::white);
    return;
  }
  QtSurface surface(image);  // complete in the image once the surface has gone
  painter_(surface.surface(), ClientRect{0, 0, width(), height()});
}

void QtPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QImage shown = PaintsWindowImage(painter, this) ? PaintedPixels(painter, this) : QImage();
  if (!shown.isNull()) {
    painter.end();
    own_image_ = QImage();
    PaintInto(shown);
    return;
  }
  if (own_image_.size() != size()) own_image_ = QImage(size(), QImage::Format_RGB32);
  PaintInto(own_image_);
  painter.drawImage(0, 0, own_image_);
}
