#include "app/editing/rule_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "app/display/display_commands.h"
#include "app/editing/mouse_editing.h"
#include "app/startup/main_window.h"
#include "app/window/window_event.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/palette.h"
#include "resources/shell_resources.h"
#include "resources/templates.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;

// From x, y to x, y, in pixels.
using Segment = std::array<int32_t, 4>;

class RulePreviewTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(kWidth, kHeight);  // the origin at (271, 184), the plan 452 wide
    CreateDrawingPalette();
    fake::state.surface = &screen.surface;
  }

  void Press(int i) {
    HandleButtonDown(ModelToScreenX(outline[i].x), ModelToScreenY(outline[i].y), kLeftButton);
    fake::state.clock += kDragDelayMs + 1;
  }

  // The preview's segments on the screen now: those drawn an odd number of times in XOR with
  // the preview pen (an even number has taken itself away).
  std::map<Segment, int> PreviewOnScreen() const {
    std::map<Segment, int> drawn;
    for (const SurfaceCall& call : screen.Calls(SurfaceCallKind::kLineTo)) {
      if (call.colour != drawing_palette.preview_pen.colour) continue;
      EXPECT_EQ(MixMode::kXor, call.mix);
      drawn[{call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y}] ^= 1;
    }
    for (auto it = drawn.begin(); it != drawn.end();) it = it->second ? std::next(it) : drawn.erase(it);
    return drawn;
  }

  // The drag markers on the screen now, by their first corner: the XOR squares in the marker's
  // green drawn an odd number of times.
  std::map<std::array<int32_t, 2>, int> MarkersOnScreen() const {
    std::map<std::array<int32_t, 2>, int> drawn;
    for (const SurfaceCall& call : screen.Calls(SurfaceCallKind::kMoveTo)) {
      if (call.mix == MixMode::kXor && call.colour == Rgb(0, 128, 0)) {
        drawn[{call.points[0].x, call.points[0].y}] ^= 1;
      }
    }
    for (auto it = drawn.begin(); it != drawn.end();) it = it->second ? std::next(it) : drawn.erase(it);
    return drawn;
  }

  RecordingSurface screen;
};

// The preview drawn at the last move is the outline the release leaves, point for point (the
// tail-cone corners included), and it shows the segments that the drag changes.
TEST_F(RulePreviewTest, TheReleaseLeavesExactlyThePreview) {
  const struct {
    const char* name;
    int point;
    OutlinePoint first, last;  // where two moves take it, in model units
    int modifiers;
    int segments;  // preview segments on the screen after the last move
  } cases[] = {
      {"wing tip, mirrored", 7, {-30, 130}, {-40, 140}, 0, 4},
      {"wing tip into the fuselage: pushed out", 7, {-30, 130}, {-10, 5}, 0, 4},
      {"wing tip ahead of the nose", 7, {-30, 130}, {400, 130}, 0, 4},
      {"nose beyond the view", 0, {150, 0}, {300, 20}, 0, 2},
      {"tail end beyond the left edge", 6, {-200, 0}, {-400, 30}, 0, 4},
      {"wing root: its partner and the tail-cone corners", 2, {-70, 19}, {-80, 30}, 0, 10},
      {"fin root: its height fixed, only the x moves", 17, {-129, 288}, {-100, 250}, 0, 2},
      {"fin root ahead of x 0", 17, {-129, 288}, {30, 288}, 0, 2},
      {"tailplane tip snapped to the grid", 12, {-197, 70}, {-205, 70}, kModifierControl, 4},
      {"forward corner in y limits", 1, {60, 19}, {60, 90}, 0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    SetUp();
    screen.calls.clear();
    Press(c.point);
    HandleDragMove(ModelToScreenX(c.first.x), ModelToScreenY(c.first.y), c.modifiers);
    HandleDragMove(ModelToScreenX(c.last.x), ModelToScreenY(c.last.y), c.modifiers);
    ASSERT_NE(nullptr, ShownRulePreview());
    Outline preview;
    std::copy(ShownRulePreview(), ShownRulePreview() + kOutlinePointCount, preview);
    const std::map<Segment, int> shown = PreviewOnScreen();
    EXPECT_EQ(size_t(c.segments), shown.size());
    HandleButtonUp(0, 0, kLeftButton);
    DeriveTailConeCorners();
    for (int i = 0; i < kOutlinePointCount; ++i) {
      EXPECT_EQ(preview[i].x, outline[i].x) << "point " << i;
      EXPECT_EQ(preview[i].y, outline[i].y) << "point " << i;
    }
    // Every segment shown runs between points of the outline as released.
    for (const auto& [segment, count] : shown) {
      int ends = 0;
      for (int i = 0; i < kOutlinePointCount; ++i) {
        const SurfacePoint p = {ModelToScreenX(outline[i].x), ModelToScreenY(outline[i].y)};
        ends += (p.x == segment[0] && p.y == segment[1]) ? 1 : 0;
        ends += (p.x == segment[2] && p.y == segment[3]) ? 1 : 0;
      }
      EXPECT_GE(ends, 2) << segment[0] << "," << segment[1];
    }
    EXPECT_TRUE(PreviewOnScreen().empty()) << "the release takes it away";
    EXPECT_EQ(nullptr, ShownRulePreview());
  }
}

// Display > Rule Preview off: a drag draws no preview; the menu item carries the mark.
TEST_F(RulePreviewTest, TheMenuSwitchesItOff) {
  EXPECT_EQ(1, display_options.show_rule_preview);
  ToggleRulePreview();
  EXPECT_EQ(0, display_options.show_rule_preview);
  EXPECT_EQ(0, fake::state.menu_checks[kCommandRulePreview]);
  Press(7);
  HandleDragMove(ModelToScreenX(-10), ModelToScreenY(5));
  EXPECT_EQ(nullptr, ShownRulePreview());
  EXPECT_TRUE(PreviewOnScreen().empty());
  HandleButtonUp(0, 0, kLeftButton);
  ToggleRulePreview();
  EXPECT_EQ(1, fake::state.menu_checks[kCommandRulePreview]);
}

// A move that the rules undo entirely (the fin root's height is fixed) previews nothing: the
// outline on the screen is what the release will leave.
TEST_F(RulePreviewTest, NothingToShowWhenTheRulesPutThePointBack) {
  Press(17);
  HandleDragMove(ModelToScreenX(-129), ModelToScreenY(250));
  EXPECT_TRUE(PreviewOnScreen().empty());
  HandleButtonUp(0, 0, kLeftButton);
  EXPECT_EQ(-129, outline[17].x);
  EXPECT_EQ(kFinRootY, outline[17].y);
}

// A paint in the middle of a drag (an expose, a new size) draws the view afresh, over the
// marker and the preview: they are drawn again on it, so that the next move and the release
// take away exactly what is on the screen and leave no stray lines.
TEST_F(RulePreviewTest, APaintDuringTheDragDrawsTheMarkerAndThePreviewAgain) {
  for (const bool resized : {false, true}) {
    SCOPED_TRACE(resized ? "a new size" : "an expose");
    ResetProgramState();
    SetUp();
    Press(7);
    HandleDragMove(ModelToScreenX(-30), ModelToScreenY(130));
    const int32_t width = resized ? kWidth + 60 : kWidth, height = resized ? kHeight + 40 : kHeight;
    UpdateLayout(width, height);  // a new size moves the view's mapping
    screen.calls.clear();  // what the paint draws is all that is on the screen
    WindowEvent paint{kWindowPaint};
    paint.surface = &screen.surface;
    paint.client = ClientRect{0, 0, width, height};
    MainWindowProc(paint);
    EXPECT_EQ(1u, MarkersOnScreen().size());
    // The partner's side: the paint showed the dragged point where it stands.
    EXPECT_EQ(2u, PreviewOnScreen().size());
    HandleDragMove(ModelToScreenX(-40), ModelToScreenY(140));
    EXPECT_EQ(1u, MarkersOnScreen().size());
    EXPECT_EQ(4u, PreviewOnScreen().size());
    HandleButtonUp(0, 0, kLeftButton);
    EXPECT_TRUE(MarkersOnScreen().empty());
    EXPECT_TRUE(PreviewOnScreen().empty());
  }
}

}  // namespace
