#include "app/editing/grid_snap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/display/display_commands.h"
#include "app/editing/mouse_editing.h"
#include "model/outline.h"
#include "render/palette.h"
#include "render/renderer.h"
#include "resources/templates.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;

class GridSnapTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(kWidth, kHeight);  // the origin at (271, 184)
    CreateDrawingPalette();
  }

  // The grid lines as a paint draws them: the positions of the vertical (x) or horizontal
  // lines in the grid's two greys.
  static std::vector<int32_t> DrawnLines(bool vertical) {
    RecordingSurface painted;
    PaintView(&painted.surface, ClientRect{0, 0, kWidth, kHeight});
    std::vector<int32_t> lines;
    for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kLineTo)) {
      const bool grey = call.colour == drawing_palette.grey_pen.colour ||
                        call.colour == drawing_palette.pale_grey_pen.colour;
      const SurfacePoint a = call.points[0], b = call.points[1];
      if (!grey) continue;
      if (vertical && a.x == b.x && a.y == view_state.plan_top) lines.push_back(a.x);
      if (!vertical && a.y == b.y && a.x == view_state.panel_left) lines.push_back(a.y);
    }
    return lines;
  }

  static int32_t Nearest(const std::vector<int32_t>& lines, int32_t at) {
    int32_t best = lines.at(0);
    for (int32_t line : lines) {
      if (std::abs(line - at) < std::abs(best - at)) best = line;
    }
    return best;
  }
};

TEST_F(GridSnapTest, TheCrossingIsTheDrawnLineInModelUnitsRoundedToTheNearestUnit) {
  const struct {
    int level;  // 1..9: 50 % .. 800 %
    int metric;
    int32_t dx, dy;  // the cursor's offset from the origin, in pixels
    OutlinePoint expected;
  } cases[] = {
      {3, 1, 30, -13, {24, -24}},    // 100 %, metres: a line every 24 pixels, 24 units
      {3, 1, 11, 12, {0, 24}},       // 12 of 24 is half way: away from zero
      {1, 1, 20, -20, {48, -48}},    // 50 %: 12 pixels, 24 units
      {5, 1, -73, 100, {-48, 48}},   // 200 %: 48 pixels, 24 units
      {3, 0, 40, -39, {48, -32}},    // 100 %, feet: 16 pixels, 16 units
      {5, 0, 40, -40, {16, -16}},    // 200 %, feet: 31 pixels, 15.5 units: away from zero
      {5, 0, 62, 93, {31, 47}},      // two lines, 31 units; three, 46.5
      {9, 0, 130, -260, {16, -32}},  // 800 %, feet: 126 pixels, 15.75 units
      {2, 0, 6, 7, {16, 16}},        // 75 %, feet: 12 pixels, 16 units
  };
  for (const auto& c : cases) {
    SetZoomLevel(c.level);
    SetUnits(c.metric ? 2 : 1);
    const OutlinePoint p = NearestGridCrossing(ModelToScreenX(0) + c.dx, ModelToScreenY(0) + c.dy);
    EXPECT_EQ(c.expected.x, p.x) << "level " << c.level << " metric " << c.metric;
    EXPECT_EQ(c.expected.y, p.y) << "level " << c.level << " metric " << c.metric;
  }
}

// At every zoom level, in metres and in feet, a point snapped anywhere over the plan panel is
// shown on the grid line nearest to the cursor: as near as whole model units allow (half a unit,
// zoom / 2 pixels, and the mapping's truncation).
TEST_F(GridSnapTest, EveryZoomLevelPutsThePointOnTheNearestDrawnLine) {
  for (int metric : {1, 0}) {
    for (int level = 1; level <= kZoomLevelCount; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", metric " << metric);
      SetZoomLevel(level);
      SetUnits(metric ? 2 : 1);
      const std::vector<int32_t> columns = DrawnLines(true), rows = DrawnLines(false);
      ASSERT_GE(columns.size(), 2u);
      ASSERT_GE(rows.size(), 2u);
      const double allowed = ZoomFactor(level) / 2 + 1;
      // The line the point is shown on, and that it is one nearest to the cursor (of two
      // equally near, either).
      const auto expect_on_nearest = [&](const std::vector<int32_t>& lines, int32_t cursor,
                                         int32_t shown) {
        const auto [lowest, highest] = std::minmax_element(lines.begin(), lines.end());
        if (shown < *lowest - allowed || shown > *highest + allowed) return;  // beyond the panel
        const int32_t line = Nearest(lines, shown);
        EXPECT_LE(std::abs(shown - line), allowed) << "cursor " << cursor;
        EXPECT_EQ(std::abs(cursor - Nearest(lines, cursor)), std::abs(cursor - line))
            << "cursor " << cursor;
      };
      for (int32_t x = view_state.panel_left; x < view_state.panel_right; x += 7) {
        const int32_t y = view_state.plan_top + (x * 5) % view_state.plan_height;
        const OutlinePoint p = NearestGridCrossing(x, y);
        expect_on_nearest(columns, x, ModelToScreenX(p.x));
        expect_on_nearest(rows, y, ModelToScreenY(p.y));
      }
    }
  }
}

// Ctrl held during a move snaps the point before the rules; without it the move is as ever.
TEST_F(GridSnapTest, CtrlSnapsTheDraggedPointAndTheReleaseStillAppliesTheRules) {
  HandleButtonDown(ModelToScreenX(outline[7].x), ModelToScreenY(outline[7].y), kLeftButton);
  fake::state.clock += kDragDelayMs + 1;
  HandleDragMove(ModelToScreenX(-50), ModelToScreenY(130), kModifierControl);
  EXPECT_EQ(-48, outline[7].x);
  EXPECT_EQ(120, outline[7].y);
  HandleDragMove(ModelToScreenX(-50), ModelToScreenY(130), kModifierShift);
  EXPECT_EQ(-50, outline[7].x);
  EXPECT_EQ(130, outline[7].y);
  HandleDragMove(ModelToScreenX(-90), ModelToScreenY(5), kModifierControl);
  HandleButtonUp(0, 0, kLeftButton);
  // (-96, 0) lies inside the fuselage and behind the trailing edge at x -72: the rules move it.
  EXPECT_EQ(-71, outline[7].x);
  EXPECT_EQ(20, outline[7].y);
  EXPECT_EQ(-71, outline[9].x);
  EXPECT_EQ(-20, outline[9].y);
}

}  // namespace
