#include "app/editing/point_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/display/display_commands.h"
#include "app/editing/mouse_editing.h"
#include "app/history/edit_history.h"
#include "app/startup/main_window.h"
#include "document/document.h"
#include "model/outline.h"
#include "render/plan_panel.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/keyboard_fixture.h"
#include "tests/support/recording_surface.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

class PointEditingTest : public KeyboardFixture {
 protected:
  // The status strip's point text in the last repaint.
  std::string PointText() const {
    for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kTextOut)) {
      if (call.text.rfind("Vertex", 0) == 0) return call.text;
    }
    return "";
  }

  // Enter opens the Point dialog; the user types x and y and presses OK.
  void TypePlace(const std::string& x, const std::string& y) {
    fake::state.dialog_scripts.push_back([x, y] {
      fake::Type(kIdPointXBox, x);
      fake::Type(kIdPointYBox, y);
      fake::PressOk();
    });
    EXPECT_EQ(MessageResult::kHandled, Key(kKeyEnter));
  }

};

// Tab and Shift+Tab walk the 19 points the user can move, round at both ends, and what follows
// is what follows a click: the strip names the point, the arrows move it.
TEST_F(PointEditingTest, TabAndShiftTabStepThroughTheMovablePointsWrapping) {
  EXPECT_EQ(0, drag_state.selected_point);  // Vertex 1 at start
  const struct {
    int modifiers;
    int selected;
  } steps[] = {{0, 1}, {0, 2}, {kModifierShift, 1}, {kModifierShift, 0}, {kModifierShift, 18},
               {kModifierShift, 17}, {0, 18}, {0, 0}};
  for (const auto& step : steps) {
    const int repaints = fake::state.repaints;
    EXPECT_EQ(MessageResult::kHandled, Key(kKeyTab, step.modifiers));
    EXPECT_EQ(step.selected, drag_state.selected_point);
    EXPECT_EQ(repaints + 1, fake::state.repaints);
    EXPECT_EQ("Vertex " + std::to_string(step.selected + 1) + ":",
              PointText().substr(0, PointText().find(':') + 1));
  }
  for (int i = 0; i < 7; ++i) Key(kKeyTab);
  EXPECT_EQ("Vertex 8:  -1.00,  4.92     ", PointText());  // (-24, 118)
  EXPECT_EQ(MessageResult::kHandled, Key(kKeyArrowRight));
  EXPECT_EQ(-23, outline[7].x);
  EXPECT_EQ(-23, outline[9].x);  // its mirror point, by the rules
  EXPECT_EQ(1, document.dirty);
}

// Zoomed in, the point chosen or placed is brought into the plan panel by the least pan; one
// already there leaves the view alone.
TEST_F(PointEditingTest, TheChosenOrPlacedPointIsKeptInView) {
  SetZoomLevel(kZoomLevelCount);  // 800 %: the outline runs far beyond the panel
  const ClientRect panel = PlanPanelRect();
  const auto in_view = [&panel](int i) {
    const int32_t sx = ModelToScreenX(outline[i].x), sy = ModelToScreenY(outline[i].y);
    return sx >= panel.left + 8 && sx <= panel.right - 8 && sy >= panel.top + 8 &&
           sy <= panel.bottom - 8;
  };
  for (int i = 0; i < kEditablePointCount; ++i) {
    Key(kKeyTab);
    EXPECT_TRUE(in_view(drag_state.selected_point)) << i;
  }
  Key(kKeyTab);  // Vertex 1 again
  const int32_t pan_x = view_state.pan_x, pan_y = view_state.pan_y;
  EXPECT_EQ(MessageResult::kHandled, Key(kKeyArrowLeft));  // the arrows keep the view as they always have
  EXPECT_EQ(pan_x, view_state.pan_x);
  drag_state.selected_point = 7;
  TypePlace("-1", "12");  // a longer wing, its tip far below the panel
  EXPECT_TRUE(in_view(7));
  EXPECT_EQ(288, outline[7].y);
  EXPECT_NE(pan_y, view_state.pan_y);
}

TEST_F(PointEditingTest, NoKeyChangesTheSelectionOrOpensTheDialogDuringADrag) {
  HandleButtonDown(ModelToScreenX(outline[7].x), ModelToScreenY(outline[7].y), kLeftButton);
  EXPECT_EQ(MessageResult::kDefaultHandling, Key(kKeyTab));
  EXPECT_EQ(MessageResult::kDefaultHandling, Key(kKeyEnter));
  EXPECT_EQ(7, drag_state.selected_point);
  EXPECT_TRUE(fake::state.dialogs.empty());
}

// The dialog names the point and shows where it stands as the status strip writes it, in the
// units the view shows.
TEST_F(PointEditingTest, TheDialogShowsThePointInTheViewsUnits) {
  drag_state.selected_point = 6;  // the tail end, (-192, 0)
  for (int metric : {1, 0}) {
    display_options.metric_units = metric;
    fake::state.dialog_scripts.push_back(fake::PressCancel);
    EXPECT_EQ(MessageResult::kHandled, Key(kKeyEnter));
  }
  ASSERT_EQ(2u, fake::state.dialogs.size());
  const auto& metres = fake::state.dialogs[0].controls;
  EXPECT_EQ("DIALOG_23", fake::state.dialogs[0].name);
  EXPECT_EQ("Vertex 7", metres.at(kIdPointName).text);
  EXPECT_EQ("X (metres):", metres.at(kIdPointXLabel).text);
  EXPECT_EQ("-8.00", metres.at(kIdPointXBox).text);
  EXPECT_EQ("0.00", metres.at(kIdPointYBox).text);
  const auto& feet = fake::state.dialogs[1].controls;
  EXPECT_EQ("Y (feet and inches):", feet.at(kIdPointYLabel).text);
  EXPECT_EQ("-26'3\"", feet.at(kIdPointXBox).text);  // 8 m = 315 inches
  EXPECT_EQ("0'0\"", feet.at(kIdPointYBox).text);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(0, CanUndoEdit());
  EXPECT_EQ(kDialog23.controls[2].id, kIdPointXBox);  // the first tab stop: the focus
}

// OK applies what a release applies: the mirror point follows, the order and the limits hold;
// where the rules move the point that is no error, and the strip shows where it went.
TEST_F(PointEditingTest, OkPlacesThePointByTheRulesOfARelease) {
  const struct {
    int point;
    const char* x;
    const char* y;
    int32_t want_x, want_y;  // where the rules leave it
    int partner;
  } cases[] = {
      {7, "-0.5", "5.20", -12, 125, 9},    // a wing tip, mirrored
      {9, "-2", "-6", -48, -144, 7},       // its mirror, from the other side
      {1, "3", "3", 72, 40, 3},            // a fuselage corner kept in its band
      {0, "100", "1", 181, 0, -1},         // the nose: on the centreline, inside the plan
      {6, "-1", "0", -126, 0, -1},         // the tail end behind the tail cone's start
      {17, "-9'10\"", "0", -72, kFinRootY, -1},  // feet and inches typed in a metre view
  };
  for (const auto& c : cases) {
    ResetProgramState();
    UpdateLayout(464, 496);
    drag_state.selected_point = c.point;
    TypePlace(c.x, c.y);
    EXPECT_TRUE(fake::state.warnings.empty()) << c.x;
    EXPECT_EQ(c.want_x, outline[c.point].x) << c.point;
    EXPECT_EQ(c.want_y, outline[c.point].y) << c.point;
    if (c.partner >= 0) {
      EXPECT_EQ(c.want_x, outline[c.partner].x) << c.point;
      EXPECT_EQ(-c.want_y, outline[c.partner].y) << c.point;
    }
    EXPECT_EQ(1, document.dirty);
    EXPECT_EQ(1, CanUndoEdit());
  }
}

// One undo step puts back the point and its mirror; the strip said where it went.
TEST_F(PointEditingTest, OkIsOneUndoStepAndTheStripShowsThePlace) {
  drag_state.selected_point = 7;
  TypePlace("6.5", "5.20");  // ahead of the nose's 141: the rules keep it behind
  EXPECT_EQ(140, outline[7].x);
  EXPECT_EQ(125, outline[7].y);
  EXPECT_EQ("Vertex 8:   5.83,  5.21     ", PointText());
  EXPECT_EQ(1, UndoEdit());
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(118, outline[7].y);
  EXPECT_EQ(-24, outline[9].x);
  EXPECT_EQ(-118, outline[9].y);
  EXPECT_EQ(0, CanUndoEdit());
  EXPECT_EQ(0, document.dirty);
}

// A bad text or a place beyond the plan is explained; the dialog stays with the texts kept, and
// the next OK with good texts places the point.
TEST_F(PointEditingTest, BadTextsAndFarPlacesAreExplainedAndTheDialogStays) {
  drag_state.selected_point = 7;
  const struct {
    const char* x;
    const char* y;
    const char* said;
  } wrong[] = {
      {"abc", "1", "X \"abc\" is not a length."},
      {"1", "", "Y \"\" is not a length."},
      {"1", "7,08", "Y \"7,08\" is not a length."},
      {"90000000", "1", "X \"90000000\" is beyond the plan"},
  };
  for (const auto& w : wrong) {
    fake::state.warnings.clear();
    bool stayed = false;
    std::string kept_x, kept_y;
    fake::state.dialog_scripts.push_back([&] {
      fake::Type(kIdPointXBox, w.x);
      fake::Type(kIdPointYBox, w.y);
      fake::PressOk();
      stayed = fake::DialogRunning();
      kept_x = fake::Find(kIdPointXBox).text;
      kept_y = fake::Find(kIdPointYBox).text;
      fake::PressCancel();
    });
    Key(kKeyEnter);
    EXPECT_TRUE(stayed) << w.x;
    EXPECT_EQ(w.x, kept_x);
    EXPECT_EQ(w.y, kept_y);
    ASSERT_EQ(1u, fake::state.warnings.size());
    EXPECT_NE(std::string::npos, fake::state.warnings[0].find(w.said)) << fake::state.warnings[0];
  }
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(0, CanUndoEdit());
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdPointXBox, "x");
    fake::PressOk();
    fake::Type(kIdPointXBox, "-2");
    fake::PressOk();
  });
  Key(kKeyEnter);
  EXPECT_EQ(-48, outline[7].x);
}

TEST_F(PointEditingTest, TheSamePlaceOrCancelChangesNothingAndTheMenuItemOpensItToo) {
  drag_state.selected_point = 7;
  fake::state.dialog_scripts.push_back(fake::PressOk);  // the texts as shown
  WindowEvent e{kWindowCommand};
  e.command = kCommandPoint;
  EXPECT_EQ(MessageResult::kHandled, MainWindowProc(e));
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdPointXBox, "3");
    fake::PressCancel();
  });
  Key(kKeyEnter);
  EXPECT_EQ(2u, fake::state.dialogs.size());
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(0, CanUndoEdit());
}

}  // namespace
