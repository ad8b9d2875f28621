// The Qt surface against the table of pixel rules every drawing surface passes
// (tests/surface/surface_rules.h); the GDI surface runs the same table under Wine.
#include "tests/surface/surface_rules.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <memory>

#include "platform/qt/qt_surface.h"

namespace {

struct QtPicture {
  QImage image;
  // Declared after the image it draws into, so it is destroyed first, while that image still
  // exists.
  std::unique_ptr<QtSurface> surface;
};

QtPicture& Of(void* self) {
  return *static_cast<QtPicture*>(self);
}

// End must come before another Begin on the same picture, because the image is replaced here while
// an earlier surface would still refer to it.
DrawingSurface* Begin(void* self, int width, int height, Colour background) {
  QtPicture& p = Of(self);
  // A zero or negative size leaves the image alone; in a new QtPicture it is null, and the surface
  // is then made over that null image.
  if (width > 0 && height > 0) {
    p.image = QImage(width, height, QImage::Format_RGB32);
    p.image.fill(qRgb(int(ColourRed(background)), int(ColourGreen(background)),
                      int(ColourBlue(background))));
  }
  p.surface = std::make_unique<QtSurface>(p.image);
  return p.surface->surface();
}

void End(void* self) {
  Of(self).surface.reset();  // the picture is complete once the surface is gone
}

// Reads the image, not the surface, so figures still waiting in the surface show only after End.
Colour Pixel(void* self, int x, int y) {
  const QRgb p = Of(self).image.pixel(x, y);
  return Rgb(uint32_t(qRed(p)), uint32_t(qGreen(p)), uint32_t(qBlue(p)));
}

void TextCell(void*, const char* text, int length, int* width, int* height) {
  const QFontMetrics metrics(QGuiApplication::font());
  *width = metrics.horizontalAdvance(QString::fromLatin1(text, length));
  *height = metrics.height();
}

}  // namespace

class SurfaceRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void ruleHolds_data() {
    // Each row carries an index into kSurfaceRules, and the rule's name labels its result.
    QTest::addColumn<int>("rule");
    for (int i = 0; i < kSurfaceRuleCount; ++i) QTest::newRow(kSurfaceRules[i].name) << i;
  }
  void ruleHolds() {
    QFETCH(int, rule);
    QtPicture picture;
    RulePicture under_test = {&picture, Begin, End, Pixel, TextCell};
    // The rule drives the picture through the callbacks and returns its faults as text, empty when
    // it holds.
    const std::string faults = kSurfaceRules[rule].check(under_test);
    QVERIFY2(faults.empty(), faults.c_str());
  }
};

// The font that TextCell measures needs a GUI application, which this main creates.
QTEST_MAIN(SurfaceRulesTest)
#include "surface_rules_test.moc"
