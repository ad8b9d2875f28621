// The client area is painted where the window system shows it, in the window's own image,
// which keeps the picture between paints: a repaint of any part leaves it as it was, the drag
// marker drawn there by XOR is taken away again exactly, and a grab shows what is shown. Run
// offscreen and on an X server, and on a scaled screen (see tests/CMakeLists.txt), where the
// window's image is not one to one with the picture: the picture is then the area's own image
// of device pixels, painted at the screen's scale, and all the rest holds of it. On a desktop
// of two screens of different scales, a window moved from one to the other is painted afresh
// at the scale of the screen it is on.
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtTest>

#include "app/editing/mouse_editing.h"
#include "model/outline.h"
#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/image_compare.h"

namespace {

// The drawing area's place in the window's image, in device pixels.
QRect DeviceRect(QtDrawingArea* area) {
  const double scale = area->devicePixelRatioF();
  const QRect at(area->mapTo(area->window(), QPoint(0, 0)), area->size());
  return QRect(QPoint(DevicePosition(at.left(), scale), DevicePosition(at.top(), scale)),
               QSize(DeviceLength(at.width(), scale), DeviceLength(at.height(), scale)));
}

// Read straight from the window's image, past the drawing area.
QImage WindowPixels(QtDrawingArea* area) {
  const QImage* image = dynamic_cast<QImage*>(area->backingStore()->paintDevice());
  if (!image) return QImage();
  QImage pixels = image->copy(DeviceRect(area)).convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(area->devicePixelRatioF());
  return pixels;
}

QImage Rendered(QtDrawingArea* area) {
  return RenderClientArea(area->width(), area->height(), area->devicePixelRatioF());
}

// The device pixel where the logical pixel's own device pixels begin.
QPoint OnDevice(QtDrawingArea* area, QPoint logical) {
  const double scale = area->devicePixelRatioF();
  return QPoint(DevicePosition(logical.x(), scale), DevicePosition(logical.y(), scale));
}

// The picture where it is kept.
QImage Picture(QtDrawingArea* area) {
  return area->HoldsOwnPicture() ? area->backing_image() : WindowPixels(area);
}

}  // namespace

class ShownPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenEditorWindow());
    area_ = QtCurrentMainWindow()->drawing_area();
    QTest::qWait(50);  // the frame a window manager adds, and the repaint it brings
  }
  void cleanup() { CloseEditorWindow(); }

  void pictureIsPaintedInTheWindowImage() {
    // Where the area lies on whole device pixels of the window's image (at 100 % and 200 %)
    // the picture is those pixels; elsewhere (at 150 %, a place at half a device pixel) its own.
    const double scale = area_->devicePixelRatioF();
    const QRect at(area_->mapTo(area_->window(), QPoint(0, 0)), area_->size());
    const auto whole = [scale](int logical) { return logical * scale == int(logical * scale); };
    const bool on_whole_pixels =
        whole(at.left()) && whole(at.top()) && whole(at.width()) && whole(at.height());
    QCOMPARE(area_->HoldsOwnPicture(), !on_whole_pixels);
    QCOMPARE(Picture(area_), Rendered(area_));
    QCOMPARE(area_->backing_image(), Rendered(area_));
  }

  // Paints that Qt asks for, of a part or of the whole window, find the picture in place.
  void pictureStaysBetweenPaints() {
    area_->repaint(QRect(30, 40, 50, 60));
    QCOMPARE(Picture(area_), Rendered(area_));
    area_->window()->repaint();
    QCOMPARE(Picture(area_), Rendered(area_));
  }

  // The marker is drawn onto what is shown and stays there through other paints; the next
  // move takes it away by XOR, and the release leaves exactly the rendered picture.
  void dragMarkerIsDrawnOntoTheShownPicture() {
    const QImage before = Picture(area_);
    const QPoint tip(ModelToScreenX(outline[7].x), ModelToScreenY(outline[7].y));
    QTest::mousePress(area_, Qt::LeftButton, {}, tip);
    QTest::qWait(int(kDragDelayMs) + 20);
    QTest::mouseMove(area_, tip + QPoint(6, 4));
    const QImage during = Picture(area_);
    const QSet<QPoint> changed = ChangedPixels(before, during);
    // The middle of its right side (at 150 % its corners, where lines wider than a logical
    // pixel's span meet, may be XORed twice).
    QVERIFY(changed.contains(OnDevice(area_, tip + QPoint(6, 4) + QPoint(3, 0))));
    area_->repaint(QRect(tip, QSize(20, 20)));
    area_->window()->repaint();
    QCOMPARE(Picture(area_), during);
    QImage grabbed = area_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, during);
    QTest::mouseMove(area_, tip + QPoint(1, 1));
    QTest::mouseRelease(area_, Qt::LeftButton, {}, tip + QPoint(1, 1));
    QCOMPARE(Picture(area_), Rendered(area_));
  }

  // A new size is a new window image: painted whole, at once.
  void resizedWindowIsPaintedAfresh() {
    QtMainWindow* window = QtCurrentMainWindow();
    window->resize(window->size() + QSize(70, 30));
    QTest::qWait(50);
    QCOMPARE(Picture(area_), Rendered(area_));
  }

  // Moved onto a screen of another scale, as the window system moves it, the window is painted
  // at that screen's scale, in the window's image or in its own, and moved on or back, at the
  // next one's, showing the records as they are by then: the outline changes while it is away.
  void movedToAScreenOfAnotherScaleIsPaintedAtIt() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("needs screens of other scales (the three_scales run)");
    // To each other screen and home again after each: from the window's image to the area's
    // own (at 150 %, where the area lies between device pixels) and back, and to the window's
    // image of another size (at 200 %) and back.
    QList<QScreen*> visits;
    for (QScreen* screen : screens.mid(1)) visits << screen << screens[0];
    QtMainWindow* window = QtCurrentMainWindow();
    QCOMPARE(Picture(area_), Rendered(area_));
    for (QScreen* screen : visits) {
      outline[7].x += 24;
      window->move(screen->geometry().topLeft() + QPoint(40, 40));
      QTRY_COMPARE(area_->devicePixelRatioF(), screen->devicePixelRatio());
      QCOMPARE(Rendered(area_).width(), DeviceLength(area_->width(), screen->devicePixelRatio()));
      QTRY_COMPARE(Picture(area_), Rendered(area_));
    }
  }

 private:
  QtDrawingArea* area_ = nullptr;
};

QTEST_MAIN(ShownPictureTest)
#include "shown_picture_test.moc"
