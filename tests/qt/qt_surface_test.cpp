// What the Qt drawing surface adds to the pixel rules every surface passes
// (tests/surface/surface_rules.h, run by surface_rules_test): the area a text covers, figures
// drawn band by band as they would be whole, and an empty client area.
#include "platform/qt/qt_surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

#include "render/renderer.h"
#include "tests/qt/image_compare.h"

namespace {

constexpr QRgb kBackground = 0xFFC0C0C0;  // the light grey of the client area
QImage Blank(int width = 64, int height = 64) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

}  // namespace

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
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

  // A grid's vertical lines over a fill of the same rows, and the margins the background keeps
  // beside it, are drawn as one row copied into each, and a batch draws only the bands its
  // figures touch: every pixel is still what each figure drawn alone, in turn, gives. Lines of
  // other rows, beyond the fill or XORed, and fills far apart in a tall image, are among them.
  void gridRowsAndFarApartFiguresAreDrawnAsEachAlone() {
    struct Figure {
      QRect box;  // a fill, or a line from its top-left to its bottom-left corner
      Colour colour;
      bool line;
      bool xor_mix;
    };
    // The background first, so that the fill over it leaves it as margins beside its rows.
    std::vector<Figure> figures = {
        {QRect(QPoint(0, 0), QPoint(299, 2999)), Rgb(192, 192, 192), false, false},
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
      QCOMPARE(together.pixel(17, 100), qRgb(223, 223, 223));
      QCOMPARE(together.pixel(80, 30), qRgb(255, 0, 0));
    }
  }

  // A picture with lines over it (a blueprint under the grid) is drawn in one pass over each
  // row: every pixel is still what the picture and then each line, drawn alone, give, grey or
  // in colour, in an image within the cache and in one whose picture is written past it. The
  // picture is drawn whole in its turn, between the bands of the figures before and after it.
  void picturesWithLinesOverThemAreDrawnAsEachAlone() {
    constexpr int kWidth = 300, kHeight = 200;
    static std::vector<uint32_t> grey(kWidth * kHeight), colour(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
      grey[size_t(i)] = uint32_t((i * 7 + i / kWidth) % 256) * 0x010101u;
      colour[size_t(i)] = (uint32_t(i) * 0x0A1B2Cu) & 0xFFFFFF;
    }
    static uint32_t id = 7000;
    const uint32_t grey_id = ++id, colour_id = ++id;
    for (const bool in_colour : {false, true}) {
      for (const QSize size : {QSize(640, 480), QSize(2400, 2000)}) {
        const SurfaceImage picture = {in_colour ? colour.data() : grey.data(), kWidth, kHeight,
                                      in_colour ? colour_id : grey_id};
        const ClientRect target = {3, 2, size.width() - 5, size.height() - 1};
        const auto draw_picture = [&](DrawingSurface* s) {
          SurfaceDrawImage(s, picture, target, ClientRect{0, 0, size.width(), size.height()}, 50);
        };
        std::vector<std::pair<int, Colour>> grey_lines;
        for (int x = 4; x < size.width() - 5; x += 23) {
          grey_lines.push_back({x, x % 5 ? Rgb(223, 223, 223) : Rgb(128, 128, 128)});
        }
        // A red line under a grey one of the same column, and another on its own.
        std::vector<std::pair<int, Colour>> with_red = grey_lines;
        with_red.insert(with_red.begin() + 3, {grey_lines[3].first, Rgb(255, 0, 0)});
        with_red.push_back({grey_lines[5].first + 1, Rgb(255, 0, 0)});
        const auto draw_line = [&](DrawingSurface* s, const std::pair<int, Colour>& line) {
          SurfaceSelectPen(s, line.second);
          SurfaceMoveTo(s, line.first, 2);
          SurfaceLineTo(s, line.first, size.height() - 3);
        };
        // Across the picture's rows: hidden under it when drawn before it, over it after.
        const auto draw_slanted = [&](DrawingSurface* s, Colour colour, int from_y) {
          SurfaceSelectPen(s, colour);
          SurfaceMoveTo(s, 0, from_y);
          SurfaceLineTo(s, size.width(), size.height() - from_y);
        };
        QImage together = Blank(size.width(), size.height());
        QImage alone = together.copy();
        for (const auto* lines : {&grey_lines, &with_red, &grey_lines}) {
          together.fill(kBackground);
          {
            QtSurface surface(together);
            draw_slanted(surface.surface(), Rgb(0, 0, 192), 5);
            draw_picture(surface.surface());
            for (const auto& line : *lines) draw_line(surface.surface(), line);
            draw_slanted(surface.surface(), Rgb(0, 160, 0), 40);
          }
          alone.fill(kBackground);
          {
            QtSurface surface(alone);
            draw_slanted(surface.surface(), Rgb(0, 0, 192), 5);
          }
          {
            QtSurface surface(alone);
            draw_picture(surface.surface());
          }
          // Row 1 and the bottom row hold the picture alone, by the rule.
          for (int x = 0; x < size.width(); ++x) {
            for (const int y : {1, size.height() - 2}) {
              QRgb expected = kBackground;
              if (x >= target.left && x < target.right && y >= target.top) {
                const int64_t u = ((2 * int64_t(x - target.left) + 1) * kWidth) /
                                  (2 * int64_t(target.right - target.left));
                const int64_t v = ((2 * int64_t(y - target.top) + 1) * kHeight) /
                                  (2 * int64_t(target.bottom - target.top));
                const uint32_t c = picture.pixels[size_t(v * kWidth + u)];
                const auto blend = [](uint32_t channel) {
                  return int(255 - ((255 - channel) * 50 + 50) / 100);
                };
                expected = qRgb(blend((c >> 16) & 0xFF), blend((c >> 8) & 0xFF), blend(c & 0xFF));
              }
              QCOMPARE(alone.pixel(x, y), expected);
            }
          }
          for (const auto& line : *lines) {
            QtSurface surface(alone);
            draw_line(surface.surface(), line);
          }
          {
            QtSurface surface(alone);
            draw_slanted(surface.surface(), Rgb(0, 160, 0), 40);
          }
          QCOMPARE(together, alone);
        }
      }
    }
  }

  void emptyClientAreaRendersAnEmptyImage() { QVERIFY(RenderClientArea(0, 0).isNull()); }
};

QTEST_MAIN(QtSurfaceTest)
#include "qt_surface_test.moc"
