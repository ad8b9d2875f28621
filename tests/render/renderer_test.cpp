/*
 * Checks what the renderer draws by reading back the calls it makes on a recording surface instead
 * of looking at pixels. A fixture creates the palette and lays out a fixed client area, a test
 * changes the shared view, display or model state, one drawing function runs, and the recorder's
 * text log or typed calls are compared with exact coordinates, colours and order. The recorder
 * keeps adding calls until it is cleared, so a test that draws repeatedly clears it in between. A
 * derived fixture adds a placed blueprint picture to test its layer and the scale prompt.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/display/display_commands.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tests/support/core_fixture.h"
#include "tests/support/recording_surface.h"
#include "view/blueprint.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

// The colours are written out as numbers and not read from the palette, so a changed palette
// colour makes the tests fail instead of moving the expected values along with it.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 192);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kLightGrey = Rgb(192, 192, 192);
constexpr Colour kPaleGrey = Rgb(223, 223, 223);
constexpr Colour kGrey = Rgb(128, 128, 128);

// The default model in a 464 x 496 client area: origin at (271, 184), plan panel
// (4, 4)-(458, 466), status strip (4, 466)-(458, 490).
class RendererTest : public CoreFixture {
 protected:
  // The palette must exist before anything is drawn with its pens, and the layout fixes the panel
  // and the origin that the literal coordinates in the tests are worked out from. Another size
  // here would shift nearly all of them.
  void SetUp() override {
    CoreFixture::SetUp();
    CreateDrawingPalette();
    UpdateLayout(464, 496);
  }

  // Maps a point with the renderer's own conversion, so tests that use it check which points are
  // joined and in what order, not the conversion itself. It reads the outline when called: for
  // points 20 and 21, which DrawOutline rewrites, call it after drawing.
  static SurfacePoint Screen(int index) {
    return {ModelToScreenX(outline[index].x), ModelToScreenY(outline[index].y)};
  }

  // The index of the first log line equal to `line` at or after `from`; the log's size if none.
  static size_t Find(const std::vector<std::string>& log, const std::string& line,
                     size_t from = 0) {
    // `from` may equal the log's size, which gives an empty search, but must not exceed it. A miss
    // returns the size, so callers compare the result with log.size() before they use it as an
    // index.
    return std::find(log.begin() + long(from), log.end(), line) - log.begin();
  }

  // Calls pile up here for the whole test, in the order they were made; `surface` points into this
  // object.
  RecordingSurface recorder;
  DrawingSurface* surface = &recorder.surface;
};

// The four-iterator form of std::equal also compares the lengths, so a missing or extra point
// counts as a difference and nothing is read past the shorter list.
bool SamePoints(const std::vector<SurfacePoint>& a, const std::vector<SurfacePoint>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](SurfacePoint p, SurfacePoint q) { return p.x == q.x && p.y == q.y; });
}

// Point index 1 is selected because the status text counts from one: it must read "Vertex 2".
TEST_F(RendererTest, PaintDrawsTheFiveLayersInOrder) {
  drag_state.selected_point = 1;
  PaintView(surface, ClientRect{0, 0, 464, 496});
  const std::vector<std::string> log = recorder.Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ("fill 0,0 464,496 192,192,192", log[0]);
  EXPECT_EQ("fill 4,4 458,466 255,255,255", log[1]);
  // Grid and axes, outline with its origin mark and handles, speeds, strip, frames, margins.
  const std::vector<std::string> landmarks = {
      "pen 128,128,128",
      "line 4,184 458,184",
      "line 271,4 271,466",
      "brush 192,192,192",
      "ellipse 267,180 276,189",
      "ellipse 265,178 278,191",
      "pen 0,0,192",
      "text 12,10 Max speed = 244",
      "text 12,30 Min speed = 61",
      "fill 4,466 458,490 255,255,255",
      "text 12,470 Vertex 2:   2.08,  0.79     ",
      "text 314,470 Units: Metres",
      "text 418,470 100%",
      "pen 192,192,192",
      "move 0,493",
      "line 0,493 1280,493",
  };
  // The search begins after the two fills checked above. Each landmark is looked for after the one
  // before it, so other calls may lie between them but a swapped pair fails.
  size_t at = 2;
  for (const std::string& landmark : landmarks) {
    const size_t found = Find(log, landmark, at);
    ASSERT_LT(found, log.size()) << "missing, or out of order: " << landmark;
    at = found + 1;
  }
  // `at` is one past the last landmark found, so it equals the log's size exactly when nothing
  // follows that line.
  EXPECT_EQ(log.size(), at) << "the bottom margin line is the last thing drawn";
}

TEST_F(RendererTest, EightPlanPolygonsThenTheFinInVertexOrder) {
  DrawOutline(surface);
  // Each row holds outline indices in the order the corners are drawn; the last row is the fin.
  // SamePoints compares position by position, so the same shape begun at another corner would
  // fail.
  const int expected[][4] = {{1, 0, 3, 1},    {1, 2, 4, 3},    {4, 2, 20, 21},
                             {6, 21, 5, 20},  {1, 7, 8, 2},    {4, 10, 9, 3},
                             {20, 11, 12, 6}, {21, 13, 14, 6}, {15, 16, 18, 17}};
  const std::vector<SurfaceCall> polygons = recorder.Calls(SurfaceCallKind::kPolygon);
  ASSERT_EQ(9u, polygons.size());
  for (int p = 0; p < 9; ++p) {
    std::vector<SurfacePoint> vertices;
    for (int index : expected[p]) vertices.push_back(Screen(index));
    EXPECT_TRUE(SamePoints(vertices, polygons[p].points)) << "polygon " << p;
    // The fin has the same fill as the plan polygons but a darker border, which sets it apart
    // where it lies over them.
    EXPECT_EQ(p < 8 ? kLightGrey : kGrey, polygons[p].colour) << "border of polygon " << p;
    EXPECT_EQ(kLightGrey, polygons[p].brush) << "fill of polygon " << p;
  }
}

TEST_F(RendererTest, PaintDerivesTheTailConeCornersFirst) {
  // Absurd corners are planted so that the values read back can only have been worked out by
  // DrawOutline.
  outline[20] = {999, 999};
  outline[21] = {-999, -999};
  DrawOutline(surface);
  EXPECT_EQ(-125, outline[20].x);
  EXPECT_EQ(9, outline[20].y);
  EXPECT_EQ(-9, outline[21].y);
  // Polygon 3 runs through points 6, 21, 5 and 20, so its last corner is point 20. Finding y 9
  // there shows the corners were derived before the polygon was drawn, not after.
  const SurfaceCall tail_cone = recorder.Calls(SurfaceCallKind::kPolygon)[3];
  EXPECT_EQ(ModelToScreenY(9), tail_cone.points[3].y);
}

// The seven plan strokes and the fin stroke, each a chain of lines through its points.
TEST_F(RendererTest, StrokesFollowTheOutlineWithThePenOfTheFillSetting) {
  // A stroke that ends on its first index is closed; the others stay open. A stroke of n indices
  // gives n - 1 lines, so the eight together give 2 + 4 + 4 + 1 + 1 + 4 + 4 + 4 = 24.
  const std::vector<std::vector<int>> strokes = {
      {1, 0, 3}, {1, 7, 8, 2, 1},     {4, 10, 9, 3, 4},    {2, 20},
      {4, 21},   {20, 11, 12, 6, 20}, {21, 13, 14, 6, 21}, {15, 17, 18, 16, 15}};
  const struct {
    int show_filled;
    Colour stroke_pen;
    size_t polygons;
  } cases[] = {{1, kGrey, 9}, {0, kBlack, 0}};
  // Filled, the strokes are grey over nine polygons; unfilled, they are black and no polygon is
  // drawn.
  for (const auto& c : cases) {
    recorder.calls.clear();
    display_options.show_filled = c.show_filled;
    // Handles are made of lines too. With vertices off they add none, and the recorded lines can
    // be matched one to one with the strokes.
    display_options.show_vertices = 0;
    DrawOutline(surface);
    EXPECT_EQ(c.polygons, recorder.Calls(SurfaceCallKind::kPolygon).size());
    const std::vector<SurfaceCall> lines = recorder.Calls(SurfaceCallKind::kLineTo);
    // Runs on across the strokes, as the recorder holds one flat list of lines with nothing to
    // mark where a stroke begins.
    size_t next = 0;
    for (const std::vector<int>& stroke : strokes) {
      for (size_t k = 1; k < stroke.size(); ++k, ++next) {
        ASSERT_LT(next, lines.size());
        EXPECT_TRUE(SamePoints({Screen(stroke[k - 1]), Screen(stroke[k])}, lines[next].points))
            << "stroke from point " << stroke[0] << ", line " << k;
        EXPECT_EQ(c.stroke_pen, lines[next].colour);
      }
    }
    // Catches lines left over after the last stroke, which the loop would not notice.
    EXPECT_EQ(lines.size(), next);
  }
}

TEST_F(RendererTest, OriginMarkIsTwoRedCircles) {
  DrawOutline(surface);
  const std::vector<SurfaceCall> circles = recorder.Calls(SurfaceCallKind::kEllipse);
  ASSERT_EQ(2u, circles.size());
  // With the right and bottom edges left out, the boxes cover 267 to 275 and 265 to 277 across, so
  // both are centred on the origin at x 271, and likewise on y 184.
  EXPECT_TRUE(SamePoints({{267, 180}, {276, 189}}, circles[0].points));
  EXPECT_TRUE(SamePoints({{265, 178}, {278, 191}}, circles[1].points));
  EXPECT_EQ(kRed, circles[0].colour);
  EXPECT_EQ(kRed, circles[1].colour);
}

// Handles belong to points 0 to 18; the derived corners 20 and 21 get none. Each handle is one
// pen, one move and four lines, so handle i owns lines i * 4 to i * 4 + 3.
TEST_F(RendererTest, NineteenHandlesWithTheSelectedOneRed) {
  drag_state.selected_point = 7;
  DrawPointHandles(surface);
  const std::vector<SurfaceCall> pens = recorder.Calls(SurfaceCallKind::kSelectPen);
  const std::vector<SurfaceCall> moves = recorder.Calls(SurfaceCallKind::kMoveTo);
  const std::vector<SurfaceCall> lines = recorder.Calls(SurfaceCallKind::kLineTo);
  ASSERT_EQ(19u, pens.size());
  ASSERT_EQ(19u, moves.size());
  ASSERT_EQ(19u * 4, lines.size());
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(i == 7 ? kRed : kBlue, pens[i].colour) << "handle " << i;
    const SurfacePoint p = Screen(i);
    // The square starts at its top left corner and goes right, down, left and back up. Only the
    // end of each line is compared below.
    EXPECT_TRUE(SamePoints({{p.x - 3, p.y - 3}}, moves[i].points));
    const std::vector<SurfacePoint> corners = {
        {p.x + 3, p.y - 3}, {p.x + 3, p.y + 3}, {p.x - 3, p.y + 3}, {p.x - 3, p.y - 3}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(SamePoints({corners[k]}, {lines[i * 4 + k].points[1]})) << i << " " << k;
    }
  }
}

TEST_F(RendererTest, NoHandlesWithoutVertices) {
  display_options.show_vertices = 0;
  DrawPointHandles(surface);
  // Not even a pen is selected when vertices are off.
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(RendererTest, HandleOfAPointAtTheEndOfTheRangeDoesNotOverflow) {
  view_state.zoom = 2.0f;  // both coordinates saturate at the ends of the range
  // The corners saturate as well: x + 3 stays at 2147483647 while x - 3 is 2147483644, and y - 3
  // stays at -2147483648 while y + 3 is -2147483645. The square shrinks to its inner quarter
  // instead of wrapping round to the far side.
  outline[4] = {INT32_MAX, INT32_MIN};
  DrawPointHandle(surface, 4, 3);
  EXPECT_EQ((std::vector<std::string>{"move 2147483644,-2147483648",
                                      "line 2147483644,-2147483648 2147483647,-2147483648",
                                      "line 2147483647,-2147483648 2147483647,-2147483645",
                                      "line 2147483647,-2147483645 2147483644,-2147483645",
                                      "line 2147483644,-2147483645 2147483644,-2147483648"}),
            recorder.Log());
}

TEST_F(RendererTest, GridSpacingByZoomAndUnits) {
  const struct {
    float zoom;
    int32_t metres;
    int32_t feet;
  } cases[] = {{0.5f, 12, 8}, {0.75f, 18, 12}, {1.0f, 24, 16}, {1.5f, 36, 24}, {2.0f, 48, 31}};
  for (const auto& c : cases) {
    view_state.zoom = c.zoom;
    display_options.metric_units = 1;
    EXPECT_EQ(c.metres, GridSpacing()) << c.zoom;
    display_options.metric_units = 0;
    EXPECT_EQ(c.feet, GridSpacing()) << c.zoom;
  }
}

// The x of every vertical grid line going right from the origin, with its pen, in order.
TEST_F(RendererTest, GridFamiliesStepFromTheOriginWithEveryFifthLineDarker) {
  for (int metric : {1, 0}) {
    recorder.calls.clear();
    display_options.metric_units = metric;
    DrawPlanPanel(surface);
    const int32_t spacing = GridSpacing();
    const std::vector<SurfaceCall>& calls = recorder.calls;
    std::vector<int32_t> right_of_origin;
    // Counts lines from the origin, so the line through the origin is number 0 and dark, then
    // numbers 5, 10 and so on.
    int k = 0;
    for (size_t i = 1; i + 1 < calls.size(); ++i) {
      if (calls[i].kind != SurfaceCallKind::kLineTo) continue;
      const SurfacePoint from = calls[i].points[0];
      const SurfacePoint to = calls[i].points[1];
      // Keeps full-height vertical lines at or right of the origin; horizontal lines and those to
      // the left are passed over.
      if (from.x != to.x || from.y != 4 || to.y != 466 || from.x < 271) continue;
      if (!right_of_origin.empty() && from.x <= right_of_origin.back()) break;  // next family
      right_of_origin.push_back(from.x);
      EXPECT_EQ(k % 5 == 0 ? kGrey : kPaleGrey, calls[i].colour) << "line at x " << from.x;
      ++k;
    }
    std::vector<int32_t> expected;
    // The panel's right edge counts as inside. At 24 a step the lines run from 271 to 439, eight
    // of them; at 16 they run to 447, twelve of them.
    for (int32_t x = 271; x <= 458; x += spacing) expected.push_back(x);
    EXPECT_EQ(expected, right_of_origin) << "metric " << metric;
  }
}

TEST_F(RendererTest, GridLinesOnThePanelEdgesAreDrawnAndTheAxesComeLastInRed) {
  UpdateLayout(276, 496);              // panel right 270
  // The origin is put four steps left of the panel's edge, 174 + 4 * 24 = 270, so one line falls
  // exactly on it; a comparison that left the edge out would lose that line.
  view_state.x_centre = 270 - 4 * 24;  // lines at 174, 198, 222, 246 and 270
  DrawPlanPanel(surface);
  const std::vector<std::string> log = recorder.Log();
  EXPECT_LT(Find(log, "line 270,4 270,466"), log.size());
  ASSERT_GE(log.size(), 5u);
  // The last five calls are one pen and a move and line for each axis. Drawn last, the red is not
  // covered by the grid line that also passes through the origin.
  const std::vector<std::string> axes(log.end() - 5, log.end());
  EXPECT_EQ((std::vector<std::string>{"pen 255,0,0", "move 4,184", "line 4,184 270,184",
                                      "move 174,4", "line 174,4 174,466"}),
            axes);
}

TEST_F(RendererTest, NoGridOrAxesWithoutGrid) {
  display_options.show_grid = 0;
  DrawPlanPanel(surface);
  EXPECT_EQ(std::vector<std::string>{"fill 4,4 458,466 255,255,255"}, recorder.Log());
}

TEST_F(RendererTest, SpeedTextsInNavyOnWhiteMaximumFirst) {
  DrawSpeedTexts(surface);
  EXPECT_EQ((std::vector<std::string>{"background opaque", "text colour 0,0,128",
                                      "text 12,10 Max speed = 244", "text 12,30 Min speed = 61"}),
            recorder.Log());
}

TEST_F(RendererTest, SpeedWithoutAValueShowsDashes) {
  flight_model.airframe_drag = 0;  // the maximum divides by zero
  // Makes sure the estimate really has no value before the text is checked; otherwise a change in
  // the model could make the dashes fail for an unrelated reason.
  ASSERT_EQ(kSpeedUndefined, EstimateMaxSpeed());
  DrawSpeedTexts(surface);
  const std::vector<SurfaceCall> texts = recorder.Calls(SurfaceCallKind::kTextOut);
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ("Max speed = --", texts[0].text);
  EXPECT_EQ("Min speed = 61", texts[1].text);
}

// Zoom levels 1 to 5 stand for 50, 75, 100, 150 and 200 percent. In feet, point 1's x of 50 / 24
// metres is 82.02 inches, which rounds to 82, or 6'10".
TEST_F(RendererTest, StatusTextsFollowUnitsAndZoom) {
  const struct {
    int metric;
    int zoom_level;
    int selected;
    const char* point;
    const char* units;
    const char* zoom;
  } cases[] = {
      {1, 3, 1, "Vertex 2:   2.08,  0.79     ", "Units: Metres", "100%"},
      {1, 1, 0, "Vertex 1:   5.88,  0.00     ", "Units: Metres", "50%"},
      {0, 4, 1, "Vertex 2: 6'10\", 2'7\"     ", "Units: Feet", "150%"},
      {0, 2, 7, "Vertex 8: -3'3\", 16'2\"     ", "Units: Feet", "75%"},
      {0, 5, 3, "Vertex 4: 6'10\", -2'7\"     ", "Units: Feet", "200%"},
  };
  for (const auto& c : cases) {
    recorder.calls.clear();
    display_options.metric_units = c.metric;
    SetZoomLevel(c.zoom_level);
    drag_state.selected_point = c.selected;
    DrawStatusStrip(surface);
    const std::vector<SurfaceCall> texts = recorder.Calls(SurfaceCallKind::kTextOut);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(c.point, texts[0].text);
    EXPECT_EQ(c.units, texts[1].text);
    EXPECT_EQ(c.zoom, texts[2].text);
    EXPECT_EQ(kBlack, texts[0].colour);
    EXPECT_EQ(kGrey, texts[1].colour);
    EXPECT_EQ(kGrey, texts[2].colour);
    EXPECT_EQ(BackgroundMode::kOpaque, texts[0].background);
  }
}

TEST_F(RendererTest, PanelFrameIsFiveStrokesOfTheBevel) {
  // Top and bottom are passed in, while left and right (4 and 458) come from the layout. The bevel
  // reaches two pixels outside that rectangle, to 2 and 460 across and 464 and 492 down. The last
  // stroke has no move: it goes on from 3,491, where the fourth one ended.
  DrawPanelFrame(surface, 466, 490);
  EXPECT_EQ(
      (std::vector<std::string>{
          "pen 255,255,255", "move 4,490",       "line 4,490 458,490",   "line 458,490 458,466",
          "pen 0,0,0",       "move 3,491",       "line 3,491 3,465",     "line 3,465 458,465",
          "pen 128,128,128", "move 460,464",     "line 460,464 2,464",   "line 2,464 2,492",
          "pen 223,223,223", "move 459,465",     "line 459,465 459,491", "line 459,491 3,491",
          "pen 255,255,255", "line 3,491 2,492", "line 2,492 460,492",   "line 460,492 460,464"}),
      recorder.Log());
}

TEST_F(RendererTest, StripFramesAndMarginLinesReachTheFixedExtents) {
  // A client area larger than 1280 by 1024 shows that the margin lines stop at those lengths,
  // while their positions follow the window: 2000 - 3 = 1997 and 1500 - 3 = 1497.
  UpdateLayout(2000, 1500);
  DrawStatusStrip(surface);
  const std::vector<std::string> log = recorder.Log();
  ASSERT_GE(log.size(), 35u);
  EXPECT_EQ("fill 4,1470 1994,1494 255,255,255", log[0]);
  EXPECT_EQ("pen 255,255,255", log[1]);
  EXPECT_EQ("move 4,1494", log[2]);
  const std::vector<std::string> margins(log.end() - 15, log.end());
  EXPECT_EQ(
      (std::vector<std::string>{"pen 192,192,192", "move 0,0", "line 0,0 1280,0",
                                "line 1280,0 1280,1", "line 1280,1 0,1", "move 0,0",
                                "line 0,0 0,1024", "line 0,1024 1,1024", "line 1,1024 1,0",
                                "move 1997,0", "line 1997,0 1997,1024", "line 1997,1024 1998,1024",
                                "line 1998,1024 1998,0", "move 0,1497", "line 0,1497 1280,1497"}),
      margins);
  // The plan panel's frame is drawn after the strip's, just before the margins.
  EXPECT_EQ("move 4,1470", log[log.size() - 15 - 20 + 1]);
}

TEST_F(RendererTest, PaletteColoursAndWhatDestroyReleases) {
  EXPECT_EQ(kRed, drawing_palette.red_pen.colour);
  EXPECT_EQ(kBlue, drawing_palette.blue_pen.colour);
  EXPECT_EQ(kWhite, drawing_palette.white_pen.colour);
  EXPECT_EQ(kBlack, drawing_palette.black_pen.colour);
  EXPECT_EQ(kLightGrey, drawing_palette.light_grey_pen.colour);
  EXPECT_EQ(kPaleGrey, drawing_palette.pale_grey_pen.colour);
  EXPECT_EQ(kGrey, drawing_palette.grey_pen.colour);
  EXPECT_EQ(kLightGrey, drawing_palette.light_grey_brush.colour);
  // Plain black looks the same as a cleared colour, so a marked value is needed to tell a pen left
  // alone from one set to zero.
  drawing_palette.black_pen = {Rgb(1, 2, 3)};  // a stock pen is not the palette's to release
  DestroyDrawingPalette();
  // The colours are joined with |, so the result is zero only if each of them is.
  EXPECT_EQ(0u, drawing_palette.red_pen.colour | drawing_palette.blue_pen.colour |
                    drawing_palette.light_grey_pen.colour | drawing_palette.pale_grey_pen.colour |
                    drawing_palette.grey_pen.colour | drawing_palette.light_grey_brush.colour);
  EXPECT_EQ(kWhite, drawing_palette.white_pen.colour);
  EXPECT_EQ(Rgb(1, 2, 3), drawing_palette.black_pen.colour);
}

}  // namespace

namespace {

class BlueprintLayerTest : public RendererTest {
 protected:
  // Also called again from inside a test to put the picture back, so it must work more than once
  // on the same fixture.
  void SetUp() override {
    RendererTest::SetUp();
    auto picture = std::make_shared<BlueprintPixels>();
    picture->width = 200;
    picture->height = 100;
    // The trailing () sets the pixels to zero. They come from array new, so the deleter has to use
    // delete[]; plain delete would be undefined behaviour.
    picture->pixels = {new uint32_t[200 * 100](), [](uint32_t* p) { delete[] p; }};
    blueprint.present = 1;
    blueprint.picture = picture;
    // A width of 300 units over 200 pixels gives the 1.5, and so a height of 150 units.
    PlaceBlueprint(&blueprint, 200, 100, 300);  // 1.5 units a pixel
    blueprint.opacity = 75;
  }
};

// Right after the panel's white and before the grid, where the view puts it, clipped to the
// panel; it follows the zoom and the pan.
TEST_F(BlueprintLayerTest, ThePictureLiesBetweenThePanelsWhiteAndTheGrid) {
  view_state.zoom = 2.0f;
  view_state.pan_x = 10;
  PaintView(surface, ClientRect{0, 0, 464, 496});
  const std::vector<std::string> log = recorder.Log();
  // The clip appears because of the pan, and moves the panel's white fill from entry 1, where an
  // unpanned paint has it, to entry 2.
  EXPECT_EQ("clip 4,4 458,466", log[1]);  // the panel's, as the view is panned
  EXPECT_EQ("fill 4,4 458,466 255,255,255", log[2]);
  // 300 by 150 units about the origin, moved by the pan to (281, 184), doubled; the panel
  // stays where it is.
  EXPECT_EQ("image 200x100 -19,34 581,334 clip 4,4 458,466 opacity 75", log[3]);
  EXPECT_EQ("pen 128,128,128", log[4]);
  EXPECT_EQ(1u, recorder.Calls(SurfaceCallKind::kDrawImage).size());
}

TEST_F(BlueprintLayerTest, NothingIsDrawnHiddenWithoutAPictureOrWithGridOff) {
  display_options.show_grid = 0;
  PaintView(surface, ClientRect{0, 0, 464, 496});
  EXPECT_EQ(1u, recorder.Calls(SurfaceCallKind::kDrawImage).size());  // the grid is another thing
  // The + turns each lambda into a plain function pointer. Without it the three would have
  // different types and could not share one list.
  for (auto hide : {+[] { blueprint.shown = 0; }, +[] { blueprint.picture = nullptr; },
                    +[] { blueprint.present = 0; }}) {
    // Restores the picture and its present flag before the next way of hiding it. It has to come
    // before hide(), which it would otherwise undo, and the calls are cleared so that the first
    // paint's image is not counted.
    SetUp();
    hide();
    recorder.calls.clear();
    PaintView(surface, ClientRect{0, 0, 464, 496});
    EXPECT_TRUE(recorder.Calls(SurfaceCallKind::kDrawImage).empty());
  }
}

// While Set Scale waits: the status strip asks for the click, and the points clicked show as
// crosses joined by a line once both are in, over the outline.
TEST_F(BlueprintLayerTest, SetScaleShowsItsPromptAndItsPoints) {
  blueprint_edit.scale_clicks = 1;
  PaintView(surface, ClientRect{0, 0, 464, 496});
  EXPECT_LT(Find(recorder.Log(), "text 12,470 Scale: click the first point", 0),
            recorder.Log().size());
  recorder.calls.clear();
  // From here both points are in: x -10 and 30 lie at 271 - 10 = 261 and 271 + 30 = 301 on the
  // screen. scale_clicks stays at 2, so it is second_clicked that takes the prompt away.
  blueprint_edit.scale_clicks = 2;
  blueprint_edit.first_x = -10;
  blueprint_edit.second_x = 30;
  blueprint_edit.second_clicked = 1;
  PaintView(surface, ClientRect{0, 0, 464, 496});
  const std::vector<std::string> log = recorder.Log();
  const size_t cross = Find(log, "pen 255,0,255", 0);
  ASSERT_LT(cross, log.size());
  EXPECT_LT(Find(log, "ellipse 267,180 276,189", 0), cross);  // after the outline
  // The entries after the pen are a move and then the first arm, which runs across the first point
  // at x 261.
  EXPECT_EQ("line 256,184 267,184", log[cross + 2]);
  EXPECT_LT(Find(log, "line 261,184 301,184", cross), log.size());
  for (const std::string& line : log) {
    EXPECT_EQ(std::string::npos, line.find("Scale:")) << "no prompt once both are in";
  }
}

}  // namespace
