// The drag marker on the real drawing surface: XOR in green over what the paint left, so drawing
// it a second time at the same place gives back every pixel, wherever the drag went.
#include <QImage>
#include <QSet>
#include <QtTest>

#include "app/document/model_reset.h"
#include "app/editing/mouse_editing.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "tests/qt/image_compare.h"
#include "view/view_state.h"

namespace {

constexpr int kWidth = 464;
constexpr int kHeight = 496;

// The outline of the 7 x 7 square centred on (sx, sy).
QSet<QPoint> SquareOutline(int sx, int sy) {
  QSet<QPoint> square;
  for (int d = -3; d <= 3; ++d) {
    square.insert(QPoint(sx + d, sy - 3));
    square.insert(QPoint(sx + d, sy + 3));
    square.insert(QPoint(sx - 3, sy + d));
    square.insert(QPoint(sx + 3, sy + d));
  }
  return square;
}

}  // namespace

class DragMarkerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetModel();
    UpdateLayout(kWidth, kHeight);
    image_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    {
      QtSurface surface(image_);
      PaintView(surface.surface(), ClientRect{0, 0, kWidth, kHeight});
    }
    painted_ = image_.copy();
  }

  void markerIsTheGreenXorOfItsSquare() {
    drag_state.selected_point = 7;
    const int sx = ModelToScreenX(outline[7].x);
    const int sy = ModelToScreenY(outline[7].y);
    DrawMarker();
    const QSet<QPoint> changed = ChangedPixels(painted_, image_);
    // XOR with green 128 flips one bit of every pixel it touches, so each one changes.
    QCOMPARE(changed, SquareOutline(sx, sy));
    for (const QPoint& p : changed) {
      QCOMPARE(image_.pixel(p) & 0xFFFFFF, (painted_.pixel(p) ^ 0x008000) & 0xFFFFFF);
    }
    DrawMarker();
    QCOMPARE(image_, painted_);
  }

  // The sequence of a drag: draw, then at every move erase, move, draw; erase at the release.
  // Overlapping squares and squares cut by the image's edges included.
  void dragLeavesEveryPixelAsItWas() {
    drag_state.selected_point = 7;
    const QPoint path[] = {{300, 100}, {301, 101}, {303, 100},  {-20, -10},
                           {2, 2},     {462, 494}, {5000, 300}, {250, 200}};
    bool shown = false;
    for (const QPoint& p : path) {
      if (shown) DrawMarker();
      SetPointFromScreen(7, p.x(), p.y());
      DrawMarker();
      shown = true;
      // Only the square where the point is now shows, as far as it lies inside the image.
      QSet<QPoint> expected;
      for (const QPoint& q : SquareOutline(p.x(), p.y())) {
        if (image_.rect().contains(q)) expected.insert(q);
      }
      QCOMPARE(ChangedPixels(painted_, image_), expected);
    }
    DrawMarker();
    QCOMPARE(image_, painted_);
  }

 private:
  // On a surface of its own, as the window lends one for each move: the drawing is complete
  // in the image when the surface goes.
  void DrawMarker() {
    QtSurface surface(image_);
    DrawDragMarker(surface.surface());
  }

  QImage image_;
  QImage painted_;
};

QTEST_MAIN(DragMarkerTest)
#include "drag_marker_test.moc"
