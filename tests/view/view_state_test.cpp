/*
 * Pins down the arithmetic between window size, screen pixels and model units. The tests set the
 * shared view_state directly or through UpdateLayout, then compare the mapping functions with
 * numbers worked out by hand, including negative sizes, rounding and overflow.
 */
#include "view/view_state.h"

#include <gtest/gtest.h>

#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

class ViewStateTest : public CoreFixture {};

TEST_F(ViewStateTest, LayoutFollowsTheClientSize) {
  // For 464 x 496 the plan is 464 - 12 = 452 wide and 496 - 36 = 460 high; the centre lies at 3/5
  // of the width, 271.2 cut to 271, and 2/5 of the height, 184. Tiny windows give negative sizes,
  // which are not clamped: -7.2 becomes -7.
  const struct {
    int32_t w, h;
    int32_t panel_right, plan_bottom, status_bottom, plan_width, plan_height, x_centre, y_centre;
  } cases[] = {
      {464, 496, 458, 466, 490, 452, 460, 271, 184},
      {0, 0, -6, -30, -6, -12, -36, -7, -14},
      {100, 20, 94, -10, 14, 88, -16, 52, -6},
      {65535, 65535, 65529, 65505, 65529, 65523, 65499, 39313, 26199},
  };
  for (const auto& c : cases) {
    UpdateLayout(c.w, c.h);
    EXPECT_EQ(4, view_state.panel_left);
    EXPECT_EQ(4, view_state.plan_top);
    EXPECT_EQ(c.panel_right, view_state.panel_right) << c.w << "x" << c.h;
    EXPECT_EQ(c.plan_bottom, view_state.plan_bottom) << c.w << "x" << c.h;
    EXPECT_EQ(c.plan_bottom, view_state.status_top) << c.w << "x" << c.h;
    EXPECT_EQ(c.status_bottom, view_state.status_bottom) << c.w << "x" << c.h;
    EXPECT_EQ(c.plan_width, view_state.plan_width) << c.w << "x" << c.h;
    EXPECT_EQ(c.plan_height, view_state.plan_height) << c.w << "x" << c.h;
    EXPECT_EQ(c.x_centre, view_state.x_centre) << c.w << "x" << c.h;
    EXPECT_EQ(c.y_centre, view_state.y_centre) << c.w << "x" << c.h;
  }
}

TEST_F(ViewStateTest, MappingsTruncateTowardZero) {
  view_state.x_centre = 200;
  view_state.zoom = 0.5f;
  // The sum is cut, not the scaled part: 200 - 1.5 = 198.5 gives 198. Going back, -2 / 0.5 is -4,
  // so a round trip may miss by one. These numbers need a pan of 0.
  EXPECT_EQ(198, ModelToScreenX(-3));
  EXPECT_EQ(-4, ScreenToModelX(198));
  EXPECT_EQ(-4, ScreenToModelX(ModelToScreenX(-3)));
  EXPECT_EQ(2, ScreenToModelX(ModelToScreenX(3)));
  view_state.zoom = 1.5f;
  EXPECT_EQ(0, ScreenToModelX(199));
  EXPECT_EQ(-1, ScreenToModelX(198));
  view_state.x_centre = 2;
  view_state.zoom = 0.5f;
  // 2 - 2.5 = -0.5 becomes 0; rounding down would give -1.
  EXPECT_EQ(0, ModelToScreenX(-5));
}

TEST_F(ViewStateTest, ModelMappingsAddThePanAndScaleAboutTheOriginLayoutDoesNot) {
  view_state.x_centre = 271;
  view_state.y_centre = 184;
  view_state.pan_x = 10;
  view_state.pan_y = -20;
  // Model 0 lands on centre plus pan, 271 + 10 and 184 - 20, whatever the zoom.
  for (float zoom : {0.5f, 0.75f, 1.0f, 1.5f, 2.0f}) {
    view_state.zoom = zoom;
    EXPECT_EQ(281, ModelToScreenX(0));
    EXPECT_EQ(164, ModelToScreenY(0));
    EXPECT_EQ(0, ScreenToModelX(281));
    EXPECT_EQ(0, ScreenToModelY(164));
  }
  view_state.zoom = 2.0f;
  EXPECT_EQ(164 + 38, ModelToScreenY(19));
  EXPECT_EQ(19, ScreenToModelY(164 + 38));
  // The panels and texts stay where the layout puts them.
  EXPECT_EQ(5, LayoutToScreenX(5));
  EXPECT_EQ(5, LayoutToScreenY(5));
}

TEST_F(ViewStateTest, MappingsSaturateBeyondTheIntegerRange) {
  // Doubling the largest integer leaves the int32_t range, where a plain float conversion is
  // undefined; the result must stop at the limit. Dividing by 0.5 does the same for the way back.
  view_state.zoom = 2.0f;
  EXPECT_EQ(INT32_MAX, ModelToScreenX(INT32_MAX));
  EXPECT_EQ(INT32_MIN, ModelToScreenY(INT32_MIN));
  view_state.zoom = 0.5f;
  EXPECT_EQ(INT32_MAX, ScreenToModelX(INT32_MAX));
  EXPECT_EQ(INT32_MIN, ScreenToModelY(INT32_MIN));
}

}  // namespace
