// A panel control of a dialog template: an area the core paints through the drawing surface.
// Each paint draws the whole panel through the painter, straight into the window's image where
// it can (as the main window's client area is painted), else into an image of its own, copied.
#pragma once

#include <QImage>
#include <QWidget>

#include "boundary/window_services.h"

class QtPanel : public QWidget {
 public:
  explicit QtPanel(QWidget* parent = nullptr);

  void SetPainter(PanelPainter painter) { painter_ = painter; }
  // A copy of the panel's picture as it is shown.
  QImage picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintInto(QImage& image);

  PanelPainter painter_ = nullptr;
  QImage own_image_;  // only where the window's image cannot be drawn into
};
