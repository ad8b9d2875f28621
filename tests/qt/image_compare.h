// Which pixels a drawing changed, for the tests that read the Qt surface's pixels back.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSet>

// The pixels that differ between two images of the same size.
inline QSet<QPoint> ChangedPixels(const QImage& before, const QImage& after) {
  QSet<QPoint> changed;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) changed.insert(QPoint(x, y));
    }
  }
  return changed;
}
