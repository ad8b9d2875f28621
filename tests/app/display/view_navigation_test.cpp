#include "app/display/view_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/display/display_commands.h"
#include "app/document/document_life.h"
#include "app/editing/keyboard_editing.h"
#include "app/editing/mouse_editing.h"
#include "app/startup/main_window.h"
#include "document/document.h"
#include "model/outline.h"
#include "render/plan_panel.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"
#include "resources/templates.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/blueprint.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;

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
  const int32_t cursors[][2] = {{271, 184}, {0, 0}, {463, 495}, {100, 400}, {-50, 30}};
  const int32_t pans[][2] = {{0, 0}, {37, -91}, {-1000, 2000}};
  for (int from = 1; from <= kZoomLevelCount; ++from) {
    for (int to = 1; to <= kZoomLevelCount; ++to) {
      for (const auto& pan : pans) {
        for (const auto& cursor : cursors) {
          SetZoomLevel(from);
          view_state.pan_x = pan[0];
          view_state.pan_y = pan[1];
          const int32_t mx = ScreenToModelX(cursor[0]);
          const int32_t my = ScreenToModelY(cursor[1]);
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

  // Beyond 200 % the levels have no menu item: none is checked.
  Wheel(200, 150, kWheelNotch, kModifierControl);
  Wheel(200, 150, kWheelNotch, kModifierControl);
  EXPECT_EQ(3.0f, view_state.zoom);
  EXPECT_EQ("300%", painted.Calls(SurfaceCallKind::kTextOut).back().text);
  for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
    EXPECT_EQ(0, fake::state.menu_checks[command]) << command;
  }
  Wheel(200, 150, 5 * kWheelNotch, kModifierControl);  // stops at 800 %
  EXPECT_EQ(8.0f, view_state.zoom);
  EXPECT_EQ(4, fake::state.repaints);
  Wheel(200, 150, kWheelNotch, kModifierControl);
  EXPECT_EQ(4, fake::state.repaints);  // nothing further: no repaint

  // A fine wheel's small turns add up to a notch.
  for (int i = 0; i < 3; ++i) Wheel(200, 150, -kWheelNotch / 4, kModifierControl);
  EXPECT_EQ(8.0f, view_state.zoom);
  Wheel(200, 150, -kWheelNotch / 4, kModifierControl | kModifierShift);
  EXPECT_EQ(6.0f, view_state.zoom);
  Wheel(200, 150, -10 * kWheelNotch, kModifierControl);
  EXPECT_EQ(0.5f, view_state.zoom);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom50]);
}

TEST_F(ViewNavigationTest, TheWheelPansVerticallyAndWithShiftHorizontally) {
  Wheel(10, 10, kWheelNotch);
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(kWheelPanPixels, view_state.pan_y);
  Wheel(10, 10, -2 * kWheelNotch, kModifierShift);
  EXPECT_EQ(-2 * kWheelPanPixels, view_state.pan_x);
  EXPECT_EQ(kWheelPanPixels, view_state.pan_y);
  EXPECT_EQ(1.0f, view_state.zoom);
}

TEST_F(ViewNavigationTest, ThePanSaturatesAtTheIntegerRange) {
  view_state.pan_x = INT32_MAX - 10;
  view_state.pan_y = INT32_MIN + 10;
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
  EXPECT_EQ(25, view_state.pan_x);
  EXPECT_EQ(-20, view_state.pan_y);
  MainWindowProc(WindowEvent{kMiddleButtonUp});
  EXPECT_EQ(0, fake::state.captured);
  MainWindowProc(move);
  EXPECT_EQ(25, view_state.pan_x);

  HandleButtonDown(10, 10, kLeftButton);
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
  HandleButtonDown(ModelToScreenX(-24), ModelToScreenY(118), kLeftButton);
  EXPECT_EQ(7, drag_state.selected_point);
  fake::state.clock += kDragDelayMs + 1;
  HandleDragMove(ModelToScreenX(-30), ModelToScreenY(130));
  HandleButtonUp(0, 0, kLeftButton);
  EXPECT_EQ(-30, outline[7].x);
  EXPECT_EQ(130, outline[7].y);
  // The strip stays where the layout puts it and shows model values, whatever the pan.
  const SurfaceCall text = painted.Calls(SurfaceCallKind::kTextOut).at(2);
  EXPECT_EQ("Vertex 8:  -1.25,  5.42     ", text.text);
  EXPECT_EQ(12, text.points[0].x);
  EXPECT_EQ(470, text.points[0].y);
}

TEST_F(ViewNavigationTest, APannedPaintClipsTheModelToThePlanPanelAnUnpannedOneDoesNot) {
  RequestRepaint();
  EXPECT_TRUE(painted.Calls(SurfaceCallKind::kSetClip).empty());
  const std::vector<std::string> unpanned = painted.Log();

  PanView(7, 0);
  const std::vector<std::string> log = painted.Log();
  std::vector<std::string> clips;
  for (const std::string& line : log) {
    if (line.rfind("clip", 0) == 0) clips.push_back(line);
  }
  const std::vector<std::string> expected = {"clip 4,4 458,466", "clip none", "clip 4,4 458,466",
                                             "clip none"};
  EXPECT_EQ(expected, clips);
  // Everything the model draws is inside the clip, and the plan panel's white under it; the
  // other panels, texts and frames are not.
  for (const SurfaceCall& call : painted.calls) {
    const bool model =
        call.kind == SurfaceCallKind::kPolygon || call.kind == SurfaceCallKind::kEllipse;
    const bool plan_panel = call.kind == SurfaceCallKind::kFillRect &&
                            SurfaceCallText(call) == "fill 4,4 458,466 255,255,255";
    if (model || plan_panel) {
      EXPECT_TRUE(call.clipped) << SurfaceCallText(call);
    }
    if (call.kind == SurfaceCallKind::kTextOut ||
        (call.kind == SurfaceCallKind::kFillRect && !plan_panel)) {
      EXPECT_FALSE(call.clipped) << SurfaceCallText(call);
    }
  }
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
  int32_t first_x = INT32_MIN;
  for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kLineTo)) {
    if (call.clipped && call.points[0].x == call.points[1].x) {
      first_x = call.points[0].x;
      const int32_t from_origin = (ModelToScreenX(0) - first_x) / 24;
      EXPECT_EQ(from_origin % 5 == 0 ? Rgb(128, 128, 128) : Rgb(223, 223, 223), call.colour);
      break;
    }
  }
  // The origin at 271 + 24000; the lines 24 pixels apart from it, the rightmost inside the
  // panel (up to 457) is at 439, the 993rd from the origin.
  EXPECT_EQ(439, first_x);
}

// Where Zoom to Fit put the drawing: the box of the drawn outline points and of the blueprint,
// in client pixels.
struct DrawnBox {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  void Add(int32_t x, int32_t y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

DrawnBox BoxOnScreen() {
  DeriveTailConeCorners();
  DrawnBox box;
  for (int i = 0; i < kOutlinePointCount; ++i) {
    if (i != kEditablePointCount) box.Add(ModelToScreenX(outline[i].x), ModelToScreenY(outline[i].y));
  }
  if (blueprint.present && blueprint.shown && blueprint.picture) {
    const BlueprintRect r = BlueprintScreenRect(blueprint);
    box.Add(r.left, r.top);
    box.Add(r.right, r.bottom);
  }
  return box;
}

bool FitsThePlanPanel(const DrawnBox& box) {
  return box.left >= view_state.panel_left + kFitMargin &&
         box.right <= view_state.panel_right - kFitMargin &&
         box.top >= view_state.plan_top + kFitMargin &&
         box.bottom <= view_state.plan_bottom - kFitMargin;
}

// Zoom to Fit on several window sizes and outlines: the drawing fits with the margin to spare,
// the next level up would not fit it anywhere, and the pan is none when none fits.
TEST_F(ViewNavigationTest, ZoomToFitTakesTheLargestLevelAtWhichTheDrawingFits) {
  struct Case {
    int32_t width, height;
    float zoom;  // what the default outline gets
  };
  const Case cases[] = {{464, 496, 1.0f}, {1920, 1040, 2.0f}, {2560, 1400, 3.0f},
                        {3840, 2100, 4.0f}, {8000, 8000, 8.0f}};
  for (const Case& c : cases) {
    UpdateLayout(c.width, c.height);
    SetZoomLevel(1);
    view_state.pan_x = 500;
    ZoomToFit();
    EXPECT_EQ(c.zoom, view_state.zoom) << c.width;
    const DrawnBox box = BoxOnScreen();
    EXPECT_TRUE(FitsThePlanPanel(box)) << c.width;
    const int level = CurrentZoomLevel();
    if (level < kZoomLevelCount) {
      const double grow = ZoomFactor(level + 1) / ZoomFactor(level);
      EXPECT_GT((box.right - box.left) * grow, view_state.panel_right - view_state.panel_left - 2 * kFitMargin ||
                    (box.bottom - box.top) * grow > view_state.plan_bottom - view_state.plan_top - 2 * kFitMargin)
          << c.width;
    }
  }
  // Maximised on a common screen the default outline fits at 200 % without a pan.
  UpdateLayout(1920, 1040);
  ZoomToFit();
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom200]);
  // Beyond 200 % no level of the menu is marked.
  UpdateLayout(2560, 1400);
  ZoomToFit();
  for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
    EXPECT_EQ(0, fake::state.menu_checks[command]) << command;
  }
  // An outline off to one side is brought in by the smallest pan that fits it.
  UpdateLayout(kWidth, kHeight);
  for (OutlinePoint& p : outline) p.x += 150;
  ZoomToFit();
  const DrawnBox moved = BoxOnScreen();
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_TRUE(FitsThePlanPanel(moved));
  EXPECT_EQ(view_state.panel_right - kFitMargin, moved.right);
  EXPECT_EQ(view_state.plan_bottom - kFitMargin, moved.bottom);  // the fin's root, 14 pixels up
  EXPECT_EQ(-14, view_state.pan_y);
}

TEST_F(ViewNavigationTest, ZoomToFitTakesTheShownBlueprintInAndCentresWhatNeverFits) {
  auto picture = std::make_shared<BlueprintPixels>();
  picture->width = picture->height = 100;
  blueprint.present = 1;
  blueprint.picture = picture;
  blueprint.width = blueprint.height = 100;
  blueprint.scale = 8;  // 800 model units square about the origin
  ZoomToFit();
  EXPECT_EQ(0.5f, view_state.zoom);
  EXPECT_TRUE(FitsThePlanPanel(BoxOnScreen()));
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom50]);
  blueprint.shown = 0;  // hidden, it does not count
  ZoomToFit();
  EXPECT_EQ(1.0f, view_state.zoom);

  // Far too large for the panel at 50 %: 50 %, the drawing centred on the panel.
  blueprint.shown = 1;
  blueprint.scale = 100;
  ZoomToFit();
  EXPECT_EQ(0.5f, view_state.zoom);
  const DrawnBox box = BoxOnScreen();
  EXPECT_NEAR((box.left + box.right) / 2, (view_state.panel_left + view_state.panel_right) / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, (view_state.plan_top + view_state.plan_bottom) / 2, 1);

  // Points at the ends of the integer range from a file give a pan that saturates, no fault.
  blueprint = Blueprint{};
  outline[0].x = INT32_MAX;
  outline[6].x = INT32_MIN;
  ZoomToFit();
  EXPECT_EQ(0.5f, view_state.zoom);
}

TEST_F(ViewNavigationTest, HomeFitsAndCtrlZeroResetsTheView) {
  UpdateLayout(1920, 1040);
  EXPECT_EQ(Taken::kYes, HandleKeyDown(kKeyHome, 0));
  EXPECT_EQ(2.0f, view_state.zoom);
  PanView(30, -40);
  EXPECT_EQ(Taken::kYes, HandleKeyDown('0', kModifierControl));
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom100]);
  EXPECT_EQ(Taken::kNo, HandleKeyDown('0', 0));
  // Neither changes the document.
  EXPECT_EQ(0, document.dirty);
}

TEST_F(ViewNavigationTest, NewResetsThePanTheZoomCommandsKeepIt) {
  view_state.pan_x = 50;
  view_state.pan_y = -60;
  SetZoomLevel(5);
  EXPECT_EQ(50, view_state.pan_x);
  EXPECT_EQ(-60, view_state.pan_y);
  NewDocument();
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
}

// Ctrl+= (Ctrl++, the keypad's +) and Ctrl+- step through the nine levels and stop at the ends;
// the model point at the plan panel's centre stays where it is drawn.
TEST_F(ViewNavigationTest, CtrlEqualsAndCtrlMinusStepTheZoomAboutThePanelCentre) {
  PanView(37, -91);
  const ClientRect panel = PlanPanelRect();
  const int32_t cx = (panel.left + panel.right) / 2, cy = (panel.top + panel.bottom) / 2;
  const int32_t mx = ScreenToModelX(cx), my = ScreenToModelY(cy);
  const struct {
    int key, modifiers, level;
  } steps[] = {
      {kKeyEquals, kModifierControl, 4},
      {kKeyEquals, kModifierControl | kModifierShift, 5},
      {kKeyNumpadPlus, kModifierControl, 6},
      {kKeyEquals, kModifierControl, 7}, {kKeyEquals, kModifierControl, 8},
      {kKeyEquals, kModifierControl, 9}, {kKeyEquals, kModifierControl, 9},
      {kKeyMinus, kModifierControl, 8},  {kKeyNumpadMinus, kModifierControl, 7},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Taken::kYes, HandleKeyDown(step.key, step.modifiers));
    EXPECT_EQ(step.level, CurrentZoomLevel());
    EXPECT_LE(std::abs(ModelToScreenX(mx) - cx), 1) << step.level;
    EXPECT_LE(std::abs(ModelToScreenY(my) - cy), 1) << step.level;
  }
  for (int i = 0; i < 10; ++i) HandleKeyDown(kKeyMinus, kModifierControl);
  EXPECT_EQ(1, CurrentZoomLevel());
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom50]);
  EXPECT_EQ(Taken::kNo, HandleKeyDown(kKeyMinus, 0));  // the keys alone do nothing
  EXPECT_EQ(0, document.dirty);
}

// Ctrl+arrow keys look a grid step further that way, in either units and at any zoom.
TEST_F(ViewNavigationTest, CtrlArrowsPanByOneGridStep) {
  for (int metric : {1, 0}) {
    display_options.metric_units = metric;
    SetZoomLevel(metric ? 3 : 5);
    const int32_t step = GridSpacing();
    EXPECT_EQ(metric ? 24 : 31, step);  // a metre at 100 %, a fifth of a foot at 200 %
    ResetPan();
    const struct {
      int key;
      int32_t pan_x, pan_y;
    } keys[] = {{kKeyArrowRight, -step, 0}, {kKeyArrowDown, -step, -step},
                {kKeyArrowLeft, 0, -step},  {kKeyArrowUp, 0, 0}};
    for (const auto& k : keys) {
      EXPECT_EQ(Taken::kYes, HandleKeyDown(k.key, kModifierControl));
      EXPECT_EQ(k.pan_x, view_state.pan_x);
      EXPECT_EQ(k.pan_y, view_state.pan_y);
    }
  }
  EXPECT_EQ(-24, outline[7].x);  // no point moved
  EXPECT_EQ(0, document.dirty);
}

TEST_F(ViewNavigationTest, CtrlShiftSIsSaveAs) {
  EXPECT_EQ(Taken::kYes, HandleKeyDown('S', kModifierControl | kModifierShift));
  ASSERT_EQ(1u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_14", fake::state.dialogs[0].name);
}

}  // namespace
