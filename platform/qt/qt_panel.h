// A panel control of a dialog template: an area the core paints through the drawing surface,
// whole at every paint. Its picture is kept by a QtShownPicture, as the client area's is.
#pragma once

#include <QImage>
#include <QWidget>

#include "boundary/window_services.h"
#include "platform/qt/qt_shown_picture.h"

class QtPanel : public QWidget {
 public:
  explicit QtPanel(QWidget* parent = nullptr);

  void SetPainter(PanelPainter painter) { painter_ = painter; }
  // A copy of the panel's picture as it is shown.
  QImage picture() const { return picture_.Copy(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PanelPainter painter_ = nullptr;
  QtShownPicture picture_;
};
