// The editor on a desktop that scales by two: an X server whose resources say "Xft.dpi: 192"
// (run_under_x.py --xft-dpi 192), or QT_SCALE_FACTOR=2 offscreen. The window is twice its size in
// device pixels, and the shown picture is the plan view with each logical pixel a square of two
// by two device pixels: every line one logical pixel wide is two device pixels wide, crisp.
#include <xcb/xcb.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <cstdlib>

#include "app/startup/startup.h"
#include "platform/qt/qt_surface.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/image_compare.h"

namespace {

constexpr int kScale = 2;

// The window's own image under the drawing area, in device pixels.
QImage DevicePixels(QtDrawingArea* area) {
  const QImage* image = dynamic_cast<QImage*>(area->backingStore()->paintDevice());
  if (!image) return QImage();
  const QPoint at = area->mapTo(area->window(), QPoint(0, 0)) * kScale;
  QImage pixels = image->copy(QRect(at, area->size() * kScale)).convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1.0);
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

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }

  void theWindowIsTwiceTheSizeAndItsLinesTwiceAsWide() {
    QVERIFY(OpenEditorWindow());
    QtMainWindow* window = QtCurrentMainWindow();
    QCOMPARE(window->devicePixelRatioF(), qreal(kScale));
    QCOMPARE(window->frameGeometry().size(), QSize(kMainWindowWidth, kMainWindowHeight));
    if (QGuiApplication::platformName() == "xcb") {
      QTRY_COMPARE(NativeSize(window), QSize(kScale * kMainWindowWidth, kScale * kMainWindowHeight));
    }
    QtDrawingArea* area = window->drawing_area();
    QTest::qWait(50);
    const QImage logical = RenderClientArea(area->width(), area->height());
    const QImage doubled = logical.scaled(logical.size() * kScale, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
    QTRY_COMPARE(DevicePixels(area), doubled);
    CloseEditorWindow();
  }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
