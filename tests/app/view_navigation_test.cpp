/*
 * Checks zooming and panning with the wheel and the middle button, and what a pan does to painting
 * and mouse editing. Most events go through MainWindowProc, while some tests call ZoomAt, PanView
 * or the button handlers directly. The outcome is read from the global view_state and from a
 * recording surface that holds the latest paint. Pan and zoom meet in the conversions between
 * model and screen, so the tests use those functions instead of fixed pixels wherever a point has
 * to be hit.
 */
#include "app/view_navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/display_commands.h"
#include "app/document_life.h"
#include "app/main_window.h"
#include "app/mouse_editing.h"
#include "model/outline.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"
#include "resources/templates.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;
WindowHandle const kWindow = nullptr;

void Wheel(int32_t x, int32_t y, int32_t delta, int modifiers = 0) {
  WindowEvent e{kMouseWheel};
  e.x = static_cast<int16_t>(x);
  e.y = static_cast<int16_t>(y);
  e.wheel_delta = delta;
  e.modifiers = modifiers;
  MainWindowProc(e);
}

class ViewNavigationTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(kWidth, kHeight);
    CreateDrawingPalette();
    // A requested repaint paints into the recorder at once. The earlier calls are dropped first,
    // so painted describes one paint, not a sum of them.
    fake::state.on_repaint = [this] {
      painted.calls.clear();
      PaintView(&painted.surface, ClientRect{0, 0, kWidth, kHeight});
    };
  }

  RecordingSurface painted;
};

// Zooming from any level to any other, at any cursor position and pan, draws the model point
// under the cursor at the pixel it was drawn at.
TEST_F(ViewNavigationTest, ZoomKeepsThePointUnderTheCursorAtEveryLevel) {
  // The centre of the view, two corners, a point inside, and one left of the client area.
  const int32_t cursors[][2] = {{271, 184}, {0, 0}, {463, 495}, {100, 400}, {-50, 30}};
  const int32_t pans[][2] = {{0, 0}, {37, -91}, {-1000, 2000}};
  for (int from = 1; from <= kZoomLevelCount; ++from) {
    for (int to = 1; to <= kZoomLevelCount; ++to) {
      for (const auto& pan : pans) {
        for (const auto& cursor : cursors) {
          // The level is set anew in each round because ZoomAt has changed both the zoom and the
          // pan. The pan is written afterwards to give a known start.
          SetZoomLevel(kWindow, from);
          view_state.pan_x = pan[0];
          view_state.pan_y = pan[1];
          const int32_t mx = ScreenToModelX(cursor[0]);
          const int32_t my = ScreenToModelY(cursor[1]);
          // Model points are whole numbers, so converting the cursor to the model and back may
          // land on a neighbouring pixel. The comparison is therefore with this pixel and not with
          // the cursor.
          const int32_t sx = ModelToScreenX(mx);
          const int32_t sy = ModelToScreenY(my);
          ZoomAt(to, cursor[0], cursor[1]);
          ASSERT_EQ(ZoomFactor(to), view_state.zoom);
          EXPECT_EQ(sx, ModelToScreenX(mx)) << from << " to " << to << " at " << cursor[0];
          EXPECT_EQ(sy, ModelToScreenY(my)) << from << " to " << to << " at " << cursor[1];
        }
      }
    }
  }
}

TEST_F(ViewNavigationTest, CtrlWheelStepsTheZoomAwayFromTheUserZoomingIn) {
  Wheel(200, 150, kWheelNotch, kModifierControl);
  EXPECT_EQ(1.5f, view_state.zoom);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom150]);
  EXPECT_EQ(0, fake::state.menu_checks[kCommandZoom100]);
  EXPECT_EQ(1, fake::state.repaints);
  EXPECT_EQ("150%", painted.Calls(SurfaceCallKind::kTextOut).back().text);

  // Three notches, but one level is left above 150 %. The next notch changes nothing, and the
  // surplus is not saved up either: a single notch back is enough to leave 200 % below.
  Wheel(200, 150, 3 * kWheelNotch, kModifierControl);  // stops at 200 %
  EXPECT_EQ(2.0f, view_state.zoom);
  Wheel(200, 150, kWheelNotch, kModifierControl);
  EXPECT_EQ(2, fake::state.repaints);  // nothing further: no repaint

  // A fine wheel's small turns add up to a notch.
  for (int i = 0; i < 3; ++i) Wheel(200, 150, -kWheelNotch / 4, kModifierControl);
  EXPECT_EQ(2.0f, view_state.zoom);
  // The fourth quarter completes the notch. Control wins over Shift, so this still zooms and does
  // not pan sideways.
  Wheel(200, 150, -kWheelNotch / 4, kModifierControl | kModifierShift);
  EXPECT_EQ(1.5f, view_state.zoom);
  Wheel(200, 150, -10 * kWheelNotch, kModifierControl);
  EXPECT_EQ(0.5f, view_state.zoom);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom50]);
}

TEST_F(ViewNavigationTest, TheWheelPansVerticallyAndWithShiftHorizontally) {
  Wheel(10, 10, kWheelNotch);
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(kWheelPanPixels, view_state.pan_y);
  // Notches scale the distance: two of them the other way give -2 * kWheelPanPixels, and the
  // vertical pan from before stays.
  Wheel(10, 10, -2 * kWheelNotch, kModifierShift);
  EXPECT_EQ(-2 * kWheelPanPixels, view_state.pan_x);
  EXPECT_EQ(kWheelPanPixels, view_state.pan_y);
  EXPECT_EQ(1.0f, view_state.zoom);
}

TEST_F(ViewNavigationTest, ThePanSaturatesAtTheIntegerRange) {
  view_state.pan_x = INT32_MAX - 10;
  view_state.pan_y = INT32_MIN + 10;
  // Plain additions would overflow here, which is undefined for signed integers. The step back
  // below moves by exactly one, so the part beyond the limit is not remembered.
  PanView(100, -100);
  EXPECT_EQ(INT32_MAX, view_state.pan_x);
  EXPECT_EQ(INT32_MIN, view_state.pan_y);
  PanView(-1, 1);
  EXPECT_EQ(INT32_MAX - 1, view_state.pan_x);
  EXPECT_EQ(INT32_MIN + 1, view_state.pan_y);
}

TEST_F(ViewNavigationTest, AMiddleDragPansByTheCursorsWayButNotDuringAPointDrag) {
  WindowEvent down{kMiddleButtonDown};
  down.x = 100;
  down.y = 100;
  MainWindowProc(down);
  EXPECT_EQ(1, fake::state.captured);
  WindowEvent move{kMouseMove};
  move.middle_button_down = 1;
  move.x = 130;
  move.y = 80;
  MainWindowProc(move);
  move.x = 125;
  MainWindowProc(move);
  // Measured from the press at (100, 100): 125 - 100 = 25 and 80 - 100 = -20. The stop at 130 on
  // the way leaves no trace.
  EXPECT_EQ(25, view_state.pan_x);
  EXPECT_EQ(-20, view_state.pan_y);
  MainWindowProc(WindowEvent{kMiddleButtonUp});
  EXPECT_EQ(0, fake::state.captured);
  // The event still claims that the middle button is down, yet nothing moves: the release has
  // ended the drag.
  MainWindowProc(move);
  EXPECT_EQ(25, view_state.pan_x);

  // From here on a point drag is active, and the middle button, the wheel and the zoom are all
  // ignored until it ends.
  HandleButtonDown(kWindow, 10, 10, kLeftButton);
  MainWindowProc(down);
  MainWindowProc(move);
  Wheel(10, 10, kWheelNotch);
  Wheel(10, 10, kWheelNotch, kModifierControl);
  EXPECT_EQ(25, view_state.pan_x);
  EXPECT_EQ(-20, view_state.pan_y);
  EXPECT_EQ(1.0f, view_state.zoom);
}

TEST_F(ViewNavigationTest, MouseEditsAndTheStatusStripStayRightUnderAPan) {
  view_state.pan_x = -3000;
  view_state.pan_y = 1234;
  // The screen position is computed with the pan in force, so the press lands on the point at
  // (-24, 118) although the view is far away from it.
  HandleButtonDown(kWindow, ModelToScreenX(-24), ModelToScreenY(118), kLeftButton);
  EXPECT_EQ(7, drag_state.selected_point);
  // A drag moves the point only after the delay has passed since the press.
  fake::state.clock += kDragDelayMs + 1;
  HandleDragMove(kWindow, ModelToScreenX(-30), ModelToScreenY(130));
  // The point stays at (-30, 130), so the position of the release does not count.
  HandleButtonUp(kWindow, 0, 0, kLeftButton);
  EXPECT_EQ(-30, outline[7].x);
  EXPECT_EQ(130, outline[7].y);
  // The strip stays where the layout puts it and shows model values, whatever the pan.
  const SurfaceCall text = painted.Calls(SurfaceCallKind::kTextOut).at(2);
  // The number shown is the index plus one, and the values are the coordinates divided by 24: -30
  // / 24 = -1.25 and 130 / 24 = 5.42 after rounding.
  EXPECT_EQ("Vertex 8:  -1.25,  5.42     ", text.text);
  EXPECT_EQ(12, text.points[0].x);
  EXPECT_EQ(470, text.points[0].y);
}

TEST_F(ViewNavigationTest, APannedPaintClipsTheModelToThePlanPanelAnUnpannedOneDoesNot) {
  RequestRepaint();
  EXPECT_TRUE(painted.Calls(SurfaceCallKind::kSetClip).empty());
  const std::vector<std::string> unpanned = painted.Log();

  // Repaints by itself, so the log taken next already shows the panned view.
  PanView(7, 0);
  const std::vector<std::string> log = painted.Log();
  std::vector<std::string> clips;
  for (const std::string& line : log) {
    // Searching backwards from position 0 tests for a prefix without scanning the rest of the
    // line.
    if (line.rfind("clip", 0) == 0) clips.push_back(line);
  }
  // The clip is set and taken off twice in one paint. Each "clip none" matters, as whatever is
  // drawn next would otherwise be cut to the panel.
  const std::vector<std::string> expected = {"clip 4,4 458,466", "clip none", "clip 4,4 458,466",
                                             "clip none"};
  EXPECT_EQ(expected, clips);
  // Everything the model draws is inside the clip; the panels, texts and frames are not.
  for (const SurfaceCall& call : painted.calls) {
    const bool model =
        call.kind == SurfaceCallKind::kPolygon || call.kind == SurfaceCallKind::kEllipse;
    if (model) {
      EXPECT_TRUE(call.clipped) << SurfaceCallText(call);
    }
    if (call.kind == SurfaceCallKind::kTextOut || call.kind == SurfaceCallKind::kFillRect) {
      EXPECT_FALSE(call.clipped) << SurfaceCallText(call);
    }
  }
  // Guards the test itself: had the pan changed nothing, the checks above would say little.
  EXPECT_NE(unpanned, log);
}

TEST_F(ViewNavigationTest, AFarPanDrawsOnlyTheGridLinesThePanelShows) {
  view_state.pan_x = INT32_MAX / 2;
  view_state.pan_y = INT32_MIN / 2;
  RequestRepaint();
  int lines = 0;
  for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kLineTo)) lines += call.clipped;
  EXPECT_LT(lines, 200);
  // The darker lines stay every fifth counted from the origin: with the origin far off to the
  // right, the first line drawn is as dark as its count says.
  view_state.pan_x = 1000 * 24;
  view_state.pan_y = 0;
  RequestRepaint();
  // Stays at this value if no clipped vertical line is found, and the last check then fails.
  int32_t first_x = INT32_MIN;
  for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kLineTo)) {
    if (call.clipped && call.points[0].x == call.points[1].x) {
      first_x = call.points[0].x;
      // (24271 - 439) / 24 = 993, which leaves 3 when divided by 5, so the lighter colour is
      // expected.
      const int32_t from_origin = (ModelToScreenX(0) - first_x) / 24;
      EXPECT_EQ(from_origin % 5 == 0 ? Rgb(128, 128, 128) : Rgb(223, 223, 223), call.colour);
      break;
    }
  }
  // The origin at 271 + 24000; the lines 24 pixels apart from it, the rightmost inside the
  // panel (up to 457) is at 439, the 993rd from the origin.
  EXPECT_EQ(439, first_x);
}

TEST_F(ViewNavigationTest, NewResetsThePanTheZoomCommandsKeepIt) {
  view_state.pan_x = 50;
  view_state.pan_y = -60;
  // Unlike ZoomAt, which shifts the pan to hold the point under the cursor, this keeps the pan as
  // it is.
  SetZoomLevel(kWindow, 5);
  EXPECT_EQ(50, view_state.pan_x);
  EXPECT_EQ(-60, view_state.pan_y);
  NewDocument();
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
}

}  // namespace
