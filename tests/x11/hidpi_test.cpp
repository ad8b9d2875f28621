// The editor on a desktop that scales: an X server whose resources say "Xft.dpi: 144" or "192"
// (run_under_x.py --xft-dpi), or QT_SCALE_FACTOR=1.5 or 2 offscreen; KVN_EXPECTED_SCALE says
// which. The window is its logical size times the scale in device pixels, and the shown picture
// is the plan view painted at the device's own pixels (render/device_scale.h), never resampled:
// every line solid device pixels of a colour the picture at 100 % has, no blended pixel beside
// it, and a click on a handle where it is seen picks it.
#include <xcb/xcb.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QtTest>
#include <cstdlib>
#include <set>

#include "app/startup/startup.h"
#include "model/outline.h"
#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"
#include "tests/qt/editor_window.h"
#include "view/drag_state.h"

namespace {

double ExpectedScale() {
  const char* scale = std::getenv("KVN_EXPECTED_SCALE");
  return scale ? std::atof(scale) : 2.0;
}

// The window's own image under the drawing area, in device pixels.
QImage DevicePixels(QtDrawingArea* area) {
  if (area->HoldsOwnPicture()) return area->backing_image();
  const QImage* image = dynamic_cast<QImage*>(area->backingStore()->paintDevice());
  if (!image) return QImage();
  const double scale = area->devicePixelRatioF();
  const QPoint at = area->mapTo(area->window(), QPoint(0, 0));
  const QRect device(DevicePosition(at.x(), scale), DevicePosition(at.y(), scale),
                     DeviceLength(area->width(), scale), DeviceLength(area->height(), scale));
  QImage pixels = image->copy(device).convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(scale);
  return pixels;
}

// The X server's size of the window, in device pixels; empty off X11.
QSize NativeSize(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return QSize();
  xcb_connection_t* c = x11->connection();
  xcb_get_geometry_reply_t* g =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window->winId())), nullptr);
  if (!g) return QSize();
  const QSize size(g->width, g->height);
  std::free(g);
  return size;
}

// The texts' places on the picture, with room for the font at the device's size.
bool InText(int x, int y, int width, int height) {
  return (x < 180 && y < 50) || y >= height - 30 || x >= width;
}

// A press and release on the device pixel, as the window system hands it: at the pixel's
// position divided by the scale, a fraction on a fractional scale.
void ClickDevicePixel(QWidget* area, QPoint device) {
  const double scale = area->devicePixelRatioF();
  const QPointF at(device.x() / scale, device.y() / scale);
  const QPointF global = area->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(area, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(area, &release);
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }
  void init() { QVERIFY(OpenEditorWindow()); }
  void cleanup() { CloseEditorWindow(); }

  void theWindowAndItsPictureAreAtTheDeviceSize() {
    const double scale = ExpectedScale();
    QtMainWindow* window = QtCurrentMainWindow();
    QCOMPARE(window->devicePixelRatioF(), scale);
    QCOMPARE(window->frameGeometry().size(), QSize(kMainWindowWidth, kMainWindowHeight));
    if (QGuiApplication::platformName() == "xcb") {
      QTRY_COMPARE(NativeSize(window), QSize(DeviceLength(kMainWindowWidth, scale),
                                             DeviceLength(kMainWindowHeight, scale)));
    }
    QtDrawingArea* area = window->drawing_area();
    QTest::qWait(50);
    QTRY_COMPARE(DevicePixels(area), RenderClientArea(area->width(), area->height(), scale));
  }

  // Outside the texts every device pixel has a colour of the picture at 100 %: no line's pixel
  // is blended with what lies beside it, as a resampled picture's would be.
  void noPixelOfALineIsBlended() {
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    QTest::qWait(50);
    const QImage plain = RenderClientArea(area->width(), area->height());
    std::set<QRgb> colours;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        if (!InText(x, y, plain.width(), plain.height())) colours.insert(plain.pixel(x, y));
      }
    }
    const double scale = ExpectedScale();
    const QImage shown = DevicePixels(area);
    QVERIFY(!shown.isNull());
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const int lx = LogicalPosition(x, scale), ly = LogicalPosition(y, scale);
        if (InText(lx, ly, plain.width(), plain.height())) continue;
        blended += colours.count(shown.pixel(x, y)) == 0;
      }
    }
    QCOMPARE(blended, 0);
    // The wing tip's handle is a line of the device's width.
    const int left = DevicePosition(ModelToScreenX(outline[7].x) - 3, scale);
    const int row = DevicePosition(ModelToScreenY(outline[7].y), scale);
    const QRgb blue = qRgb(0, 0, 192);
    for (int k = 0; k < DeviceLineWidth(scale); ++k) QCOMPARE(shown.pixel(left + k, row), blue);
    QVERIFY(shown.pixel(left + DeviceLineWidth(scale), row) != blue);
  }

  // A click on the device pixels where a handle is seen picks that handle: its corners and
  // the last device pixel of its edge's width.
  void aClickOnAHandleWhereItIsSeenPicksIt() {
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    const double scale = ExpectedScale();
    for (const int point : {7, 8, 2}) {
      const int x = ModelToScreenX(outline[point].x), y = ModelToScreenY(outline[point].y);
      const int w = DeviceLineWidth(scale);
      const QPoint seen[] = {
          {DevicePosition(x - 3, scale), DevicePosition(y - 3, scale)},
          {DevicePosition(x + 3, scale) + w - 1, DevicePosition(y + 3, scale) + w - 1},
          {DevicePosition(x, scale), DevicePosition(y, scale)},
      };
      for (const QPoint& device : seen) {
        drag_state.selected_point = -1;
        ClickDevicePixel(area, device);
        QCOMPARE(drag_state.selected_point, point);
      }
    }
  }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
