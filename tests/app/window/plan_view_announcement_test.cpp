/*
 * Checks the spoken description of the plan view: its wording, and when it is announced. The
 * fixture turns each repaint request into a paint event for the main window, so keys, commands and
 * mouse events travel the same path as in use and end in the fake's list of descriptions. Tests
 * compare that list's length and last entries before and after an action, which shows both missing
 * and repeated announcements.
 */
#include "app/window/plan_view_announcement.h"

#include <gtest/gtest.h>

#include <string>

#include "app/display/display_commands.h"
#include "app/startup/main_window.h"
#include "estimate/speed_estimates.h"
#include "model/outline.h"
#include "render/plan_view_description.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

// Each repaint the core asks for is a paint of the main window, as the layers make it.
class PlanViewAnnouncementTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(464, 496);
    // The client area matches the size given to UpdateLayout above, and the drawing goes to a
    // recording surface, so no real window is needed.
    fake::state.on_repaint = [this] {
      WindowEvent e{kWindowPaint};
      e.surface = &painted.surface;
      e.client = ClientRect{0, 0, 464, 496};
      MainWindowProc(e);
    };
  }

  static void Send(WindowEvent e) { MainWindowProc(e); }
  static void Key(int key, int modifiers = 0) {
    WindowEvent e{kKeyDown};
    e.key = key;
    e.modifiers = modifiers;
    Send(e);
  }
  static void Command(int command) {
    WindowEvent e{kWindowCommand};
    e.command = command;
    Send(e);
  }
  // A reference to the live list, so its size can be read again after each event without fetching
  // a copy.
  static const std::vector<std::string>& Heard() { return fake::state.plan_view_descriptions; }

  RecordingSurface painted;
};

TEST_F(PlanViewAnnouncementTest, SaysThePointItsPlaceAndTheSpeedsInTheViewsUnits) {
  // Points count from 0 but are spoken from 1, so point 6 is "Vertex 7". At 24 units per metre,
  // 170 / 24 is 7.08 and 60 / 24 is 2.50.
  drag_state.selected_point = 6;
  view_state.units_per_meter = 24;
  outline[6] = {170, 60};  // 7.08, 2.50 m
  char text[kPlanViewDescriptionSize];
  FormatPlanViewDescription(text, sizeof text);
  // The speeds come from the estimates themselves, so a change to the formulas does not break a
  // test of the wording.
  const std::string expected = "Vertex 7: 7.08, 2.50 m. Max speed " +
                               std::to_string(EstimateMaxSpeed()) + ", min speed " +
                               std::to_string(EstimateMinSpeed());
  EXPECT_EQ(expected, text);
  display_options.metric_units = 0;
  FormatPlanViewDescription(text, sizeof text);
  // A match of rfind at position 0 means "starts with". 7.08 m is about 23.24 ft, hence 23'3\",
  // and 2.50 m is about 8.20 ft, hence 8'2\".
  EXPECT_EQ(0, std::string(text).rfind("Vertex 7: 23'3\", 8'2\". Max speed ", 0)) << text;
  flight_model = FlightModel{};  // no weight, no thrust: the formulas have no value
  FormatPlanViewDescription(text, sizeof text);
  EXPECT_NE(std::string::npos, std::string(text).find("Max speed --, min speed --")) << text;
}

TEST_F(PlanViewAnnouncementTest, EachChangeIsAnnouncedOnceAndOnlyWhenTheTextChanges) {
  // The first paint has no earlier text to equal, so it always announces.
  RequestRepaint();
  ASSERT_EQ(1u, Heard().size());
  EXPECT_EQ(kPlanViewName, fake::state.plan_view_name);
  EXPECT_EQ(0, Heard()[0].rfind("Vertex 1: ", 0)) << Heard()[0];
  RequestRepaint();  // a paint that changes nothing says nothing
  EXPECT_EQ(1u, Heard().size());

  Key(kKeyTab);  // a selection
  ASSERT_EQ(2u, Heard().size());
  EXPECT_EQ(0, Heard()[1].rfind("Vertex 2: ", 0)) << Heard()[1];

  Key(kKeyArrowRight);  // a move
  ASSERT_EQ(3u, Heard().size());
  // The same vertex is named again, but its new place makes the text differ, and that is what
  // triggers the announcement.
  EXPECT_NE(Heard()[1], Heard()[2]);
  EXPECT_EQ(0, Heard()[2].rfind("Vertex 2: ", 0)) << Heard()[2];

  Command(kCommandUndo);  // an undo gives the text before the move back
  ASSERT_EQ(4u, Heard().size());
  EXPECT_EQ(Heard()[1], Heard()[3]);
}

// A drag draws without a paint until its release: each move is heard as it goes.
TEST_F(PlanViewAnnouncementTest, APointDragIsHeardAsItMoves) {
  RequestRepaint();
  WindowEvent press{kLeftButtonDown};
  // Pressing exactly on the vertex's screen position makes the drag take hold of point 0.
  press.x = ModelToScreenX(outline[0].x);
  press.y = ModelToScreenY(outline[0].y);
  Send(press);
  // Puts the move a full 1000 clock units after the press, so the two do not share a time.
  fake::state.clock += 1000;
  WindowEvent move{kMouseMove};
  move.x = press.x + 30;
  move.y = press.y;
  move.left_button_down = 1;
  // Counted after the press, which may announce something itself; the move alone must then add
  // exactly one.
  const size_t before = Heard().size();
  Send(move);
  ASSERT_EQ(before + 1, Heard().size());
  WindowEvent release{kLeftButtonUp};
  release.x = move.x;
  release.y = move.y;
  Send(release);
  // The release may or may not add an entry. What matters is that the last one heard matches the
  // final state.
  EXPECT_GE(Heard().size(), before + 1);
  char text[kPlanViewDescriptionSize];
  FormatPlanViewDescription(text, sizeof text);
  EXPECT_EQ(text, Heard().back());
}

}  // namespace
