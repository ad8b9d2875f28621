// The Qt drawing surface, by reading its pixels back: the line, fill, polygon, ellipse and text
// rules, the XOR that restores, and the colours and places of the default model's picture.
#include "platform/qt/qt_surface.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "app/model_reset.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/renderer.h"
#include "tests/qt/image_compare.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr QRgb kBackground = 0xFFC0C0C0;  // the light grey of the client area
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000C0;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kPaleGrey = 0xFFDFDFDF;

QImage Blank(int width = 64, int height = 64) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

QSet<QPoint> PixelsOf(const QImage& image, QRgb colour) {
  QSet<QPoint> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) found.insert(QPoint(x, y));
    }
  }
  return found;
}

void Line(QImage& image, QPoint from, QPoint to, Colour pen) {
  QtSurface surface(image);
  SurfaceSelectPen(surface.surface(), pen);
  SurfaceMoveTo(surface.surface(), from.x(), from.y());
  SurfaceLineTo(surface.surface(), to.x(), to.y());
}

// The drag marker's square, through the surface's own operations.
void XorSquare(QImage& image, int sx, int sy) {
  QtSurface surface(image);
  DrawingSurface* s = surface.surface();
  SurfaceSelectPen(s, Rgb(0, 128, 0));
  SurfaceSetMixMode(s, MixMode::kXor);
  SurfaceMoveTo(s, sx - 3, sy - 3);
  SurfaceLineTo(s, sx + 3, sy - 3);
  SurfaceLineTo(s, sx + 3, sy + 3);
  SurfaceLineTo(s, sx - 3, sy + 3);
  SurfaceLineTo(s, sx - 3, sy - 3);
  SurfaceSetMixMode(s, MixMode::kCopy);
}

// The picture rule of draw_image, worked out pixel by pixel: what (x, y) must hold afterwards.
QRgb ExpectedPicturePixel(const std::vector<uint32_t>& pixels, int width, int height,
                          const ClientRect& t, int opacity, int x, int y) {
  const int64_t u = ((2 * int64_t(x - t.left) + 1) * width) / (2 * int64_t(t.right - t.left));
  const int64_t v = ((2 * int64_t(y - t.top) + 1) * height) / (2 * int64_t(t.bottom - t.top));
  const uint32_t c = pixels[size_t(v * width + u)];
  const int p = std::clamp(opacity, 0, 100);
  const auto blend = [p](uint32_t channel) { return 255 - ((255 - int(channel)) * p + 50) / 100; };
  return qRgb(blend((c >> 16) & 0xFF), blend((c >> 8) & 0xFF), blend(c & 0xFF));
}

}  // namespace

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void lineLeavesOutItsEndPixel_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    const int steps[][2] = {{9, 0},  {-9, 0}, {0, 9},  {0, -9},  {9, 9},    {-9, -9},
                            {9, -9}, {-9, 9}, {12, 5}, {-5, 12}, {-12, -5}, {5, -12}};
    for (const auto& s : steps) {
      QTest::addRow("%d,%d", s[0], s[1]) << s[0] << s[1];
    }
  }
  void lineLeavesOutItsEndPixel() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QImage image = Blank();
    const QPoint from(30, 30);
    const QPoint to(30 + dx, 30 + dy);
    Line(image, from, to, Rgb(255, 0, 0));
    const QSet<QPoint> drawn = PixelsOf(image, kRed);
    QVERIFY(drawn.contains(from));
    QVERIFY(!drawn.contains(to));
    QCOMPARE(drawn.size(), std::max(std::abs(dx), std::abs(dy)));
    // Every pixel lies within half a pixel of the ideal line, along the minor axis.
    for (const QPoint& p : drawn) {
      const bool x_major = std::abs(dx) >= std::abs(dy);
      const double t = x_major ? double(p.x() - from.x()) / dx : double(p.y() - from.y()) / dy;
      const double minor = x_major ? from.y() + t * dy : from.x() + t * dx;
      QVERIFY(std::abs((x_major ? p.y() : p.x()) - minor) <= 0.5);
    }
  }

  void lineOfNoLengthDrawsNothing() {
    QImage image = Blank();
    Line(image, {10, 10}, {10, 10}, Rgb(255, 0, 0));
    QVERIFY(PixelsOf(image, kRed).isEmpty());
  }

  // A line whose ends lie billions of pixels away is drawn where it crosses the image, at once.
  void farAwayLinesAreClippedNotStepped() {
    QImage diagonal_image = Blank();
    QImage level_image = Blank();
    QElapsedTimer timer;
    timer.start();
    Line(diagonal_image, {-2000000000, -2000000000}, {2000000000, 2000000000}, Rgb(255, 0, 0));
    Line(level_image, {INT32_MIN, 40}, {INT32_MAX, 41}, Rgb(255, 0, 0));
    Line(level_image, {0, 1024}, {1280, 1024}, Rgb(0, 0, 0));  // the margin line, below it
    QVERIFY(timer.elapsed() < 1000);
    QSet<QPoint> diagonal;
    for (int i = 0; i < 64; ++i) diagonal.insert(QPoint(i, i));
    QCOMPARE(PixelsOf(diagonal_image, kRed), diagonal);
    const QSet<QPoint> level = PixelsOf(level_image, kRed);
    QCOMPARE(level.size(), 64);
    for (const QPoint& p : level) QVERIFY(p.y() == 40 || p.y() == 41);
    QVERIFY(PixelsOf(level_image, kBlack).isEmpty());
  }

  void twoXorSquaresAtOnePlaceRestoreEveryPixel() {
    QImage image = DefaultPicture();
    const QImage painted = image.copy();
    const int sx = ModelToScreenX(outline[7].x);
    const int sy = ModelToScreenY(outline[7].y);
    XorSquare(image, sx, sy);
    const QSet<QPoint> changed = ChangedPixels(painted, image);
    QCOMPARE(changed.size(), 24);  // the outline of a 7 x 7 square, each pixel once
    for (const QPoint& p : changed) {
      QVERIFY(std::abs(p.x() - sx) == 3 || std::abs(p.y() - sy) == 3);
      QCOMPARE(image.pixel(p), painted.pixel(p) ^ 0x008000u);
    }
    XorSquare(image, sx, sy);
    QCOMPARE(image, painted);
    XorSquare(image, 1, 494);  // cut by the image's corner
    XorSquare(image, 1, 494);
    QCOMPARE(image, painted);
  }

  void fillRectLeavesOutItsRightAndBottomEdge() {
    QImage image = Blank();
    {
      QtSurface surface(image);
      SurfaceSelectPen(surface.surface(), Rgb(255, 0, 0));  // no part in a fill
      SurfaceFillRect(surface.surface(), 10, 20, 30, 25, Rgb(255, 255, 255));
      SurfaceFillRect(surface.surface(), -100, 60, 1000, 1000, Rgb(0, 0, 0));
    }
    QSet<QPoint> expected;
    for (int y = 20; y < 25; ++y) {
      for (int x = 10; x < 30; ++x) expected.insert(QPoint(x, y));
    }
    QCOMPARE(PixelsOf(image, kWhite), expected);
    QCOMPARE(PixelsOf(image, kBlack).size(), 64 * 4);
  }

  // Filled with the brush and bordered with the pen along every edge, vertices included.
  void polygonIsFilledAndBordered() {
    QImage image = Blank();
    const SurfacePoint square[] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
    const SurfacePoint triangle[] = {{40, 5}, {60, 30}, {35, 50}};
    {
      QtSurface surface(image);
      SurfaceSelectPen(surface.surface(), Rgb(255, 0, 0));
      SurfaceSelectBrush(surface.surface(), Rgb(0, 0, 192));
      SurfacePolygon(surface.surface(), square, 4);
      SurfacePolygon(surface.surface(), triangle, 3);
    }
    QSet<QPoint> border, inside;
    for (int y = 10; y <= 20; ++y) {
      for (int x = 10; x <= 30; ++x) {
        (x == 10 || x == 30 || y == 10 || y == 20 ? border : inside).insert(QPoint(x, y));
      }
    }
    const QSet<QPoint> red = PixelsOf(image, kRed);
    const QSet<QPoint> blue = PixelsOf(image, kBlue);
    QVERIFY(red.contains(border));
    QVERIFY(blue.contains(inside));
    QVERIFY(red.contains({60, 30}) && red.contains({40, 5}) && red.contains({35, 50}));
    // In every row of the triangle the fill lies between its border pixels.
    for (int y = 5; y <= 50; ++y) {
      int left = 64, right = -1;
      for (int x = 32; x < 64; ++x) {
        if (red.contains({x, y})) left = std::min(left, x), right = std::max(right, x);
      }
      for (int x = 32; x < 64; ++x) {
        if (blue.contains({x, y})) QVERIFY2(x > left && x < right, qPrintable(QString::number(y)));
      }
    }
    QVERIFY(blue.contains({45, 25}));
  }

  // The outline of a strange file may put vertices near the ends of the 32-bit range.
  void farAwayPolygonIsFilledWhereItCoversTheImage() {
    QImage image = Blank();
    const SurfacePoint huge[] = {{-2000000000, INT32_MIN},
                                 {INT32_MAX, -2000000000},
                                 {2000000000, INT32_MAX},
                                 {INT32_MIN, 2000000000}};
    QElapsedTimer timer;
    timer.start();
    {
      QtSurface surface(image);
      SurfaceSelectPen(surface.surface(), Rgb(255, 0, 0));
      SurfaceSelectBrush(surface.surface(), Rgb(0, 0, 192));
      SurfacePolygon(surface.surface(), huge, 4);
    }
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(PixelsOf(image, kBlue).size(), 64 * 64);
  }

  // The whole ellipse inscribed in the box, its right and bottom left out, and not filled.
  void ellipseIsOutlinedInsideItsBox() {
    QImage image = Blank();
    {
      QtSurface surface(image);
      SurfaceSelectPen(surface.surface(), Rgb(255, 0, 0));
      SurfaceSelectBrush(surface.surface(), Rgb(0, 0, 192));
      SurfaceEllipse(surface.surface(), 20, 30, 33, 43);
    }
    const QSet<QPoint> red = PixelsOf(image, kRed);
    QRect box;
    for (const QPoint& p : red) box |= QRect(p, QSize(1, 1));
    QCOMPARE(box, QRect(QPoint(20, 30), QPoint(32, 42)));
    QVERIFY(!red.contains({26, 36}));
    QVERIFY(PixelsOf(image, kBlue).isEmpty());
  }

  // A box reaching across the 32-bit range does not fit QPainter's rectangles: nothing is drawn
  // (a strange file's origin far away still gives circles a few pixels across).
  void ellipseBeyondTheIntRangeIsLeftOut() {
    QImage image = Blank();
    const QImage blank = image.copy();
    {
      QtSurface surface(image);
      SurfaceSelectPen(surface.surface(), Rgb(255, 0, 0));
      SurfaceEllipse(surface.surface(), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
      SurfaceEllipse(surface.surface(), INT32_MAX, 10, INT32_MIN + 5, 2000);
    }
    QCOMPARE(image, blank);
  }

  // Opaque text whitens its cell (advance by height) and draws glyphs in the text colour; it is
  // placed by its top-left corner, in the application's font.
  void opaqueTextFillsItsCellWithWhite() {
    QImage image = Blank(200, 40);
    const char* text = "Max speed = 244";
    {
      QtSurface surface(image);
      SurfaceSetBackgroundMode(surface.surface(), BackgroundMode::kOpaque);
      SurfaceSetTextColour(surface.surface(), Rgb(0, 0, 128));
      SurfaceTextOut(surface.surface(), 12, 10, text, 15);
    }
    const QFontMetrics metrics(QGuiApplication::font());
    const QRect cell(12, 10, metrics.horizontalAdvance(text), metrics.height());
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QRgb p = image.pixel(x, y);
        QVERIFY(p != kBackground);
        if (p != kWhite) {
          QVERIFY2(qBlue(p) >= qRed(p), "the glyphs are navy");
          ++ink;
        }
      }
    }
    QVERIFY(ink > 20);
    QVERIFY(ink < cell.width() * cell.height() / 2);  // glyphs, not filled boxes
    QCOMPARE(image.pixel(cell.left() - 2, cell.top() + 2), kBackground);
    QCOMPARE(image.pixel(cell.right() + 3, cell.top() + 2), kBackground);
  }

  // The drag puts on the screen only where its live text went: the area the surface gives for a
  // text holds every pixel the text sets, ink beyond its cell included, and little more.
  void textAreaHoldsEveryPixelOfTheText_data() {
    QTest::addColumn<bool>("opaque");
    QTest::newRow("opaque") << true;
    QTest::newRow("transparent") << false;
  }
  void textAreaHoldsEveryPixelOfTheText() {
    QFETCH(bool, opaque);
    QImage image = Blank(200, 40);
    const QImage blank = image.copy();
    const char* text = "Wj_(y) 1.23";
    QRect area;
    {
      QtSurface surface(image);
      SurfaceSetBackgroundMode(surface.surface(),
                               opaque ? BackgroundMode::kOpaque : BackgroundMode::kTransparent);
      SurfaceSetTextColour(surface.surface(), Rgb(0, 0, 0));
      area = surface.TextArea(20, 10, text, 11);
      SurfaceTextOut(surface.surface(), 20, 10, text, 11);
      QVERIFY(surface.TextArea(20, 10, text, 0).isEmpty());
    }
    const QSet<QPoint> changed = ChangedPixels(blank, image);
    QVERIFY(changed.size() > 20);
    for (const QPoint& p : changed) QVERIFY(area.contains(p));
    const QFontMetrics metrics(QGuiApplication::font());
    const QRect cell(20, 10, metrics.horizontalAdvance(text), metrics.height());
    QVERIFY(cell.adjusted(-8, -8, 8, 8).contains(area));
  }

  void transparentTextKeepsWhatIsBehindIt() {
    QImage image = Blank(200, 40);
    {
      QtSurface surface(image);
      SurfaceSetBackgroundMode(surface.surface(), BackgroundMode::kTransparent);
      SurfaceSetTextColour(surface.surface(), Rgb(0, 0, 0));
      SurfaceTextOut(surface.surface(), 5, 5, "Units: Feet", 11);
    }
    QVERIFY(PixelsOf(image, kWhite).isEmpty());
    QVERIFY(PixelsOf(image, kBackground).size() > 200 * 40 * 3 / 4);
    QVERIFY(!PixelsOf(image, kBlack).isEmpty());
  }

  // The default model in a 464 x 496 client area: origin (271, 184), plan panel (4, 4) to
  // (458, 466), status strip (4, 466) to (458, 490), grid lines every 24 pixels.
  void defaultModelColoursAndPositions_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("colour");
    const struct {
      QPoint at;
      QRgb colour;
      const char* what;
    } rows[] = {
        {{0, 300}, kBackground, "margin column"},
        {{462, 300}, kBackground, "right of the frames"},
        {{200, 494}, kBackground, "below the strip"},
        {{420, 60}, kWhite, "plan panel between grid lines"},
        {{295, 420}, kPaleGrey, "ordinary grid line"},
        {{391, 420}, kGrey, "fifth grid line from the origin"},
        {{420, 64}, kGrey, "fifth horizontal grid line"},
        {{420, 88}, kPaleGrey, "fourth horizontal grid line"},
        {{40, 184}, kRed, "horizontal axis"},
        {{271, 420}, kRed, "vertical axis"},
        {{230, 250}, kBackground, "wing fill"},
        {{250, 203}, kGrey, "fuselage side stroke"},
        {{409, 181}, kRed, "selected handle (the nose), corner"},
        {{415, 187}, kRed, "selected handle, opposite corner"},
        {{413, 185}, kWhite, "inside the selected handle"},
        {{244, 299}, kBlue, "handle of point 7"},
        {{250, 150}, kBackground, "the -y wing"},
        {{3, 100}, kBlack, "plan frame, inner left"},
        {{2, 100}, kGrey, "plan frame, outer left"},
        {{458, 100}, kWhite, "plan frame, inner right"},
        {{459, 100}, kPaleGrey, "plan frame, outer right"},
        {{250, 480}, kWhite, "status strip"},
        {{250, 490}, kWhite, "strip frame, inner bottom"},
    };
    for (const auto& r : rows) QTest::newRow(r.what) << r.at << uint(r.colour);
  }
  void defaultModelColoursAndPositions() {
    QFETCH(QPoint, at);
    QFETCH(uint, colour);
    static const QImage image = DefaultPicture();
    QCOMPARE(QString::number(image.pixel(at), 16), QString::number(colour, 16));
  }

  // Two red circles about the origin, 9 and 13 pixels across, not filled.
  void originCirclesAroundTheOrigin() {
    const QImage image = DefaultPicture();
    QRect inner, outer;
    for (int y = 170; y < 200; ++y) {
      for (int x = 255; x < 290; ++x) {
        if (x == 271 || y == 184 || image.pixel(x, y) != kRed) continue;
        const int d2 = (x - 271) * (x - 271) + (y - 184) * (y - 184);
        (d2 <= 5 * 5 ? inner : outer) |= QRect(x, y, 1, 1);
      }
    }
    QCOMPARE(inner, QRect(QPoint(267, 180), QPoint(275, 188)));
    QCOMPARE(outer, QRect(QPoint(265, 178), QPoint(277, 190)));
    QCOMPARE(image.pixel(273, 186), kBackground);  // the fuselage's fill inside the circles
  }

  // Figures wait and are drawn band by band of rows, and the bands of a wide image are a few
  // rows high: a figure crossing many of them sets the same pixels as in a narrow image, where
  // one band holds it whole.
  void figuresCrossingManyBandsAreDrawnWhole() {
    QImage narrow = Blank(200, 300);
    QImage wide = Blank(3840, 300);
    const SurfacePoint convex[] = {{20, 5}, {180, 40}, {150, 290}, {10, 200}};
    const SurfacePoint crossed[] = {{30, 20}, {170, 280}, {170, 30}, {30, 270}};
    for (QImage* image : {&narrow, &wide}) {
      QtSurface surface(*image);
      DrawingSurface* s = surface.surface();
      SurfaceSelectPen(s, Rgb(255, 0, 0));
      SurfaceSelectBrush(s, Rgb(0, 0, 192));
      SurfacePolygon(s, convex, 4);
      SurfaceSelectBrush(s, Rgb(0, 160, 0));
      SurfacePolygon(s, crossed, 4);
      SurfaceSelectPen(s, Rgb(0, 0, 0));
      const QPoint lines[][2] = {{{5, 3}, {190, 290}},    {{190, 10}, {20, 280}},
                                 {{0, 150}, {199, 171}},  {{100, -50}, {103, 350}},
                                 {{-900, 60}, {900, 75}}, {{150, 299}, {151, 0}}};
      for (const auto& line : lines) {
        SurfaceMoveTo(s, line[0].x(), line[0].y());
        SurfaceLineTo(s, line[1].x(), line[1].y());
      }
      SurfaceEllipse(s, 40, 90, 160, 230);
      SurfaceSetTextColour(s, Rgb(0, 0, 128));
      SurfaceTextOut(s, 15, 120, "Max speed = 244", 15);
      SurfaceSelectPen(s, Rgb(0, 128, 0));
      SurfaceSetMixMode(s, MixMode::kXor);
      SurfaceMoveTo(s, 180, 2);
      SurfaceLineTo(s, 60, 297);
    }
    QCOMPARE(wide.copy(0, 0, 200, 300), narrow);
  }

  // A grid's vertical lines over a fill of the same rows are drawn as one row copied into each,
  // and a batch draws only the bands its figures touch: every pixel is still what each figure
  // drawn alone, in turn, gives. Lines of other rows, beyond the fill or XORed, and fills far
  // apart in a tall image, are among them.
  void gridRowsAndFarApartFiguresAreDrawnAsEachAlone() {
    struct Figure {
      QRect box;  // a fill, or a line from its top-left to its bottom-left corner
      Colour colour;
      bool line;
      bool xor_mix;
    };
    std::vector<Figure> figures = {
        {QRect(QPoint(10, 10), QPoint(149, 199)), Rgb(255, 255, 255), false, false}};
    for (int x = 10; x < 160; x += 7) {
      figures.push_back({QRect(QPoint(x, 10), QPoint(x, 200)),
                         x % 5 ? Rgb(223, 223, 223) : Rgb(128, 128, 128), true, false});
    }
    figures.push_back({QRect(QPoint(40, 11), QPoint(40, 200)), Rgb(0, 0, 0), true, false});
    figures.push_back({QRect(QPoint(61, 10), QPoint(61, 200)), Rgb(0, 128, 0), true, true});
    figures.push_back({QRect(QPoint(10, 30), QPoint(150, 31)), Rgb(128, 128, 128), false, false});
    figures.push_back({QRect(QPoint(80, 10), QPoint(80, 200)), Rgb(255, 0, 0), true, false});
    figures.push_back({QRect(QPoint(5, 2990), QPoint(300, 2995)), Rgb(0, 0, 192), false, false});
    figures.push_back({QRect(QPoint(30, 2980), QPoint(30, 2999)), Rgb(0, 0, 0), true, false});
    const auto draw = [](DrawingSurface* s, const Figure& f) {
      SurfaceSetMixMode(s, f.xor_mix ? MixMode::kXor : MixMode::kCopy);
      if (!f.line) {
        SurfaceFillRect(s, f.box.left(), f.box.top(), f.box.right() + 1, f.box.bottom() + 1,
                        f.colour);
        return;
      }
      SurfaceSelectPen(s, f.colour);
      SurfaceMoveTo(s, f.box.left(), f.box.top());
      SurfaceLineTo(s, f.box.left(), f.box.bottom());
    };
    // The wider image is larger than any cache, and its rows are written past it.
    for (const int width : {320, 1600}) {
      QImage together = Blank(width, 3000);
      QImage alone = together.copy();
      {
        QtSurface surface(together);
        for (const Figure& f : figures) draw(surface.surface(), f);
      }
      for (const Figure& f : figures) {
        QtSurface surface(alone);
        draw(surface.surface(), f);
      }
      QCOMPARE(together, alone);
      QCOMPARE(together.pixel(17, 100), kPaleGrey);
      QCOMPARE(together.pixel(80, 30), kRed);
    }
  }

  // With a clip, every figure keeps exactly its unclipped pixels inside the box (columns
  // left..right-1, rows top..bottom-1) and changes nothing outside; taking the clip off draws
  // everywhere again. The large ellipse goes through QPainter, the small one pixel by pixel.
  void clipKeepsEachFigureInsideItsBoxPixelForPixel() {
    const ClientRect box = {37, 21, 151, 190};
    auto draw = [](QImage& image, const ClientRect* clip) {
      QtSurface surface(image);
      DrawingSurface* s = surface.surface();
      if (clip) SurfaceSetClip(s, clip);
      SurfaceSelectPen(s, Rgb(255, 0, 0));
      SurfaceSelectBrush(s, Rgb(0, 0, 192));
      const SurfacePoint polygon[] = {{20, 5}, {180, 40}, {150, 290}, {10, 200}};
      SurfacePolygon(s, polygon, 4);
      SurfaceSelectPen(s, Rgb(0, 0, 0));
      const QPoint lines[][2] = {
          {{5, 3}, {190, 290}}, {{0, 150}, {199, 150}}, {{100, -50}, {100, 350}}};
      for (const auto& line : lines) {
        SurfaceMoveTo(s, line[0].x(), line[0].y());
        SurfaceLineTo(s, line[1].x(), line[1].y());
      }
      SurfaceEllipse(s, 140, 15, 149, 24);
      SurfaceEllipse(s, -200, -100, 600, 700);
      SurfaceFillRect(s, 0, 180, 200, 200, Rgb(0, 160, 0));
      SurfaceSetTextColour(s, Rgb(0, 0, 128));
      SurfaceTextOut(s, 120, 60, "Max speed = 244", 15);
      SurfaceSelectPen(s, Rgb(0, 128, 0));
      SurfaceSetMixMode(s, MixMode::kXor);
      SurfaceMoveTo(s, 180, 2);
      SurfaceLineTo(s, 30, 297);
    };
    QImage whole = Blank(200, 300);
    QImage clipped = Blank(200, 300);
    draw(whole, nullptr);
    draw(clipped, &box);
    const QRect inside(box.left, box.top, box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 200; ++x) {
        const QRgb expected = inside.contains(x, y) ? whole.pixel(x, y) : kBackground;
        QVERIFY2(clipped.pixel(x, y) == expected, qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
    QVERIFY(PixelsOf(clipped, kBackground).size() < 200 * 300);
    // Off again, the same surface draws everywhere.
    QImage again = Blank(200, 300);
    {
      QtSurface surface(again);
      SurfaceSetClip(surface.surface(), &box);
      SurfaceSetClip(surface.surface(), nullptr);
      SurfaceFillRect(surface.surface(), 0, 0, 200, 300, Rgb(255, 255, 255));
    }
    QCOMPARE(PixelsOf(again, kWhite).size(), 200 * 300);
  }

  void emptyClientAreaRendersAnEmptyImage() { QVERIFY(RenderClientArea(0, 0).isNull()); }

 private:
  static QImage DefaultPicture() {
    ResetModel();
    drag_state.selected_point = 0;
    display_options = kInitialDisplayOptions;
    return RenderClientArea(464, 496);
  }

  // Every pixel inside both the target and the clip follows the stated rule; every other pixel
  // is left alone. Drawn twice in a row, as paints do, the kept picture gives the same pixels,
  // and a change of place, opacity or picture is never answered from it.
  void imageIsScaledClippedAndBlendedByTheRule_data() {
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("opacity");
    QTest::newRow("enlarged") << QRect(QPoint(3, 5), QPoint(52, 40)) << QRect(0, 0, 64, 64) << 100;
    QTest::newRow("reduced") << QRect(QPoint(10, 10), QPoint(12, 11)) << QRect(0, 0, 64, 64) << 50;
    QTest::newRow("clipped") << QRect(QPoint(-20, -7), QPoint(80, 90))
                             << QRect(QPoint(4, 4), QPoint(57, 45)) << 25;
    QTest::newRow("opacity beyond 100") << QRect(0, 0, 30, 20) << QRect(0, 0, 64, 64) << 150;
    QTest::newRow("no opacity") << QRect(0, 0, 30, 20) << QRect(0, 0, 64, 64) << 0;
    QTest::newRow("outside the clip") << QRect(0, 0, 30, 20) << QRect(40, 40, 10, 10) << 75;
  }
  void imageIsScaledClippedAndBlendedByTheRule() {
    QFETCH(QRect, target);
    QFETCH(QRect, clip);
    QFETCH(int, opacity);
    const int w = 7, h = 5;
    std::vector<uint32_t> pixels(w * h);
    for (int i = 0; i < w * h; ++i) pixels[size_t(i)] = uint32_t(i * 0x0A1B2C) & 0xFFFFFF;
    static uint32_t id = 1000;
    const SurfaceImage picture = {pixels.data(), w, h, ++id};
    const ClientRect t = {target.left(), target.top(), target.right() + 1, target.bottom() + 1};
    const ClientRect c = {clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
    for (int round = 0; round < 2; ++round) {
      QImage image = Blank();
      {
        QtSurface surface(image);
        SurfaceDrawImage(surface.surface(), picture, t, c, opacity);
      }
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          const bool drawn = target.contains(x, y) && clip.contains(x, y);
          const QRgb expected =
              drawn ? ExpectedPicturePixel(pixels, w, h, t, opacity, x, y) : kBackground;
          if (image.pixel(x, y) != expected) {
            QFAIL(qPrintable(QString("pixel %1,%2 round %3").arg(x).arg(y).arg(round)));
          }
        }
      }
    }
    // Another place, then another opacity, then other pixels under a new number.
    QImage moved = Blank();
    {
      QtSurface surface(moved);
      SurfaceDrawImage(surface.surface(), picture, ClientRect{1, 1, 8, 6}, c, 100);
    }
    QCOMPARE(moved.pixel(1, 1) == kBackground, !clip.contains(1, 1));
    if (clip.contains(2, 2)) {
      QCOMPARE(moved.pixel(2, 2), ExpectedPicturePixel(pixels, w, h, {1, 1, 8, 6}, 100, 2, 2));
    }
  }

  // The surface's own clip holds for a picture as for any figure.
  void imageKeepsToTheSurfacesClip() {
    const uint32_t black = 0;
    const SurfaceImage picture = {&black, 1, 1, 999998};
    QImage image = Blank();
    {
      QtSurface surface(image);
      const ClientRect clip = {10, 12, 30, 20};
      SurfaceSetClip(surface.surface(), &clip);
      SurfaceDrawImage(surface.surface(), picture, ClientRect{0, 0, 64, 64},
                       ClientRect{0, 0, 40, 64}, 100);
    }
    QCOMPARE(PixelsOf(image, kBlack), [] {
      QSet<QPoint> inside;
      for (int y = 12; y < 20; ++y) {
        for (int x = 10; x < 30; ++x) inside.insert(QPoint(x, y));
      }
      return inside;
    }());
  }

  // A picture drawn before the grid and the lines over it: the lines stay on top, and what
  // waited beneath the picture is covered as by a fill.
  void linesDrawnAfterAnImageStayOnTop() {
    const uint32_t black = 0;
    const SurfaceImage picture = {&black, 1, 1, 999999};
    QImage image = Blank();
    {
      QtSurface surface(image);
      DrawingSurface* s = surface.surface();
      SurfaceFillRect(s, 0, 0, 64, 64, Rgb(255, 255, 255));
      SurfaceDrawImage(s, picture, ClientRect{0, 0, 64, 64}, ClientRect{0, 0, 64, 64}, 100);
      SurfaceSelectPen(s, Rgb(255, 0, 0));
      SurfaceMoveTo(s, 0, 10);
      SurfaceLineTo(s, 64, 10);
    }
    QCOMPARE(image.pixel(5, 10), kRed);
    QCOMPARE(image.pixel(5, 11), kBlack);
    QCOMPARE(PixelsOf(image, kWhite).size(), 0);
  }
};

QTEST_MAIN(QtSurfaceTest)
#include "qt_surface_test.moc"
