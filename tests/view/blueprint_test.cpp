#include "view/blueprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/core_fixture.h"
#include "view/view_state.h"

namespace {

class BlueprintPlacementTest : public CoreFixture {};

// The default outline's fuselage runs from x 141 (nose) to -125 (tail): 266 model units.
TEST_F(BlueprintPlacementTest, FirstPlacementCentresThePictureAndSpansTheFuselage) {
  Blueprint b;
  PlaceBlueprint(&b, 532, 200, 266);
  EXPECT_EQ(0.5, b.scale);
  EXPECT_EQ(0, b.centre_x);
  EXPECT_EQ(0, b.centre_y);
  EXPECT_EQ(50, b.opacity);
  EXPECT_EQ(1, b.shown);
  // At 100 % with the origin at (200, 150): 266 by 100 pixels about it.
  const BlueprintRect r = BlueprintScreenRect(b);
  EXPECT_EQ(200 - 133, r.left);
  EXPECT_EQ(200 + 133, r.right);
  EXPECT_EQ(150 - 50, r.top);
  EXPECT_EQ(150 + 50, r.bottom);
}

TEST_F(BlueprintPlacementTest, AnOutlineWithoutLengthGivesOneUnitPerPixel) {
  for (double length : {0.0, -40.0}) {
    Blueprint b;
    PlaceBlueprint(&b, 100, 50, length);
    EXPECT_EQ(1.0, b.scale) << length;
  }
}

// The picture follows the zoom and the pan as the outline does.
TEST_F(BlueprintPlacementTest, TheScreenRectangleFollowsZoomAndPan) {
  Blueprint b;
  PlaceBlueprint(&b, 100, 60, 100);  // one unit a pixel
  b.centre_x = 10;
  view_state.zoom = 2.0f;
  view_state.pan_x = 7;
  view_state.pan_y = -3;
  const BlueprintRect r = BlueprintScreenRect(b);
  EXPECT_EQ(200 + 7 + (10 - 50) * 2, r.left);
  EXPECT_EQ(200 + 7 + (10 + 50) * 2, r.right);
  EXPECT_EQ(150 - 3 - 60, r.top);
  EXPECT_EQ(150 - 3 + 60, r.bottom);
  EXPECT_EQ(ModelToScreenX(10), (r.left + r.right) / 2);
}

// The point scaled about stays where it is; every other moves away from it by the factor.
TEST_F(BlueprintPlacementTest, RescalingKeepsTheFirstPointInPlace) {
  Blueprint b;
  PlaceBlueprint(&b, 200, 100, 200);
  const double ax = 60, ay = -20;
  ASSERT_EQ(1, RescaleBlueprint(&b, 1.5, ax, ay));
  EXPECT_DOUBLE_EQ(1.5, b.scale);
  EXPECT_DOUBLE_EQ(ax + (0 - ax) * 1.5, b.centre_x);
  EXPECT_DOUBLE_EQ(ay + (0 - ay) * 1.5, b.centre_y);
  // The picture pixel under (ax, ay) before (pixel 160, 30 of 200 x 100) is still under it.
  const double px = (ax - b.centre_x) / b.scale + 100;
  const double py = (ay - b.centre_y) / b.scale + 50;
  EXPECT_NEAR(160, px, 1e-9);
  EXPECT_NEAR(30, py, 1e-9);
}

TEST_F(BlueprintPlacementTest, PlacementsBeyondTheLimitsAreRefusedAndChangeNothing) {
  Blueprint b;
  PlaceBlueprint(&b, 100, 100, 100);
  const Blueprint before = b;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(0, RescaleBlueprint(&b, 1e9, 0, 0));
  EXPECT_EQ(0, RescaleBlueprint(&b, 0, 0, 0));
  EXPECT_EQ(0, RescaleBlueprint(&b, -1, 0, 0));
  EXPECT_EQ(0, RescaleBlueprint(&b, nan, 0, 0));
  EXPECT_EQ(0, MoveBlueprint(&b, 1e8, 0));
  EXPECT_EQ(0, MoveBlueprint(&b, 0, nan));
  EXPECT_EQ(before.scale, b.scale);
  EXPECT_EQ(before.centre_x, b.centre_x);
  EXPECT_EQ(before.centre_y, b.centre_y);
  EXPECT_TRUE(BlueprintPlacementValid(kLargestBlueprintScale, -kFarthestBlueprintCentre, 0));
  EXPECT_FALSE(BlueprintPlacementValid(kSmallestBlueprintScale / 2, 0, 0));
}

// The largest picture at the largest scale and the farthest centre, at 200 %, still lies
// within 32-bit client coordinates.
TEST_F(BlueprintPlacementTest, TheFarthestPlacementFitsClientCoordinates) {
  Blueprint b;
  b.width = b.height = 16384;
  b.scale = kLargestBlueprintScale;
  b.centre_x = b.centre_y = -kFarthestBlueprintCentre;
  view_state.zoom = 2.0f;
  const BlueprintRect r = BlueprintScreenRect(b);
  EXPECT_LT(r.left, r.right);
  EXPECT_GT(double(r.left), -2147483648.0 / 2);
}

}  // namespace
