#include "platform/qt/qt_panel.h"

#include <QPainter>

#include "platform/qt/qt_surface.h"
#include "render/surface.h"

QtPanel::QtPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills every pixel itself
}

void QtPanel::paintEvent(QPaintEvent*) {
  if (picture_.size() != size()) picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  if (painter_) {
    QtSurface surface(picture_);  // complete in the image once the surface has gone
    painter_(surface.surface(), ClientRect{0, 0, width(), height()});
  }
  QPainter(this).drawImage(0, 0, picture_);
}
