// A panel control of a dialog template: an area the core paints through the drawing surface.
// Each paint renders the whole panel into an image of its own through the painter and shows it.
#pragma once

#include <QImage>
#include <QWidget>

#include "app/platform.h"

class QtPanel : public QWidget {
 public:
  explicit QtPanel(QWidget* parent = nullptr);

  void SetPainter(PanelPainter painter) { painter_ = painter; }
  // The picture of the last paint, as it was shown.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PanelPainter painter_ = nullptr;
  QImage picture_;
};
