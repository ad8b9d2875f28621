/*
 * Checks the speed estimates against figures worked out for the default aircraft, for single
 * changes to it, and for input that has no answer. BuildScaledOutline turns the integer outline
 * into scaled_outline, from which the areas, spans and chord are measured; the estimates combine
 * these with flight_model. Tests that call the measuring functions directly must fill
 * scaled_outline first, while the estimates pick up a changed outline by themselves.
 */
#include "estimate/speed_estimates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/document/model_reset.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tests/support/core_fixture.h"

namespace {

class SpeedEstimatesTest : public CoreFixture {};

TEST_F(SpeedEstimatesTest, DefaultModelQuantities) {
  BuildScaledOutline();
  const struct {
    int index;
    OutlinePoint scaled;
  } points[] = {{0, {58, 0}},    {1, {20, 7}},     {2, {-30, 7}},    {5, {-52, 0}},
                {7, {-10, 49}},  {8, {-30, 49}},   {11, {-70, 24}},  {12, {-82, 24}},
                {15, {-86, 90}}, {16, {-100, 90}}, {18, {-93, 120}}, {3, {20, -7}}};
  for (const auto& p : points) {
    EXPECT_EQ(p.scaled.x, scaled_outline[p.index].x) << p.index;
    EXPECT_EQ(p.scaled.y, scaled_outline[p.index].y) << p.index;
  }
  // The wing is split into two triangles: base 50 by height 42 gives 1050, base 20 by 42 gives
  // 420, together 1470.
  EXPECT_EQ(1050, TriangleArea(1, 7, 2));
  EXPECT_EQ(420, TriangleArea(8, 2, 7));
  EXPECT_EQ(1470, WingArea());
  EXPECT_EQ(49, WingSemiSpan());
  EXPECT_EQ(24, TailplaneSemiSpan());
  EXPECT_EQ(30, FinHeight());
  EXPECT_EQ(50, RootChord());
  EXPECT_EQ(90, WingFactor());
  // sqrt(4096 * 3000 / ((30 + 24 + 49) * 2.0)) is 244.2, and sqrt(1440 * 5000 / (14 * 90 * 1.5))
  // is 61.7; both are truncated.
  EXPECT_EQ(244, EstimateMaxSpeed());
  EXPECT_EQ(61, EstimateMinSpeed());
}

// Legs of 12 and 20 give exactly 120, but the hypotenuse, the root of 544, is irrational. An area
// computed from rounded sides could land just below 120 and truncate to 119.
TEST_F(SpeedEstimatesTest, RightTriangleNeedsExtendedPrecision) {
  scaled_outline[1] = {10, 6};
  scaled_outline[2] = {-2, 6};
  scaled_outline[3] = {-2, 26};
  EXPECT_EQ(120, TriangleArea(1, 2, 3));
}

TEST_F(SpeedEstimatesTest, ParameterVariations) {
  const struct {
    const char* name;
    void (*change)();
    int32_t max_speed;
    int32_t min_speed;
  } cases[] = {
      {"weight 10000", [] { flight_model.airframe_weight = 10000; }, 244, 87},
      {"thrust 0", [] { flight_model.thrust = 0; }, 0, 61},
      {"two engines", [] { flight_model.num_engines = 2; }, 345, 61},
      {"drag 0.2", [] { flight_model.airframe_drag = 0.2f; }, 772, 61},
      {"stall angle 10", [] { flight_model.stall_angle = 10.0f; }, 244, 76},
      {"efficiency 0.3", [] { flight_model.wing_efficiency = 0.3f; }, 244, 138},
  };
  for (const auto& c : cases) {
    // Restoring the model alone is enough here, as none of these cases touches the outline.
    flight_model = kModelDefaults;
    c.change();
    EXPECT_EQ(c.max_speed, EstimateMaxSpeed()) << c.name;
    EXPECT_EQ(c.min_speed, EstimateMinSpeed()) << c.name;
  }
}

// At 24 units per metre, -125 scales to -52.08 and -19 to -7.92. Rounding down would give -53, and
// rounding to nearest would give -8, so the pair rules out both.
TEST_F(SpeedEstimatesTest, ScalingTruncatesTowardZero) {
  outline[5] = {-125, 0};
  outline[2] = {-72, -19};
  BuildScaledOutline();
  EXPECT_EQ(-52, scaled_outline[5].x);
  EXPECT_EQ(-7, scaled_outline[2].y);
}

// Inputs that the formulas cannot handle give kSpeedUndefined, never a made-up number.
TEST_F(SpeedEstimatesTest, UndefinedInputsGiveNoSpeed) {
  const struct {
    const char* name;
    void (*change)();
    bool max_defined;
    bool min_defined;
  } cases[] = {
      {"zero root chord",
       [] {
         // 2 and -2 both scale to 0, so the chord vanishes although the points differ.
         outline[1].x = 2;
         outline[2].x = -2;
       },
       true, false},
      {"tiny wing, K = 0",
       [] {
         outline[7] = {40, 19};  // the tip on the fuselage side: no wing area
         outline[8] = {-60, 19};
       },
       true, false},
      {"weight 0", [] { flight_model.airframe_weight = 0; }, false, false},
      {"drag 0", [] { flight_model.airframe_drag = 0.0f; }, false, true},
      {"efficiency 0", [] { flight_model.wing_efficiency = 0.0f; }, true, false},
      {"stall angle 1", [] { flight_model.stall_angle = 1.0f; }, true, false},
      {"negative spans and fin",
       [] {
         // The spans turn into -49 and -24 and the fin height into -90, so the divisor under the
         // root of the maximum speed is negative.
         for (int i : {7, 8, 11, 12}) outline[i].y = -outline[i].y;
         outline[18].y = 0;
       },
       false, true},
      {"negative root chord and K",
       [] {
         outline[1].x = -24;
         outline[2].x = 0;
       },
       true, false},
      {"negative thrust", [] { flight_model.thrust = -3000; }, false, true},
      {"NaN drag", [] { flight_model.airframe_drag = std::nanf(""); }, false, true},
      {"huge thrust",
       [] {
         // The speed would be about 1e25, far beyond 32 bits; it is reported as undefined, not
         // saturated.
         flight_model.thrust = INT32_MAX;
         flight_model.num_engines = INT32_MAX;
         flight_model.airframe_drag = 1e-30f;
       },
       false, true},
  };
  for (const auto& c : cases) {
    ResetModel();
    c.change();
    EXPECT_EQ(c.max_defined, EstimateMaxSpeed() != kSpeedUndefined) << c.name;
    EXPECT_EQ(c.min_defined, EstimateMinSpeed() != kSpeedUndefined) << c.name;
  }
}

// The sides are 1, 2 and 3 times the root of 10, so rounding them may put a tiny negative number
// under a square root; the result must still be 0.
TEST_F(SpeedEstimatesTest, CollinearTriangleHasNoArea) {
  scaled_outline[1] = {0, 0};
  scaled_outline[2] = {3, 1};
  scaled_outline[3] = {9, 3};
  EXPECT_EQ(0, TriangleArea(1, 2, 3));
}

}  // namespace
