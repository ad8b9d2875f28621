/*
 * Exercises the display switches, zoom and units with the menu command numbers written out as
 * literals. Renumbering a command therefore fails these tests even if the named constants stay
 * consistent with each other. Results are read from the display options and view state on one
 * side, and from the fake platform's log, check marks and repaint count on the other.
 */
#include "app/display/display_commands.h"

#include <gtest/gtest.h>

#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "view/view_state.h"

namespace {

class DisplayCommandsTest : public CoreFixture {};

TEST_F(DisplayCommandsTest, DisplaySwitchesToggleTheirCheckMarkAndRepaintOnce) {
  const struct {
    void (*toggle)();
    int32_t DisplayOptions::*field;
    int command;
  } cases[] = {{ToggleShowFilled, &DisplayOptions::show_filled, 1014},
               {ToggleShowVertices, &DisplayOptions::show_vertices, 1015},
               {ToggleShowGrid, &DisplayOptions::show_grid, 1016}};
  for (const auto& c : cases) {
    fake::Reset();
    c.toggle();
    EXPECT_EQ(0, display_options.*c.field);
    c.toggle();
    EXPECT_EQ(1, display_options.*c.field);
    // Two toggles give four log lines: each one updates its check mark first and then asks for one
    // repaint.
    const std::string off = "check " + std::to_string(c.command) + " 0";
    const std::string on = "check " + std::to_string(c.command) + " 1";
    EXPECT_EQ((std::vector<std::string>{off, "repaint", on, "repaint"}), fake::state.log);
  }
}

TEST_F(DisplayCommandsTest, ZoomClearsAllFiveMarksThenChecksTheChosenLevel) {
  SetZoomLevel(5);
  EXPECT_EQ(2.0f, view_state.zoom);
  EXPECT_EQ((std::vector<std::string>{"check 1017 0", "check 1018 0", "check 1019 0",
                                      "check 1020 0", "check 1021 0", "check 1021 1", "repaint"}),
            fake::state.log);
  const float factors[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
  for (int level = 1; level <= 5; ++level) {
    SetZoomLevel(level);
    EXPECT_EQ(factors[level - 1], view_state.zoom);
    // Level 1 is command 1017, so level n is 1016 + n; level 5 reads 1021.
    EXPECT_EQ(1, fake::state.menu_checks[1016 + level]);
  }
  // The level already chosen stays chosen and still repaints.
  fake::Reset();
  // The loop ended on level 5, so this call changes no zoom; the reset before it makes the repaint
  // count start from zero.
  SetZoomLevel(5);
  EXPECT_EQ(2.0f, view_state.zoom);
  EXPECT_EQ(1, fake::state.menu_checks[1021]);
  EXPECT_EQ(1, fake::state.repaints);
}

TEST_F(DisplayCommandsTest, ZoomLevelOutsideTheMenuKeepsTheZoomButRepaints) {
  view_state.zoom = 1.5f;
  SetZoomLevel(0);
  // One past the last level, as 0 is one before the first: both ends of the range are refused, yet
  // each call repaints.
  SetZoomLevel(kZoomLevelCount + 1);
  EXPECT_EQ(1.5f, view_state.zoom);
  EXPECT_EQ(2, fake::state.repaints);
  for (int command = 1017; command <= 1021; ++command) {
    EXPECT_EQ(0, fake::state.menu_checks[command]);
  }
}

TEST_F(DisplayCommandsTest, UnitsCheckOneOfTheTwoItems) {
  SetUnits(1);
  EXPECT_EQ(0, display_options.metric_units);
  SetUnits(2);
  EXPECT_EQ(1, display_options.metric_units);
  // 1022 is feet and 1023 metres. Both are cleared on each call, so switching from feet to metres
  // leaves no stale mark.
  EXPECT_EQ((std::vector<std::string>{"check 1023 0", "check 1022 0", "check 1022 1", "repaint",
                                      "check 1023 0", "check 1022 0", "check 1023 1", "repaint"}),
            fake::state.log);
}

}  // namespace
