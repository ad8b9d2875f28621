/*
 * Runs the display switches, zoom levels and unit choice against a fake platform that logs menu
 * check marks and repaints as text. The tests call the commands directly, then compare the display
 * options or view state with the expected values, and the fake's log or counters with the expected
 * menu updates. Commands build on the state left by the call before, so the order of calls inside
 * a test matters.
 */
#include "app/display/display_commands.h"

#include <gtest/gtest.h>

#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

class DisplayCommandsTest : public CoreFixture {};

// The fake's log line for a menu item's check mark.
std::string Check(int command, int checked) {
  return "check " + std::to_string(command) + " " + std::to_string(checked);
}

TEST_F(DisplayCommandsTest, DisplaySwitchesToggleTheirCheckMarkAndRepaintOnce) {
  const struct {
    void (*toggle)();
    int32_t DisplayOptions::*field;
    int command;
  } cases[] = {{ToggleShowFilled, &DisplayOptions::show_filled, kCommandFilled},
               {ToggleShowVertices, &DisplayOptions::show_vertices, kCommandVertex},
               {ToggleShowGrid, &DisplayOptions::show_grid, kCommandGrid}};
  for (const auto& c : cases) {
    // Empties the log so that it holds this case alone. The first toggle must find the field at 1,
    // because 0 is expected after it.
    fake::Reset();
    c.toggle();
    EXPECT_EQ(0, display_options.*c.field);
    c.toggle();
    EXPECT_EQ(1, display_options.*c.field);
    EXPECT_EQ((std::vector<std::string>{Check(c.command, 0), "repaint", Check(c.command, 1),
                                        "repaint"}),
              fake::state.log);
  }
}

TEST_F(DisplayCommandsTest, ZoomClearsAllFiveMarksThenChecksTheChosenLevel) {
  SetZoomLevel(5);
  EXPECT_EQ(2.0f, view_state.zoom);
  // The log is compared whole, so it also fixes the order: the mark of level 5 is cleared with the
  // others and only then set.
  EXPECT_EQ((std::vector<std::string>{Check(kCommandZoom50, 0), Check(kCommandZoom75, 0),
                                      Check(kCommandZoom100, 0), Check(kCommandZoom150, 0),
                                      Check(kCommandZoom200, 0), Check(kCommandZoom200, 1),
                                      "repaint"}),
            fake::state.log);
  const float factors[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
  for (int level = 1; level <= 5; ++level) {
    SetZoomLevel(level);
    EXPECT_EQ(factors[level - 1], view_state.zoom);
    // Relies on the zoom commands being numbered in a row: level 3 reads kCommandZoom50 + 2, the
    // 100 % item.
    EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom50 + level - 1]);
  }
  // The level already chosen stays chosen and still repaints.
  fake::Reset();
  SetZoomLevel(5);
  EXPECT_EQ(2.0f, view_state.zoom);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom200]);
  EXPECT_EQ(1, fake::state.repaints);
}

TEST_F(DisplayCommandsTest, ZoomLevelOutsideTheMenuKeepsTheZoomButRepaints) {
  // Set directly rather than through SetZoomLevel, so no item is checked beforehand and the loop
  // below shows that neither refused level checked one.
  view_state.zoom = 1.5f;
  SetZoomLevel(0);
  SetZoomLevel(kZoomLevelCount + 1);
  EXPECT_EQ(1.5f, view_state.zoom);
  EXPECT_EQ(2, fake::state.repaints);
  for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
    EXPECT_EQ(0, fake::state.menu_checks[command]);
  }
}

TEST_F(DisplayCommandsTest, UnitsCheckOneOfTheTwoItems) {
  SetUnits(1);
  EXPECT_EQ(0, display_options.metric_units);
  SetUnits(2);
  EXPECT_EQ(1, display_options.metric_units);
  // Unit 1 stands for feet and 2 for metres. Both marks are cleared before one is set, metres
  // first in either case.
  EXPECT_EQ((std::vector<std::string>{Check(kCommandMetres, 0), Check(kCommandFeet, 0),
                                      Check(kCommandFeet, 1), "repaint", Check(kCommandMetres, 0),
                                      Check(kCommandFeet, 0), Check(kCommandMetres, 1), "repaint"}),
            fake::state.log);
}

}  // namespace
