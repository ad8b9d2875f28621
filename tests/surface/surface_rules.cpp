#include "tests/surface/surface_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/document/model_reset.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/device_scale.h"
#include "render/ellipse_pixels.h"
#include "render/performance_panel.h"
#include "render/renderer.h"
#include "view/blueprint.h"
#include "view/comparison.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr Colour kBackground = Rgb(192, 192, 192);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 192);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kPaleGrey = Rgb(223, 223, 223);
constexpr Colour kMarker = Rgb(0, 128, 0);
constexpr Colour kGhost = Rgb(0, 160, 160);

using Pixel = std::pair<int, int>;  // (x, y)
using Pixels = std::set<Pixel>;

// Collects what went wrong.
struct Faults {
  std::string text;
  void Expect(bool holds, const std::string& what) {
    if (!holds) text += what + "\n";
  }
};

std::string At(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Hex(Colour c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06x", unsigned(c));
  return text;
}

struct Snapshot {
  int width = 0, height = 0;
  std::vector<Colour> pixels;
  Colour operator()(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  Pixels Of(Colour c) const {
    Pixels found;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if ((*this)(x, y) == c) found.insert({x, y});
      }
    }
    return found;
  }
};

Snapshot Take(RulePicture& p, int width, int height) {
  Snapshot s{width, height, {}};
  s.pixels.reserve(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.pixels.push_back(p.pixel(p.self, x, y));
  }
  return s;
}

// Draws on a fresh picture and reads it back.
template <typename Draw>
Snapshot Drawn(RulePicture& p, int width, int height, Draw draw) {
  DrawingSurface* s = p.begin(p.self, width, height, kBackground);
  draw(s);
  p.end(p.self);
  return Take(p, width, height);
}

void Line(DrawingSurface* s, int x0, int y0, int x1, int y1, Colour pen) {
  SurfaceSelectPen(s, pen);
  SurfaceMoveTo(s, x0, y0);
  SurfaceLineTo(s, x1, y1);
}

// The drag marker's square, through the surface's own operations.
void XorSquare(DrawingSurface* s, int sx, int sy) {
  SurfaceSelectPen(s, kMarker);
  SurfaceSetMixMode(s, MixMode::kXor);
  SurfaceMoveTo(s, sx - 3, sy - 3);
  SurfaceLineTo(s, sx + 3, sy - 3);
  SurfaceLineTo(s, sx + 3, sy + 3);
  SurfaceLineTo(s, sx - 3, sy + 3);
  SurfaceLineTo(s, sx - 3, sy - 3);
  SurfaceSetMixMode(s, MixMode::kCopy);
}

std::string LineLeavesOutItsEndPixel(RulePicture& p) {
  Faults f;
  const int steps[][2] = {{9, 0},  {-9, 0}, {0, 9},  {0, -9},  {9, 9},    {-9, -9},
                          {9, -9}, {-9, 9}, {12, 5}, {-5, 12}, {-12, -5}, {5, -12}};
  for (const auto& step : steps) {
    const int dx = step[0], dy = step[1];
    const std::string name = "line " + std::to_string(dx) + "," + std::to_string(dy) + ": ";
    const Pixels drawn = Drawn(p, 64, 64, [&](DrawingSurface* s) {
                           Line(s, 30, 30, 30 + dx, 30 + dy, kRed);
                         }).Of(kRed);
    f.Expect(drawn.count({30, 30}) == 1, name + "start pixel missing");
    f.Expect(drawn.count({30 + dx, 30 + dy}) == 0, name + "end pixel drawn");
    f.Expect(int(drawn.size()) == std::max(std::abs(dx), std::abs(dy)),
             name + std::to_string(drawn.size()) + " pixels");
    // Every pixel lies within half a pixel of the ideal line, along the minor axis.
    for (const Pixel& px : drawn) {
      const bool x_major = std::abs(dx) >= std::abs(dy);
      const double t = x_major ? double(px.first - 30) / dx : double(px.second - 30) / dy;
      const double minor = 30 + t * (x_major ? dy : dx);
      f.Expect(std::abs((x_major ? px.second : px.first) - minor) <= 0.5,
               name + "off the line at " + At(px.first, px.second));
    }
  }
  const Pixels none =
      Drawn(p, 64, 64, [](DrawingSurface* s) { Line(s, 10, 10, 10, 10, kRed); }).Of(kRed);
  f.Expect(none.empty(), "a line of no length drew pixels");
  return f.text;
}

// A strange file's outline may put ends billions of pixels away: the line is drawn where it
// crosses the picture.
std::string FarAwayLinesAreDrawnWhereTheyCross(RulePicture& p) {
  Faults f;
  const Snapshot diagonal = Drawn(p, 64, 64, [](DrawingSurface* s) {
    Line(s, -2000000000, -2000000000, 2000000000, 2000000000, kRed);
  });
  Pixels expected;
  for (int i = 0; i < 64; ++i) expected.insert({i, i});
  f.Expect(diagonal.Of(kRed) == expected, "the far diagonal is not the picture's diagonal");
  const Snapshot level = Drawn(p, 64, 64, [](DrawingSurface* s) {
    Line(s, INT32_MIN, 40, INT32_MAX, 41, kRed);
    Line(s, 0, 1024, 1280, 1024, kBlack);  // the margin line, below the picture
  });
  const Pixels red = level.Of(kRed);
  f.Expect(red.size() == 64, "the far level line has " + std::to_string(red.size()) + " pixels");
  for (const Pixel& px : red) f.Expect(px.second == 40 || px.second == 41, "level line off row");
  f.Expect(level.Of(kBlack).empty(), "a line below the picture drew in it");
  return f.text;
}

// Each pixel of the marker's outline is drawn once, so a second square restores the picture,
// also where the square is cut by the picture's corner.
std::string TwoXorSquaresRestoreEveryPixel(RulePicture& p) {
  Faults f;
  PaintDefaultPicture(p, kDefaultPictureWidth, kDefaultPictureHeight);
  const Snapshot painted = Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  const int sx = ModelToScreenX(outline[7].x);
  const int sy = ModelToScreenY(outline[7].y);
  auto again = [&](auto draw) {
    DrawingSurface* s = p.begin(p.self, 0, 0, 0);  // the same picture, drawn on further
    draw(s);
    p.end(p.self);
    return Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  };
  const Snapshot once = again([&](DrawingSurface* s) { XorSquare(s, sx, sy); });
  int changed = 0;
  for (int y = 0; y < painted.height; ++y) {
    for (int x = 0; x < painted.width; ++x) {
      if (once(x, y) == painted(x, y)) continue;
      ++changed;
      f.Expect(std::abs(x - sx) == 3 || std::abs(y - sy) == 3,
               "changed off the square " + At(x, y));
      f.Expect(once(x, y) == (painted(x, y) ^ kMarker), "not XOR at " + At(x, y));
    }
  }
  f.Expect(changed == 24, std::to_string(changed) + " pixels changed, not 24");
  const Snapshot twice = again([&](DrawingSurface* s) { XorSquare(s, sx, sy); });
  f.Expect(twice.pixels == painted.pixels, "two squares did not restore the picture");
  const Snapshot corner = again([](DrawingSurface* s) {
    XorSquare(s, 1, 494);
    XorSquare(s, 1, 494);
  });
  f.Expect(corner.pixels == painted.pixels, "two squares at the corner did not restore it");
  return f.text;
}

std::string FillLeavesOutItsRightAndBottomEdge(RulePicture& p) {
  Faults f;
  const Snapshot image = Drawn(p, 64, 64, [](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);  // no part in a fill
    SurfaceFillRect(s, 10, 20, 30, 25, kWhite);
    SurfaceFillRect(s, -100, 60, 1000, 1000, kBlack);
  });
  Pixels expected;
  for (int y = 20; y < 25; ++y) {
    for (int x = 10; x < 30; ++x) expected.insert({x, y});
  }
  f.Expect(image.Of(kWhite) == expected, "the fill is not columns 10-29, rows 20-24");
  f.Expect(image.Of(kBlack).size() == 64 * 4, "the fill cut by the picture is not 4 rows");
  f.Expect(image.Of(kRed).empty(), "the fill used the pen");
  return f.text;
}

// Filled with the brush and bordered with the pen along every edge, vertices included.
std::string PolygonIsFilledAndBordered(RulePicture& p) {
  Faults f;
  const SurfacePoint square[] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
  const SurfacePoint triangle[] = {{40, 5}, {60, 30}, {35, 50}};
  const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);
    SurfaceSelectBrush(s, kBlue);
    SurfacePolygon(s, square, 4);
    SurfacePolygon(s, triangle, 3);
  });
  const Pixels red = image.Of(kRed);
  const Pixels blue = image.Of(kBlue);
  for (int y = 10; y <= 20; ++y) {
    for (int x = 10; x <= 30; ++x) {
      const bool edge = x == 10 || x == 30 || y == 10 || y == 20;
      f.Expect((edge ? red : blue).count({x, y}) == 1,
               (edge ? "border missing at " : "fill missing at ") + At(x, y));
    }
  }
  for (const Pixel& v : {Pixel{60, 30}, Pixel{40, 5}, Pixel{35, 50}}) {
    f.Expect(red.count(v) == 1, "vertex missing at " + At(v.first, v.second));
  }
  // In every row of the triangle the fill lies between its border pixels.
  for (int y = 5; y <= 50; ++y) {
    int left = 64, right = -1;
    for (int x = 32; x < 64; ++x) {
      if (red.count({x, y})) left = std::min(left, x), right = std::max(right, x);
    }
    for (int x = 32; x < 64; ++x) {
      if (blue.count({x, y}))
        f.Expect(x > left && x < right, "fill outside the border " + At(x, y));
    }
  }
  f.Expect(blue.count({45, 25}) == 1, "the triangle is not filled");
  return f.text;
}

// In kMean a polygon's interior alone takes the mean of the brush and each pixel there, rounded
// down; polygons sharing an edge (upright or slanted) blend each pixel once; lines still copy.
std::string MeanPolygonBlendsItsInteriorOnce(RulePicture& p) {
  constexpr Colour kLeft = Rgb(255, 0, 0), kRight = Rgb(1, 3, 250);
  const SurfacePoint a[] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
  const SurfacePoint b[] = {{30, 10}, {50, 10}, {50, 20}, {30, 20}};
  const SurfacePoint c[] = {{10, 30}, {50, 30}, {10, 50}};
  const SurfacePoint d[] = {{50, 30}, {50, 50}, {10, 50}};
  const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
    SurfaceFillRect(s, 0, 0, 25, 64, kLeft);
    SurfaceFillRect(s, 25, 0, 64, 64, kRight);
    SurfaceSelectPen(s, kMarker);
    SurfaceSelectBrush(s, kBlue);
    SurfaceSetMixMode(s, MixMode::kMean);
    for (const auto* polygon : {a, b}) SurfacePolygon(s, polygon, 4);
    SurfacePolygon(s, c, 3);
    SurfacePolygon(s, d, 3);
    Line(s, 5, 60, 40, 60, kMarker);
    SurfaceSetMixMode(s, MixMode::kCopy);
  });
  Faults f;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Colour under = x < 25 ? kLeft : kRight;
      const bool inside = x >= 10 && x < 50 && ((y >= 10 && y < 20) || (y >= 30 && y < 50));
      const Colour want = y == 60 && x >= 5 && x < 40 ? kMarker
                          : inside                     ? Colour(MeanOfChannels(under, kBlue))
                                                       : under;
      f.Expect(image(x, y) == want, At(x, y) + " is " + Hex(image(x, y)) + ", not " + Hex(want));
    }
  }
  return f.text;
}

std::string FarAwayPolygonIsFilledWhereItCovers(RulePicture& p) {
  const SurfacePoint huge[] = {{-2000000000, INT32_MIN},
                               {INT32_MAX, -2000000000},
                               {2000000000, INT32_MAX},
                               {INT32_MIN, 2000000000}};
  const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);
    SurfaceSelectBrush(s, kBlue);
    SurfacePolygon(s, huge, 4);
  });
  Faults f;
  f.Expect(image.Of(kBlue).size() == 64 * 64, "the far polygon does not cover the picture");
  return f.text;
}

// The whole ellipse inscribed in the box, its right and bottom left out, and not filled.
std::string EllipseIsOutlinedInsideItsBox(RulePicture& p) {
  Faults f;
  const Snapshot image = Drawn(p, 64, 64, [](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);
    SurfaceSelectBrush(s, kBlue);
    SurfaceEllipse(s, 20, 30, 33, 43);
  });
  int left = 64, top = 64, right = -1, bottom = -1;
  for (const Pixel& px : image.Of(kRed)) {
    left = std::min(left, px.first), right = std::max(right, px.first);
    top = std::min(top, px.second), bottom = std::max(bottom, px.second);
  }
  f.Expect(left == 20 && top == 30 && right == 32 && bottom == 42,
           "the ellipse covers " + At(left, top) + " to " + At(right, bottom));
  f.Expect(image(26, 36) == kBackground, "the ellipse is filled");
  f.Expect(image.Of(kBlue).empty(), "the ellipse used the brush");
  const Snapshot beyond = Drawn(p, 64, 64, [](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);
    SurfaceEllipse(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    SurfaceEllipse(s, INT32_MAX, 10, INT32_MIN + 5, 2000);
  });
  f.Expect(beyond.Of(kRed).empty(), "a box across the 32-bit range drew pixels");
  return f.text;
}

// The outline's pixels for a box, by the rule itself.
Pixels RuleEllipse(int left, int top, int right, int bottom) {
  Pixels pixels;
  ForEachEllipsePixel(
      left, top, right, bottom,
      [](void* to, int32_t x, int32_t y) {
        static_cast<Pixels*>(to)->insert({x, y});
      },
      &pixels);
  return pixels;
}

// Every box up to 24 pixels a side, each alone on a fresh picture, and boxes cut by the
// picture's edges: the surface sets exactly the pixels of the rule.
std::string EllipseFollowsTheMidpointRule(RulePicture& p) {
  Faults f;
  for (int width = 1; width <= 24; ++width) {
    for (int height = 1; height <= 24; ++height) {
      const Pixels drawn = Drawn(p, 32, 32, [&](DrawingSurface* s) {
                             SurfaceSelectPen(s, kRed);
                             SurfaceEllipse(s, 4, 4, 4 + width, 4 + height);
                           }).Of(kRed);
      f.Expect(drawn == RuleEllipse(4, 4, 4 + width, 4 + height),
               "box " + std::to_string(width) + " x " + std::to_string(height));
    }
  }
  const Pixels cut = Drawn(p, 32, 32, [](DrawingSurface* s) {
                       SurfaceSelectPen(s, kRed);
                       SurfaceEllipse(s, -7, -5, 12, 9);
                       SurfaceEllipse(s, 20, 25, 41, 38);
                     }).Of(kRed);
  Pixels expected;
  for (const Pixels& whole : {RuleEllipse(-7, -5, 12, 9), RuleEllipse(20, 25, 41, 38)}) {
    for (const Pixel& px : whole) {
      if (px.first >= 0 && px.first < 32 && px.second >= 0 && px.second < 32) expected.insert(px);
    }
  }
  f.Expect(cut == expected, "boxes cut by the picture's edges");
  return f.text;
}

// The rule's outline drawn out for the boxes the drawing uses, the origin's two circles (9 and
// 13 across), and for a flat one, a narrow one (whose tips GDI's own Ellipse leaves out under
// Wine), one two pixels high and one of a single pixel (which it leaves out), and more boxes
// whose pixels were worked out from the rule's text, not from the function that draws them.
std::string EllipseOutlinesOfKnownBoxes(RulePicture& p) {
  const struct {
    int width, height;
    const char* rows;  // '#' for a pixel of the outline, one row after another
  } boxes[] = {
      {9, 9,
       "...###..."
       ".##...##."
       ".#.....#."
       "#.......#"
       "#.......#"
       "#.......#"
       ".#.....#."
       ".##...##."
       "...###..."},
      {13, 13,
       "....#####...."
       "...#.....#..."
       "..#.......#.."
       ".#.........#."
       "#...........#"
       "#...........#"
       "#...........#"
       "#...........#"
       "#...........#"
       ".#.........#."
       "..#.......#.."
       "...#.....#..."
       "....#####...."},
      {7, 5,
       "..###.."
       "##...##"
       "#.....#"
       "##...##"
       "..###.."},
      {3, 8,
       ".#."
       ".#."
       "#.#"
       "#.#"
       "#.#"
       "#.#"
       ".#."
       ".#."},
      {5, 2, "##########"},
      {1, 1, "#"},
      // Worked out by hand from the rule in render/surface.h: the smallest walked box, even
      // sides (the walk starts at row h/2, so both middle rows of an even height are set),
      // flat and tall boxes, and the boxes of two pixels or less that are filled whole.
      {3, 3,
       ".#."
       "#.#"
       ".#."},
      {4, 4,
       ".##."
       "#..#"
       "#..#"
       ".##."},
      {6, 4,
       ".####."
       "#....#"
       "#....#"
       ".####."},
      {10, 6,
       "..######.."
       ".#......#."
       "#........#"
       "#........#"
       ".#......#."
       "..######.."},
      {12, 3,
       "..########.."
       "##........##"
       "..########.."},
      {5, 9,
       "..#.."
       ".#.#."
       "#...#"
       "#...#"
       "#...#"
       "#...#"
       "#...#"
       ".#.#."
       "..#.."},
      {2, 2,
       "##"
       "##"},
      {1, 4,
       "#"
       "#"
       "#"
       "#"},
  };
  Faults f;
  for (const auto& box : boxes) {
    const Pixels drawn = Drawn(p, 32, 32, [&](DrawingSurface* s) {
                           SurfaceSelectPen(s, kRed);
                           SurfaceEllipse(s, 3, 2, 3 + box.width, 2 + box.height);
                         }).Of(kRed);
    Pixels expected;
    for (int i = 0; box.rows[i]; ++i) {
      if (box.rows[i] == '#') expected.insert({3 + i % box.width, 2 + i / box.width});
    }
    f.Expect(drawn == expected,
             "box " + std::to_string(box.width) + " x " + std::to_string(box.height));
  }
  return f.text;
}

// With a clip, every figure keeps exactly its unclipped pixels inside the box (columns
// left..right-1, rows top..bottom-1) and changes nothing outside; taking the clip off draws
// everywhere again.
std::string ClipKeepsEachFigureInsideItsBox(RulePicture& p) {
  const ClientRect box = {37, 21, 151, 190};
  const auto draw = [](DrawingSurface* s) {
    SurfaceSelectPen(s, kRed);
    SurfaceSelectBrush(s, kBlue);
    const SurfacePoint polygon[] = {{20, 5}, {180, 40}, {150, 290}, {10, 200}};
    SurfacePolygon(s, polygon, 4);
    const int lines[][4] = {{5, 3, 190, 290}, {0, 150, 199, 150}, {100, -50, 100, 350}};
    for (const auto& l : lines) Line(s, l[0], l[1], l[2], l[3], kBlack);
    SurfaceEllipse(s, 140, 15, 149, 24);
    SurfaceEllipse(s, -200, -100, 600, 700);
    SurfaceFillRect(s, 0, 180, 200, 200, Rgb(0, 160, 0));
    SurfaceSetTextColour(s, Rgb(0, 0, 128));
    SurfaceTextOut(s, 120, 60, "Max speed = 244", 15);
    SurfaceSelectPen(s, kMarker);
    SurfaceSetMixMode(s, MixMode::kXor);
    SurfaceMoveTo(s, 180, 2);
    SurfaceLineTo(s, 30, 297);
    SurfaceSetMixMode(s, MixMode::kCopy);
  };
  const Snapshot whole = Drawn(p, 200, 300, draw);
  const Snapshot clipped = Drawn(p, 200, 300, [&](DrawingSurface* s) {
    SurfaceSetClip(s, &box);
    draw(s);
  });
  Faults f;
  int wrong = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      const Colour expected = inside ? whole(x, y) : kBackground;
      if (clipped(x, y) != expected && wrong++ < 5) f.Expect(false, "clipped wrong at " + At(x, y));
    }
  }
  f.Expect(clipped.Of(kBackground).size() < 200 * 300, "nothing drawn inside the clip");
  const Snapshot again = Drawn(p, 200, 300, [&](DrawingSurface* s) {
    SurfaceSetClip(s, &box);
    SurfaceSetClip(s, nullptr);
    SurfaceFillRect(s, 0, 0, 200, 300, kWhite);
  });
  f.Expect(again.Of(kWhite).size() == 200 * 300, "the clip taken off still clips");
  return f.text;
}

// The picture rule of draw_image, worked out pixel by pixel: what (x, y) must hold afterwards.
Colour ExpectedPicturePixel(const SurfaceImage& picture, const ClientRect& t, int opacity, int x,
                            int y) {
  const int64_t u =
      ((2 * int64_t(x - t.left) + 1) * picture.width) / (2 * int64_t(t.right - t.left));
  const int64_t v =
      ((2 * int64_t(y - t.top) + 1) * picture.height) / (2 * int64_t(t.bottom - t.top));
  const uint32_t c = picture.pixels[size_t(v * picture.width + u)];
  const int p = std::clamp(opacity, 0, 100);
  const auto blend = [p](uint32_t channel) {
    return uint32_t(255 - ((255 - int(channel)) * p + 50) / 100);
  };
  return Rgb(blend((c >> 16) & 0xFF), blend((c >> 8) & 0xFF), blend(c & 0xFF));
}

// Every pixel inside both the target and the clip follows the stated rule; every other pixel
// is left alone. Drawn twice in a row, as paints do, a kept picture gives the same pixels, and
// a change of place or opacity is never answered from it.
std::string ImageIsScaledClippedAndBlendedByTheRule(RulePicture& p) {
  constexpr int w = 7, h = 5;
  static uint32_t pixels[w * h];
  for (int i = 0; i < w * h; ++i) pixels[i] = uint32_t(i * 0x0A1B2C) & 0xFFFFFF;
  static uint32_t id = 2000;
  const SurfaceImage picture = {pixels, w, h, ++id};
  const struct {
    const char* name;
    ClientRect target, clip;
    int opacity;
  } cases[] = {
      {"enlarged", {3, 5, 53, 41}, {0, 0, 64, 64}, 100},
      {"reduced", {10, 10, 13, 12}, {0, 0, 64, 64}, 50},
      {"clipped", {-20, -7, 81, 91}, {4, 4, 58, 46}, 25},
      {"opacity beyond 100", {0, 0, 30, 20}, {0, 0, 64, 64}, 150},
      {"no opacity", {0, 0, 30, 20}, {0, 0, 64, 64}, 0},
      {"outside the clip", {0, 0, 30, 20}, {40, 40, 50, 50}, 75},
      {"moved", {1, 1, 8, 6}, {0, 0, 64, 64}, 100},
      {"moved, paler", {1, 1, 8, 6}, {0, 0, 64, 64}, 40},
  };
  Faults f;
  for (const auto& c : cases) {
    for (int round = 0; round < 2; ++round) {
      const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
        SurfaceDrawImage(s, picture, c.target, c.clip, c.opacity);
      });
      int wrong = 0;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          const auto in = [x, y](const ClientRect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          };
          const Colour expected = in(c.target) && in(c.clip)
                                      ? ExpectedPicturePixel(picture, c.target, c.opacity, x, y)
                                      : kBackground;
          if (image(x, y) != expected && wrong++ == 0) {
            f.Expect(false, std::string(c.name) + ", round " + std::to_string(round) + ": " +
                                Hex(image(x, y)) + " at " + At(x, y) + ", not " + Hex(expected));
          }
        }
      }
    }
  }
  return f.text;
}

// Vertical lines drawn just after a picture (a grid over a blueprint) cover it where they pass,
// in their order, on a grey picture and on one of colour, with grey lines and with a red one
// among them; paints in a row with the lines moved, or gone, leave none of them behind.
std::string LinesOverAPictureCoverItInOrder(RulePicture& p) {
  constexpr int w = 9, h = 7;
  static uint32_t grey[w * h], colour[w * h];
  for (int i = 0; i < w * h; ++i) {
    grey[i] = uint32_t((i * 37) % 256) * 0x010101u;
    colour[i] = uint32_t(i * 0x0A1B2C) & 0xFFFFFF;
  }
  static uint32_t id = 3000;
  struct Column {
    int x, top, bottom;
    Colour pen;
  };
  const std::vector<Column> grid = {{8, 2, 60, kGrey},
                                    {20, 2, 60, kPaleGrey},
                                    {20, 10, 30, kGrey},
                                    {33, 2, 60, kPaleGrey},
                                    {61, 0, 64, kGrey}};
  const std::vector<Column> moved = {{9, 2, 60, kGrey}, {21, 5, 50, kPaleGrey}};
  std::vector<Column> with_red = grid;
  with_red.insert(with_red.begin() + 1, Column{20, 0, 64, kRed});
  const ClientRect target = {2, 1, 62, 63};
  const struct {
    const char* name;
    const uint32_t* pixels;
    int opacity;
    const std::vector<Column>* columns;
  } paints[] = {
      {"grey, grid", grey, 50, &grid},
      {"grey, grid again", grey, 50, &grid},
      {"grey, grid moved", grey, 50, &moved},
      {"grey, no grid", grey, 50, nullptr},
      {"grey, red among", grey, 50, &with_red},
      {"grey, grid back", grey, 50, &grid},
      {"colour, grid", colour, 75, &grid},
      {"colour, grid again", colour, 75, &grid},
      {"colour, red among", colour, 75, &with_red},
  };
  Faults f;
  uint32_t grey_id = ++id, colour_id = ++id;
  for (const auto& paint : paints) {
    const SurfaceImage picture = {paint.pixels, w, h, paint.pixels == grey ? grey_id : colour_id,
                                  paint.pixels == grey};
    const std::vector<Column> none;
    const std::vector<Column>& columns = paint.columns ? *paint.columns : none;
    const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
      SurfaceFillRect(s, 0, 0, 64, 64, kWhite);
      SurfaceDrawImage(s, picture, target, ClientRect{0, 0, 64, 64}, paint.opacity);
      for (const Column& c : columns) Line(s, c.x, c.top, c.x, c.bottom, c.pen);
    });
    int wrong = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool inside =
            x >= target.left && x < target.right && y >= target.top && y < target.bottom;
        Colour expected =
            inside ? ExpectedPicturePixel(picture, target, paint.opacity, x, y) : kWhite;
        for (const Column& c : columns) {
          if (c.x == x && y >= c.top && y < c.bottom) expected = c.pen;
        }
        if (image(x, y) != expected && wrong++ == 0) {
          f.Expect(false, std::string(paint.name) + ": " + Hex(image(x, y)) + " at " + At(x, y) +
                              ", not " + Hex(expected));
        }
      }
    }
  }
  return f.text;
}

// Paint after paint of a view that moves (a pan of a pixel, of half the panel, of more than
// the panel, the picture's edge coming into view and going, a zoom step and back, a narrower
// clip), each paint gives the rule's pixels, with a grid line over the picture; so does a grey
// picture kept at a byte a pixel, one of colour, and other grey pixels in the first's place.
std::string AMovingPictureIsDrawnByTheRuleAtEveryPaint(RulePicture& p) {
  constexpr int w = 23, h = 17;
  static uint32_t grey[w * h], colour[w * h];
  for (int i = 0; i < w * h; ++i) {
    grey[i] = uint32_t((i * 53) % 256) * 0x010101u;
    colour[i] = uint32_t(i * 0x0A1B2C) & 0xFFFFFF;
  }
  static uint32_t id = 4000;
  const ClientRect panel = {4, 3, 60, 58};
  const struct {
    int dx, dy, width, height;
    ClientRect clip;
  } moves[] = {
      {-30, -20, 120, 90, panel}, {-29, -20, 120, 90, panel}, {-29, -18, 120, 90, panel},
      {-31, -21, 120, 90, panel}, {-2, 5, 120, 90, panel},    {20, 30, 120, 90, panel},
      {-150, 0, 120, 90, panel},  {-40, -25, 120, 90, panel}, {-40, -25, 150, 112, panel},
      {-40, -25, 120, 90, panel}, {10, 12, 30, 20, panel},    {11, 12, 30, 20, panel},
      {-39, -25, 120, 90, {10, 8, 40, 30}}, {-38, -24, 120, 90, panel},
  };
  Faults f;
  // The third: other grey pixels in the same place, as a picture loaded anew there is.
  int pass = 0;
  for (const uint32_t* pixels : {+grey, +colour, +grey}) {
    if (pass++ == 2) {
      for (int i = 0; i < w * h; ++i) grey[i] = uint32_t((i * 31 + 7) % 256) * 0x010101u;
    }
    const SurfaceImage picture = {pixels, w, h, ++id, pixels == grey};
    for (size_t m = 0; m < std::size(moves); ++m) {
      const auto& move = moves[m];
      const ClientRect target = {move.dx, move.dy, move.dx + move.width, move.dy + move.height};
      const int line_x = 30 + move.dx % 7;
      const Snapshot image = Drawn(p, 64, 64, [&](DrawingSurface* s) {
        SurfaceFillRect(s, 0, 0, 64, 64, kWhite);
        SurfaceDrawImage(s, picture, target, move.clip, 50);
        Line(s, line_x, move.clip.top, line_x, move.clip.bottom, kPaleGrey);
      });
      int wrong = 0;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          const auto in = [x, y](const ClientRect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          };
          Colour expected = in(target) && in(move.clip)
                                ? ExpectedPicturePixel(picture, target, 50, x, y)
                                : kWhite;
          if (x == line_x && y >= move.clip.top && y < move.clip.bottom) expected = kPaleGrey;
          if (image(x, y) != expected && wrong++ == 0) {
            f.Expect(false, std::string(pixels == grey ? "grey" : "colour") + ", move " +
                                std::to_string(m) + ": " + Hex(image(x, y)) + " at " +
                                At(x, y) + ", not " + Hex(expected));
          }
        }
      }
    }
  }
  return f.text;
}

// The surface's own clip holds for a picture as for any figure, and lines drawn after a
// picture stay on top of it, while what was beneath it is covered as by a fill.
std::string ImageKeepsToTheClipAndUnderLaterLines(RulePicture& p) {
  static const uint32_t black = 0;
  const SurfaceImage picture = {&black, 1, 1, 999998};
  Faults f;
  const Snapshot clipped = Drawn(p, 64, 64, [&](DrawingSurface* s) {
    const ClientRect clip = {10, 12, 30, 20};
    SurfaceSetClip(s, &clip);
    SurfaceDrawImage(s, picture, ClientRect{0, 0, 64, 64}, ClientRect{0, 0, 40, 64}, 100);
  });
  Pixels inside;
  for (int y = 12; y < 20; ++y) {
    for (int x = 10; x < 30; ++x) inside.insert({x, y});
  }
  f.Expect(clipped.Of(kBlack) == inside, "the picture is not kept to the surface's clip");
  const Snapshot covered = Drawn(p, 64, 64, [&](DrawingSurface* s) {
    SurfaceFillRect(s, 0, 0, 64, 64, kWhite);
    SurfaceDrawImage(s, picture, ClientRect{0, 0, 64, 64}, ClientRect{0, 0, 64, 64}, 100);
    Line(s, 0, 10, 64, 10, kRed);
  });
  f.Expect(covered(5, 10) == kRed, "the line is not on top of the picture");
  f.Expect(covered(5, 11) == kBlack, "the picture is not there");
  f.Expect(covered.Of(kWhite).empty(), "the fill beneath shows through the picture");
  return f.text;
}

// Opaque text whitens its cell and draws glyphs in the text colour, placed by its top-left
// corner; transparent text keeps what is behind it.
std::string TextIsPlacedByItsCorner(RulePicture& p) {
  Faults f;
  const char* text = "Max speed = 244";
  const Snapshot opaque = Drawn(p, 200, 40, [&](DrawingSurface* s) {
    SurfaceSetBackgroundMode(s, BackgroundMode::kOpaque);
    SurfaceSetTextColour(s, Rgb(0, 0, 128));
    SurfaceTextOut(s, 12, 10, text, 15);
  });
  int width = 0, height = 0;
  p.text_cell(p.self, text, 15, &width, &height);
  int ink = 0, bare = 0;
  for (int y = 10; y < 10 + height; ++y) {
    for (int x = 12; x < 12 + width; ++x) {
      const Colour c = opaque(x, y);
      if (c == kBackground) ++bare;
      if (c != kWhite && c != kBackground) {
        f.Expect(ColourBlue(c) >= ColourRed(c), "a glyph pixel is not navy at " + At(x, y));
        ++ink;
      }
    }
  }
  f.Expect(bare == 0, std::to_string(bare) + " pixels of the cell not whitened");
  f.Expect(ink > 20 && ink < width * height / 2, std::to_string(ink) + " ink pixels");
  f.Expect(opaque(10, 12) == kBackground, "whitened left of the cell");
  f.Expect(opaque(12 + width + 2, 12) == kBackground, "whitened right of the cell");
  const Snapshot transparent = Drawn(p, 200, 40, [](DrawingSurface* s) {
    SurfaceSetBackgroundMode(s, BackgroundMode::kTransparent);
    SurfaceSetTextColour(s, kBlack);
    SurfaceTextOut(s, 5, 5, "Units: Feet", 11);
  });
  f.Expect(transparent.Of(kWhite).empty(), "transparent text whitened its cell");
  f.Expect(transparent.Of(kBackground).size() > 200 * 40 * 3 / 4, "transparent text covers");
  f.Expect(!transparent.Of(kBlack).empty(), "transparent text drew nothing");
  return f.text;
}

// The default model in a 464 x 496 client area: origin (271, 184), plan panel (4, 4) to
// (458, 466), status strip (4, 466) to (458, 490), grid lines every 24 pixels, two red circles
// about the origin, 9 and 13 pixels across.
struct PictureRow {
  int x, y;
  Colour colour;
  const char* what;
};
constexpr PictureRow kDefaultPictureRows[] = {
    {0, 300, kBackground, "margin column"},
    {462, 300, kBackground, "right of the frames"},
    {200, 494, kBackground, "below the strip"},
    {420, 60, kWhite, "plan panel between grid lines"},
    {295, 420, kPaleGrey, "ordinary grid line"},
    {391, 420, kGrey, "fifth grid line from the origin"},
    {420, 64, kGrey, "fifth horizontal grid line"},
    {420, 88, kPaleGrey, "fourth horizontal grid line"},
    {40, 184, kRed, "horizontal axis"},
    {271, 420, kRed, "vertical axis"},
    {230, 250, kBackground, "wing fill"},
    {250, 203, kGrey, "fuselage side stroke"},
    {409, 181, kRed, "selected handle (the nose), corner"},
    {415, 187, kRed, "selected handle, opposite corner"},
    {413, 185, kWhite, "inside the selected handle"},
    {244, 299, kBlue, "handle of point 7"},
    {250, 150, kBackground, "the -y wing"},
    {3, 100, kBlack, "plan frame, inner left"},
    {2, 100, kGrey, "plan frame, outer left"},
    {458, 100, kWhite, "plan frame, inner right"},
    {459, 100, kPaleGrey, "plan frame, outer right"},
    {250, 480, kWhite, "status strip"},
    {250, 490, kWhite, "strip frame, inner bottom"},
};

std::string DefaultPictureColoursAndPlaces(RulePicture& p) {
  PaintDefaultPicture(p, kDefaultPictureWidth, kDefaultPictureHeight);
  const Snapshot image = Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  Faults f;
  for (const auto& r : kDefaultPictureRows) {
    f.Expect(image(r.x, r.y) == r.colour, std::string(r.what) + " " + At(r.x, r.y) + " is " +
                                              Hex(image(r.x, r.y)) + ", not " + Hex(r.colour));
  }
  int inner[4] = {999, 999, -1, -1}, outer[4] = {999, 999, -1, -1};
  for (int y = 170; y < 200; ++y) {
    for (int x = 255; x < 290; ++x) {
      if (x == 271 || y == 184 || image(x, y) != kRed) continue;
      int* box = (x - 271) * (x - 271) + (y - 184) * (y - 184) <= 25 ? inner : outer;
      box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
      box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
    }
  }
  f.Expect(inner[0] == 267 && inner[1] == 180 && inner[2] == 275 && inner[3] == 188,
           "inner circle " + At(inner[0], inner[1]) + " to " + At(inner[2], inner[3]));
  f.Expect(outer[0] == 265 && outer[1] == 178 && outer[2] == 277 && outer[3] == 190,
           "outer circle " + At(outer[0], outer[1]) + " to " + At(outer[2], outer[3]));
  f.Expect(image(273, 186) == kBackground, "the fuselage's fill inside the circles");
  return f.text;
}

// A compared model is a ghost of one pen beneath the outline: its wider wing shows as a teal
// tip line 22 pixels beyond the outline's, where the two coincide the outline is on top, and
// its fin, moved down past the plan panel, stays inside the panel.
std::string ComparedOutlineIsAGhostInsideThePanel(RulePicture& p) {
  ModelFileContent other{};
  other.version = 2;
  other.model = kModelDefaults;
  std::copy(std::begin(kDefaultOutline), std::end(kDefaultOutline), other.points);
  for (int i : {7, 8}) other.points[i].y = 140;
  for (int i : {9, 10}) other.points[i].y = -140;
  for (int i = 15; i <= 18; ++i) other.points[i].y += 70;
  StartComparison("/models/other.fmd", "other.fmd", other);
  PaintDefaultPicture(p, kDefaultPictureWidth, kDefaultPictureHeight);
  ClearComparison();
  const Snapshot image = Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  Faults f;
  for (int x = 200; x <= 247; ++x) {
    f.Expect(image(x, 324) == kGhost, "ghost wing tip " + At(x, 324) + " is " + Hex(image(x, 324)));
    const bool handle = x <= 202 || x >= 244;  // the handles of points 8 and 7 cover the ends
    f.Expect(handle || image(x, 302) == kGrey,
             "outline wing tip " + At(x, 302) + " is " + Hex(image(x, 302)));
  }
  f.Expect(image(250, 203) == kGrey, "the outline is not on top of the ghost");
  f.Expect(image(230, 250) == kBackground, "the ghost is filled");
  int ghost = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image(x, y) != kGhost) continue;
      ++ghost;
      f.Expect(x >= 4 && x < 458 && y >= 4 && y < 466, "ghost outside the plan panel " + At(x, y));
    }
  }
  f.Expect(ghost > 100, std::to_string(ghost) + " ghost pixels");
  return f.text;
}

// With a blueprint shown, the fill over the picture is the mean of the fill colour and the
// picture; around it, the outline and the handles over it, everything is as without one.
std::string FillOverABlueprintShowsItThrough(RulePicture& p) {
  constexpr int kSide = 100;
  ResetModel();
  drag_state.selected_point = 0;
  display_options = kInitialDisplayOptions;
  auto pixels = std::make_shared<BlueprintPixels>();
  pixels->width = pixels->height = kSide;
  pixels->id = 0xB1E;
  pixels->pixels = {new uint32_t[kSide * kSide], [](uint32_t* q) { delete[] q; }};
  std::fill(pixels->pixels.get(), pixels->pixels.get() + kSide * kSide, 0xFF0000FFu);
  blueprint.present = 1;
  blueprint.opacity = 100;
  blueprint.width = blueprint.height = kSide;
  blueprint.centre_x = -21;  // the picture covers client x 200..299, y 200..299
  blueprint.centre_y = 66;
  blueprint.picture = pixels;
  PaintClientArea(p.begin(p.self, kDefaultPictureWidth, kDefaultPictureHeight, kBackground),
                  kDefaultPictureWidth, kDefaultPictureHeight);
  p.end(p.self);
  ForgetBlueprint();
  const Snapshot image = Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  Faults f;
  const Colour seen_through = Rgb(96, 96, 223);  // the fill (192, 192, 192) over the blue
  const struct {
    int x, y;
    Colour colour;
    const char* what;
  } rows[] = {
      {230, 250, seen_through, "wing fill over the picture"},
      {250, 150, kBackground, "the -y wing, beside the picture"},
      {250, 203, kGrey, "fuselage side stroke over the picture"},
      {244, 299, kBlue, "handle of point 7 over the picture"},
  };
  for (const auto& r : rows) {
    f.Expect(image(r.x, r.y) == r.colour, std::string(r.what) + " " + At(r.x, r.y) + " is " +
                                              Hex(image(r.x, r.y)) + ", not " + Hex(r.colour));
  }
  int blended = 0;
  for (int y = 200; y < 300; ++y) {
    for (int x = 200; x < 300; ++x) {
      f.Expect(image(x, y) != kBackground, "unblended fill over the picture " + At(x, y));
      f.Expect(image(x, y) != Colour(MeanOfChannels(seen_through, kBackground)),
               "fill blended twice " + At(x, y));
      blended += image(x, y) == seen_through;
    }
  }
  f.Expect(blended > 1000, std::to_string(blended) + " fill pixels over the picture");
  return f.text;
}

// The scales a desktop offers (100 % is the rules above): whole and fractional.
constexpr double kDeviceScales[] = {1.0, 1.25, 1.5, 2.0, 3.0};

std::string ScaleName(double scale) {
  char text[40];
  std::snprintf(text, sizeof text, "s=%g: ", scale);
  return text;
}

// The device pixels of the rectangle of logical edges l..r, t..b.
Pixels DeviceBlock(double scale, int l, int t, int r, int b) {
  Pixels block;
  for (int y = DevicePosition(t, scale); y < DevicePosition(b, scale); ++y) {
    for (int x = DevicePosition(l, scale); x < DevicePosition(r, scale); ++x) block.insert({x, y});
  }
  return block;
}

// Drawn in logical pixels through the device-scaled surface, read back in device pixels.
template <typename Draw>
Snapshot DrawnAtScale(RulePicture& p, double scale, int width, int height, Draw draw) {
  return Drawn(p, width, height, [&](DrawingSurface* device) {
    DeviceScaledSurface scaled;
    draw(ScaleSurface(&scaled, device, scale));
  });
}

// A line is max(1, round(s)) solid device pixels wide: a level or upright one over the device
// spans of its logical pixels (its end left out), a slanted one beside itself toward larger
// positions from the device position of its start to that of its end; a fill spans the device
// positions of its edges; nothing is blended.
std::string ScaledLinesAndFillsAreSolidDevicePixels(RulePicture& p) {
  Faults f;
  for (const double s : kDeviceScales) {
    const std::string name = ScaleName(s);
    const int w = DeviceLineWidth(s);
    const Snapshot picture = DrawnAtScale(p, s, 128, 128, [](DrawingSurface* d) {
      Line(d, 11, 3, 1, 3, kRed);    // level, leftward: logical pixels 11 down to 2
      Line(d, 16, 2, 16, 14, kBlue);  // upright
      SurfaceFillRect(d, 20, 4, 27, 9, kBlack);
      Line(d, 2, 20, 14, 25, kGrey);  // mostly level
    });
    const int y3 = DevicePosition(3, s), x16 = DevicePosition(16, s);
    Pixels level, upright;
    // The spans of the logical pixels 2..11 (drawn leftward) and 2..13, w wide across.
    for (int x = DevicePosition(2, s); x < DevicePosition(12, s); ++x) {
      for (int k = 0; k < w; ++k) level.insert({x, y3 + k});
    }
    for (int y = DevicePosition(2, s); y < DevicePosition(14, s); ++y) {
      for (int k = 0; k < w; ++k) upright.insert({x16 + k, y});
    }
    f.Expect(picture.Of(kRed) == level, name + "the level line is not its device pixels");
    f.Expect(picture.Of(kBlue) == upright, name + "the upright line is not its device pixels");
    f.Expect(picture.Of(kBlack) == DeviceBlock(s, 20, 4, 27, 9), name + "the fill is misplaced");
    // The slanted line: in each device column of its run, w grey pixels one above the other.
    const Pixels slanted = picture.Of(kGrey);
    for (int x = DevicePosition(2, s); x < DevicePosition(14, s); ++x) {
      std::vector<int> rows;
      for (const Pixel& px : slanted) {
        if (px.first == x) rows.push_back(px.second);
      }
      f.Expect(int(rows.size()) == w && rows.back() - rows.front() == w - 1,
               name + "slanted line column " + std::to_string(x) + " has " +
                   std::to_string(rows.size()) + " pixels");
    }
    f.Expect(int(slanted.size()) == w * (DevicePosition(14, s) - DevicePosition(2, s)),
             name + "the slanted line has pixels beyond its run");
    const size_t drawn = level.size() + upright.size() + slanted.size() +
                         DeviceBlock(s, 20, 4, 27, 9).size();
    f.Expect(picture.Of(kBackground).size() + drawn == 128u * 128u, name + "blended pixels");
  }
  return f.text;
}

// Circles and polygons keep to the device positions of their boxes and corners, their outlines
// as wide as a line, unblended.
std::string ScaledEllipsesAndPolygonsKeepTheirDeviceBoxes(RulePicture& p) {
  Faults f;
  for (const double s : kDeviceScales) {
    const std::string name = ScaleName(s);
    const Snapshot picture = DrawnAtScale(p, s, 96, 96, [](DrawingSurface* d) {
      SurfaceSelectPen(d, kRed);
      SurfaceEllipse(d, 4, 4, 17, 17);
      SurfaceSelectPen(d, kBlack);
      SurfaceSelectBrush(d, kWhite);
      const SurfacePoint square[] = {{20, 4}, {28, 4}, {28, 12}, {20, 12}};
      SurfacePolygon(d, square, 4);
    });
    int box[4] = {999, 999, -1, -1};
    for (const Pixel& px : picture.Of(kRed)) {
      box[0] = std::min(box[0], px.first), box[1] = std::min(box[1], px.second);
      box[2] = std::max(box[2], px.first), box[3] = std::max(box[3], px.second);
    }
    const int lo = DevicePosition(4, s), hi = DevicePosition(17, s) - 1;
    f.Expect(box[0] == lo && box[1] == lo && box[2] == hi && box[3] == hi,
             name + "the circle is not inside its device box");
    const int w = DeviceLineWidth(s);
    const int row = (lo + hi) / 2;
    int left_run = 0;
    while (picture(lo + left_run, row) == kRed) ++left_run;
    f.Expect(left_run == w, name + "the circle's side is " + std::to_string(left_run) + " wide");
    const int x20 = DevicePosition(20, s), y4 = DevicePosition(4, s);
    for (int k = 0; k < w; ++k) {
      f.Expect(picture(x20 + k + w, y4 + k) == kBlack, name + "the polygon's edge is too thin");
    }
    f.Expect(picture((x20 + DevicePosition(28, s)) / 2, (y4 + DevicePosition(12, s)) / 2) == kWhite,
             name + "the polygon's middle is not its fill");
    f.Expect(picture.Of(kRed).size() + picture.Of(kBlack).size() + picture.Of(kWhite).size() +
                     picture.Of(kBackground).size() ==
                 96u * 96u,
             name + "blended pixels");
  }
  return f.text;
}

// The drag marker's XOR square, twice at any scale, leaves the painted picture as it was.
std::string ScaledXorSquaresRestoreEveryPixel(RulePicture& p) {
  Faults f;
  for (const double s : kDeviceScales) {
    const std::string name = ScaleName(s);
    const int width = DevicePosition(64, s), height = DevicePosition(64, s);
    const Snapshot painted = DrawnAtScale(p, s, width, height, [](DrawingSurface* d) {
      SurfaceFillRect(d, 0, 0, 32, 64, kWhite);
      Line(d, 0, 30, 64, 30, kRed);
    });
    const auto xor_square = [&] {
      DrawingSurface* device = p.begin(p.self, 0, 0, 0);
      DeviceScaledSurface scaled;
      DrawingSurface* d = ScaleSurface(&scaled, device, s);
      XorSquare(d, 30, 30);
      XorSquare(d, 62, 2);  // cut by the corner
      p.end(p.self);
      return Take(p, width, height);
    };
    const Snapshot once = xor_square();
    int changed = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) changed += once(x, y) != painted(x, y);
    }
    f.Expect(changed > 0, name + "the marker drew nothing");
    const Snapshot twice = xor_square();
    f.Expect(twice.pixels == painted.pixels, name + "the second marker did not restore the picture");
    // Alone, at a whole scale, the square's 24 logical pixels are 24 squares of device pixels,
    // each changed once: no corner is XORed twice.
    const Snapshot alone = DrawnAtScale(p, s, width, height, [](DrawingSurface* d) {
      XorSquare(d, 20, 40);
    });
    const int w = DeviceLineWidth(s);
    if (s == std::floor(s)) {
      f.Expect(int(alone.Of(kMarker ^ kBackground).size()) == 24 * w * w,
               name + "the lone square changed " +
                   std::to_string(alone.Of(kMarker ^ kBackground).size()) + " pixels");
    }
  }
  return f.text;
}

// The default picture at each scale: every pixel of the table above at its device place (its
// line's device pixels start there), and outside the texts no colour the picture at 100 % lacks.
std::string ScaledDefaultPictureColoursAndPlaces(RulePicture& p) {
  Faults f;
  PaintDefaultPicture(p, kDefaultPictureWidth, kDefaultPictureHeight);
  const Snapshot plain = Take(p, kDefaultPictureWidth, kDefaultPictureHeight);
  std::set<Colour> colours;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      if (!InDefaultPictureTextBox(x, y)) colours.insert(plain(x, y));
    }
  }
  for (const double s : kDeviceScales) {
    const std::string name = ScaleName(s);
    const int width = DeviceLength(kDefaultPictureWidth, s);
    const int height = DeviceLength(kDefaultPictureHeight, s);
    ResetModel();
    drag_state.selected_point = 0;
    display_options = kInitialDisplayOptions;
    PaintClientArea(p.begin(p.self, width, height, kBackground), kDefaultPictureWidth,
                    kDefaultPictureHeight, s);
    p.end(p.self);
    const Snapshot image = Take(p, width, height);
    // Lines wider than a logical pixel's span (at 150 %) overlap the next; the later one wins.
    for (const auto& r : kDefaultPictureRows) {
      bool seen = false;
      for (const Pixel& px : DeviceBlock(s, r.x, r.y, r.x + 1, r.y + 1)) {
        seen = seen || image(px.first, px.second) == r.colour;
      }
      f.Expect(seen, name + r.what + " " + At(r.x, r.y) + " is not " + Hex(r.colour));
    }
    int strange = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool text = InDefaultPictureTextBox(LogicalPosition(x, s), LogicalPosition(y, s));
        strange += !text && colours.count(image(x, y)) == 0;
      }
    }
    f.Expect(strange == 0, name + std::to_string(strange) + " pixels of a blended colour");
  }
  return f.text;
}

}  // namespace

// The Performance window's panel for the default model, with the thrust curve, where its
// layout puts each part: the grey centre line of the maximum's column with thrust's bars either
// side of it, the plot's black axes and the minimum's flat green line (61 at every thrust).
std::string PerformancePanelColoursAndPlaces(RulePicture& p) {
  constexpr int w = 420;
  constexpr int h = 470;
  ResetModel();
  const Snapshot image = Drawn(p, w, h, [](DrawingSurface* s) {
    PerformancePicture picture;
    ComputePerformancePicture({kModelDefaults, MeasureOutline(kDefaultOutline, 24)}, kInputThrust,
                              &picture);
    DrawPerformancePanel(s, ClientRect{0, 0, w, h}, picture);
  });
  const int name_right = 6 + w * 28 / 100;
  const int centre = name_right + (w - 6 - name_right) / 2 * 55 / 100 / 2;
  const int thrust_top = 6 + 2 * 16 + 4 * 16;
  const int plot_left = 6 + 44;
  const int plot_bottom = h - 16 - 4;
  // 206 pixels of plot from 0 to 3200: 61 stands 3 pixels up.
  const struct {
    const char* what;
    int x, y;
    Colour colour;
  } rows[] = {
      {"background", 1, 1, kWhite},
      {"centre line", centre, thrust_top + 1, kGrey},
      {"thrust 10 % higher", centre + 1, thrust_top + 3, Rgb(0, 96, 192)},
      {"thrust 10 % lower", centre - 1, thrust_top + 10, Rgb(224, 128, 0)},
      {"nothing left of a faster bar", centre - 1, thrust_top + 3, kWhite},
      {"vertical axis", plot_left, plot_bottom - 50, kBlack},
      {"horizontal axis", 200, plot_bottom, kBlack},
      {"minimum speed", 150, plot_bottom - 3, Rgb(0, 128, 0)},
  };
  Faults f;
  for (const auto& r : rows) {
    f.Expect(image(r.x, r.y) == r.colour, std::string(r.what) + " " + At(r.x, r.y) + " is " +
                                              Hex(image(r.x, r.y)) + ", not " + Hex(r.colour));
  }
  return f.text;
}

const SurfaceRule kSurfaceRules[] = {
    {"LineLeavesOutItsEndPixel", LineLeavesOutItsEndPixel},
    {"FarAwayLinesAreDrawnWhereTheyCross", FarAwayLinesAreDrawnWhereTheyCross},
    {"TwoXorSquaresRestoreEveryPixel", TwoXorSquaresRestoreEveryPixel},
    {"FillLeavesOutItsRightAndBottomEdge", FillLeavesOutItsRightAndBottomEdge},
    {"PolygonIsFilledAndBordered", PolygonIsFilledAndBordered},
    {"MeanPolygonBlendsItsInteriorOnce", MeanPolygonBlendsItsInteriorOnce},
    {"FarAwayPolygonIsFilledWhereItCovers", FarAwayPolygonIsFilledWhereItCovers},
    {"FillOverABlueprintShowsItThrough", FillOverABlueprintShowsItThrough},
    {"EllipseIsOutlinedInsideItsBox", EllipseIsOutlinedInsideItsBox},
    {"EllipseFollowsTheMidpointRule", EllipseFollowsTheMidpointRule},
    {"EllipseOutlinesOfKnownBoxes", EllipseOutlinesOfKnownBoxes},
    {"ClipKeepsEachFigureInsideItsBox", ClipKeepsEachFigureInsideItsBox},
    {"ImageIsScaledClippedAndBlendedByTheRule", ImageIsScaledClippedAndBlendedByTheRule},
    {"ImageKeepsToTheClipAndUnderLaterLines", ImageKeepsToTheClipAndUnderLaterLines},
    {"LinesOverAPictureCoverItInOrder", LinesOverAPictureCoverItInOrder},
    {"AMovingPictureIsDrawnByTheRuleAtEveryPaint", AMovingPictureIsDrawnByTheRuleAtEveryPaint},
    {"TextIsPlacedByItsCorner", TextIsPlacedByItsCorner},
    {"DefaultPictureColoursAndPlaces", DefaultPictureColoursAndPlaces},
    {"ComparedOutlineIsAGhostInsideThePanel", ComparedOutlineIsAGhostInsideThePanel},
    {"PerformancePanelColoursAndPlaces", PerformancePanelColoursAndPlaces},
    {"ScaledLinesAndFillsAreSolidDevicePixels", ScaledLinesAndFillsAreSolidDevicePixels},
    {"ScaledEllipsesAndPolygonsKeepTheirDeviceBoxes", ScaledEllipsesAndPolygonsKeepTheirDeviceBoxes},
    {"ScaledXorSquaresRestoreEveryPixel", ScaledXorSquaresRestoreEveryPixel},
    {"ScaledDefaultPictureColoursAndPlaces", ScaledDefaultPictureColoursAndPlaces},
};
const int kSurfaceRuleCount = int(std::size(kSurfaceRules));

bool InDefaultPictureTextBox(int x, int y) {
  for (const PictureBox& b : kDefaultPictureTextBoxes) {
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return true;
  }
  return false;
}

void PaintDefaultPicture(RulePicture& p, int width, int height) {
  ResetModel();
  drag_state.selected_point = 0;
  display_options = kInitialDisplayOptions;
  PaintClientArea(p.begin(p.self, width, height, kBackground), width, height);
  p.end(p.self);
}
