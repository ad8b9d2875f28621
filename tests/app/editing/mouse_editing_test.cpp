#include "app/editing/mouse_editing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "document/document.h"
#include "model/outline.h"
#include "render/renderer.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;
constexpr Colour kGreen = Rgb(0, 128, 0);

// The drag draws on `screen` (what the window lends outside a paint); every repaint is recorded
// on `painted`, afresh.
class DragTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(kWidth, kHeight);  // the origin at (271, 184)
    fake::state.surface = &screen.surface;
    fake::state.on_repaint = [this] {
      painted.calls.clear();
      PaintView(&painted.surface, ClientRect{0, 0, kWidth, kHeight});
    };
  }

  // A fresh start inside a test that runs several cases.
  void Restart() {
    ResetProgramState();
    screen.calls.clear();
    SetUp();
  }

  static int32_t ScreenX(int i) { return ModelToScreenX(outline[i].x); }
  static int32_t ScreenY(int i) { return ModelToScreenY(outline[i].y); }

  // A press on point i; the clock then moves past the delay, so the next move drags.
  void PressOn(int i, int button = kLeftButton) {
    HandleButtonDown(ScreenX(i), ScreenY(i), button);
    fake::state.clock += kDragDelayMs + 1;
  }

  void MoveTo(int32_t x, int32_t y) { HandleDragMove(x, y); }
  void Release(int button = kLeftButton) { HandleButtonUp(0, 0, button); }

  // The centres of the XOR squares drawn on the screen, in order, after checking that each is
  // the closed 7 x 7 outline in green and that the mix mode went back to copy.
  std::vector<SurfacePoint> MarkerCentres() const {
    std::vector<SurfacePoint> centres;
    const std::vector<SurfaceCall>& calls = screen.calls;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].kind != SurfaceCallKind::kMoveTo || calls[i].mix != MixMode::kXor ||
          calls[i].colour != kGreen) {
        continue;  // the rule preview's lines, in a pen of their own
      }
      const SurfacePoint c = {calls[i].points[0].x + 3, calls[i].points[0].y + 3};
      const SurfacePoint corners[] = {
          {c.x + 3, c.y - 3}, {c.x + 3, c.y + 3}, {c.x - 3, c.y + 3}, {c.x - 3, c.y - 3}};
      for (int k = 0; k < 4; ++k) {
        const SurfaceCall& line = calls.at(i + 1 + k);
        EXPECT_EQ(SurfaceCallKind::kLineTo, line.kind);
        EXPECT_EQ(MixMode::kXor, line.mix);
        EXPECT_EQ(kGreen, line.colour);
        EXPECT_EQ(corners[k].x, line.points[1].x);
        EXPECT_EQ(corners[k].y, line.points[1].y);
      }
      centres.push_back(c);
    }
    EXPECT_EQ(MixMode::kCopy, screen.mix);
    return centres;
  }

  // The texts drawn where the status strip shows the selected point.
  static std::vector<std::string> PointTexts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const SurfaceCall& call : surface.Calls(SurfaceCallKind::kTextOut)) {
      if (call.points[0].x == 12 && call.points[0].y == 470) texts.push_back(call.text);
    }
    return texts;
  }

  RecordingSurface screen;
  RecordingSurface painted;
};

TEST_F(DragTest, DistanceIsTruncatedAndNeverOverflows) {
  const struct {
    int32_t ax, ay, bx, by, distance;
  } cases[] = {
      {0, 0, 3, 4, 5},
      {10, 10, 7, 6, 5},
      {0, 0, 1, 1, 1},    // 1.414...
      {0, 0, 19, 1, 19},  // 19.03...
      {0, 0, 65536, 0, 65536},
      {INT32_MIN, 0, INT32_MAX, 0, INT32_MAX},  // 2^32 - 1 does not fit: it saturates
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.distance, PointDistance(c.ax, c.ay, c.bx, c.by))
        << c.ax << "," << c.ay << " to " << c.bx << "," << c.by;
  }
}

// A press at the model origin, client (271, 184), with the pickable points placed by each case.
// A press at the model origin, client (271, 184), with the pickable points placed by each case.
TEST_F(DragTest, PickTakesTheNearestPointAndTheLowerIndexOnATie) {
  const struct {
    const char* name;
    OutlinePoint others, point_4, point_12;
    int expected;
  } cases[] = {
      {"nearer wins", {20000, 20000}, {0, 30}, {0, 20}, 12},
      {"equal distances go to the lower index", {20000, 20000}, {20, 0}, {0, -20}, 4},
      {"equal after truncation go to the lower index", {20000, 20000}, {19, 1}, {19, 0}, 4},
      {"65535 is near enough", {70000, 0}, {65536, 0}, {0, 65535}, 12},
      {"65536 is not", {70000, 0}, {65536, 0}, {0, -65536}, 5},
      {"all far keeps the selection", {70000, 0}, {46341, 46341}, {-46341, 46341}, 5},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < kEditablePointCount; ++i) outline[i] = c.others;
    outline[4] = c.point_4;
    outline[12] = c.point_12;
    drag_state.selected_point = 5;
    PickNearestPoint(271, 184);
    EXPECT_EQ(c.expected, drag_state.selected_point) << c.name;
  }
}

TEST_F(DragTest, PointsPastTheEditableOnesAreNeverPicked) {
  for (int i = 0; i < kEditablePointCount; ++i) outline[i] = {1000 + i, 1000};
  outline[19] = outline[20] = outline[21] = {0, 0};
  PickNearestPoint(ModelToScreenX(0), ModelToScreenY(0));
  EXPECT_EQ(0, drag_state.selected_point);
}

TEST_F(DragTest, PickComparesInModelUnitsAfterTheMapping) {
  view_state.zoom = 2.0f;
  // Client x 273 is 2 pixels, one model unit, right of the origin; 272 truncates to 0.
  outline[0] = {1, 0};
  outline[1] = {0, 0};
  PickNearestPoint(273, 184);
  EXPECT_EQ(0, drag_state.selected_point);
  PickNearestPoint(272, 184);
  EXPECT_EQ(1, drag_state.selected_point);
}

TEST_F(DragTest, PressCapturesTheMouseAndSelectsWithoutDrawing) {
  drag_state.drag_moved = 1;
  fake::state.clock = 5000;
  HandleButtonDown(ScreenX(11), ScreenY(11), kRightButton);
  EXPECT_EQ(11, drag_state.selected_point);
  EXPECT_EQ(5000u, drag_state.press_time);
  EXPECT_EQ(1, drag_state.drag_active);
  EXPECT_EQ(0, drag_state.drag_moved);
  EXPECT_EQ(1, fake::state.captured);
  EXPECT_EQ(0, fake::state.borrowed);
  EXPECT_TRUE(screen.calls.empty());
}

// The point moves only on a move more than 100 ms after the press, counted across a wrap of
// the clock; after that every move moves it.
TEST_F(DragTest, TheFirstMoveWaitsForTheDelay) {
  const struct {
    uint32_t press, move;
    bool moves;
  } cases[] = {
      {1000, 1000, false},       {1000, 1050, false},       {1000, 1100, false},
      {1000, 1101, true},        {1000, 90000, true},       {0xFFFFFFF0u, 0x54, false},
      {0xFFFFFFF0u, 0x55, true}, {0xFFFFFFFFu, 0x64, true}, {0xFFFFFFFFu, 0x63, false},
  };
  for (const auto& c : cases) {
    Restart();
    fake::state.clock = c.press;
    HandleButtonDown(ScreenX(7), ScreenY(7), kLeftButton);
    fake::state.clock = c.move;
    MoveTo(300, 300);
    EXPECT_EQ(c.moves ? 29 : -24, outline[7].x) << c.press << " then " << c.move;
    EXPECT_EQ(c.moves ? 116 : 118, outline[7].y) << c.press << " then " << c.move;
    EXPECT_EQ(c.moves ? 1 : 0, drag_state.drag_moved);
    EXPECT_EQ(c.moves ? 1 : 0, document.dirty);
    EXPECT_EQ(c.moves ? 1 : 0, fake::state.borrowed);
  }
}

TEST_F(DragTest, LaterMovesAreNotTimed) {
  fake::state.clock = 1000;
  HandleButtonDown(ScreenX(7), ScreenY(7), kLeftButton);
  fake::state.clock = 1200;
  MoveTo(300, 300);
  fake::state.clock = 1000;  // whatever the clock says now
  MoveTo(310, 320);
  EXPECT_EQ(39, outline[7].x);
  EXPECT_EQ(136, outline[7].y);
}

TEST_F(DragTest, MovesWithoutAPressDoNothing) {
  fake::state.clock = 5000;
  MoveTo(300, 300);
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(0, fake::state.borrowed);
  PressOn(7);
  Release();
  MoveTo(300, 300);
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(118, outline[7].y);
}

// Each move erases the marker where it was, moves the point, draws the marker there and the
// live text over the status strip's point text; with Rule Preview off the outline itself is
// not redrawn.
TEST_F(DragTest, MovesShowOnlyTheMarkerAndTheLiveText) {
  display_options.show_rule_preview = 0;
  PressOn(7);
  MoveTo(300, 300);
  MoveTo(-20, -10);  // left of and above the client area, as while the mouse is captured
  EXPECT_EQ(-291, outline[7].x);
  EXPECT_EQ(-194, outline[7].y);
  const std::vector<SurfacePoint> centres = MarkerCentres();
  ASSERT_EQ(3u, centres.size());
  EXPECT_EQ(300, centres[0].x);
  EXPECT_EQ(300, centres[0].y);
  EXPECT_EQ(300, centres[1].x);  // erased where it was
  EXPECT_EQ(300, centres[1].y);
  EXPECT_EQ(-20, centres[2].x);
  EXPECT_EQ(-10, centres[2].y);
  const std::vector<SurfaceCall> texts = screen.Calls(SurfaceCallKind::kTextOut);
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(Rgb(0, 0, 0), texts[1].colour);
  EXPECT_EQ(BackgroundMode::kOpaque, texts[1].background);
  EXPECT_EQ("Vertex 8:  -12.12, -8.08     ", PointTexts(screen)[1]);
  EXPECT_EQ(3u * 5u, screen.Calls(SurfaceCallKind::kMoveTo).size() +
                         screen.Calls(SurfaceCallKind::kLineTo).size());  // the markers alone
  EXPECT_TRUE(screen.Calls(SurfaceCallKind::kFillRect).empty());
  EXPECT_TRUE(screen.Calls(SurfaceCallKind::kPolygon).empty());
  EXPECT_EQ(0, fake::state.repaints);
  EXPECT_EQ(2, fake::state.borrowed);
  EXPECT_EQ(2, fake::state.returned);
}

// The release erases the marker where the drag left it, then the rules settle the point and
// its mirror, then one repaint shows the result.
TEST_F(DragTest, ReleaseErasesTheMarkerAppliesTheRulesAndRepaints) {
  PressOn(7);
  const int32_t x = ModelToScreenX(-10), y = ModelToScreenY(10);
  MoveTo(x, y);
  fake::state.log.clear();
  Release();
  const std::vector<SurfacePoint> centres = MarkerCentres();
  ASSERT_EQ(2u, centres.size());
  EXPECT_EQ(x, centres[1].x);
  EXPECT_EQ(y, centres[1].y);
  EXPECT_EQ(-10, outline[7].x);
  EXPECT_EQ(20, outline[7].y);  // outside the fuselage corner at y 19
  EXPECT_EQ(-10, outline[9].x);
  EXPECT_EQ(-20, outline[9].y);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(0, drag_state.drag_active);
  EXPECT_EQ(1, drag_state.drag_moved);
  EXPECT_EQ(0, fake::state.captured);
  EXPECT_EQ((std::vector<std::string>{"release", "borrow", "give back", "repaint"}),
            fake::state.log);
}

TEST_F(DragTest, ReleaseWithoutAQualifyingMoveOnlyRepaints) {
  outline[7] = {-24, 10};  // breaks the wing-tip rule; only a drag that moved it fixes that
  fake::state.clock = 1000;
  HandleButtonDown(ScreenX(7), ScreenY(7), kLeftButton);
  fake::state.clock = 1100;
  MoveTo(300, 300);
  Release();
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(10, outline[7].y);
  EXPECT_EQ(-24, outline[9].x);
  EXPECT_EQ(-118, outline[9].y);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(1, fake::state.repaints);
  EXPECT_EQ(0, fake::state.borrowed);
  EXPECT_EQ(0, fake::state.captured);
  Release();  // a second release finds no drag
  EXPECT_EQ(1, fake::state.repaints);
}

TEST_F(DragTest, RightButtonSelectsAndItsReleaseRepaints) {
  PressOn(11, kRightButton);
  EXPECT_EQ(11, drag_state.selected_point);
  Release(kRightButton);
  EXPECT_EQ(1, fake::state.repaints);
  EXPECT_EQ(0, fake::state.captured);
  EXPECT_EQ(-170, outline[11].x);
  EXPECT_EQ(0, document.dirty);
}

// Without a window surface to lend, the point still follows the mouse; only the feedback is
// missing until the release repaints.
TEST_F(DragTest, DragWithoutASurfaceStillEdits) {
  fake::state.surface = nullptr;
  PressOn(7);
  MoveTo(ModelToScreenX(-30), ModelToScreenY(130));
  Release();
  EXPECT_EQ(-30, outline[7].x);
  EXPECT_EQ(130, outline[7].y);
  EXPECT_EQ(1, fake::state.repaints);
}

// The live text says what the strip will say after the release for the point where it stands,
// at every zoom and scale, in metres and in feet.
TEST_F(DragTest, LiveTextShowsWhatTheStatusStripWillShow) {
  const struct {
    float zoom;
    int32_t units_per_meter;
    int32_t x, y;  // the cursor
    const char* metres;
  } cases[] = {
      {1.0f, 24, 240, 315, "Vertex 8:  -1.29,  5.46     "},
      {0.5f, 24, 255, 249, "Vertex 8:  -1.33,  5.42     "},   // model (-32, 130)
      {2.0f, 24, 212, 445, "Vertex 8:  -1.21,  5.42     "},   // model (-29, 130)
      {1.0f, 12, 240, 315, "Vertex 8:  -2.58, 10.92     "},   // model (-31, 131)
      {2.0f, 100, 212, 445, "Vertex 8:  -0.29,  1.30     "},  // model (-29, 130)
  };
  for (const auto& c : cases) {
    for (int metric : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", " << c.units_per_meter
                                      << " to the metre, metric " << metric);
      Restart();
      view_state.zoom = c.zoom;
      view_state.units_per_meter = c.units_per_meter;
      display_options.metric_units = metric;
      PressOn(7);
      MoveTo(c.x, c.y);
      // The strip as it would be painted now, before the rules can move the point.
      painted.calls.clear();
      PaintView(&painted.surface, ClientRect{0, 0, kWidth, kHeight});
      const std::string strip = PointTexts(painted).at(0);
      const std::vector<std::string> live = PointTexts(screen);
      ASSERT_EQ(1u, live.size());
      EXPECT_EQ(strip, live[0]);
      if (metric) {
        EXPECT_EQ(c.metres, live[0]);
      }
      Release();
    }
  }
}

// The platform sends press, release, double-click, release: the first pair selects and
// repaints, the double-click arms the dialog, the second release opens it.
TEST_F(DragTest, DoubleClickOpensItsDialogAtTheSecondRelease) {
  const struct {
    int button;
    const char* dialog;
  } cases[] = {{kLeftButton, "DIALOG_3"}, {kRightButton, "DIALOG_7"}};
  for (const auto& c : cases) {
    Restart();
    PressOn(11, c.button);
    Release(c.button);
    EXPECT_EQ(11, drag_state.selected_point);
    EXPECT_EQ(1, fake::state.repaints);
    HandleDoubleClick(ScreenX(0), ScreenY(0), c.button);
    EXPECT_TRUE(fake::state.dialogs.empty());
    EXPECT_EQ(0, fake::state.captured);
    EXPECT_EQ(11, drag_state.selected_point);
    Release(c.button);
    ASSERT_EQ(1u, fake::state.dialogs.size());
    EXPECT_EQ(c.dialog, fake::state.dialogs[0].name);
    EXPECT_EQ(0, drag_state.pending_properties);
    EXPECT_EQ(0, drag_state.pending_engine);
    // The next press is an ordinary drag again.
    PressOn(7);
    MoveTo(ModelToScreenX(-30), ModelToScreenY(130));
    Release();
    EXPECT_EQ(1u, fake::state.dialogs.size());
    EXPECT_EQ(-30, outline[7].x);
    EXPECT_EQ(1, document.dirty);
  }
}

TEST_F(DragTest, ADoubleClickOfOneButtonDisarmsTheOther) {
  HandleDoubleClick(0, 0, kRightButton);
  HandleDoubleClick(0, 0, kLeftButton);
  EXPECT_EQ(1, drag_state.pending_properties);
  EXPECT_EQ(0, drag_state.pending_engine);
  HandleDoubleClick(0, 0, kRightButton);
  EXPECT_EQ(0, drag_state.pending_properties);
  EXPECT_EQ(1, drag_state.pending_engine);
  Release();
  ASSERT_EQ(1u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_7", fake::state.dialogs[0].name);
}

}  // namespace
