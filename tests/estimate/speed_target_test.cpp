#include "estimate/speed_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/outline.h"

namespace {

PerformanceInputs DefaultInputs() {
  return {kModelDefaults, MeasureOutline(kDefaultOutline, 24)};
}

int32_t SpeedWith(PerformanceInputs in, int input, int target, double value) {
  SetPerformanceInput(&in, input, value);
  const SpeedPair speeds = EstimateSpeeds(in);
  return target == kTargetMaxSpeed ? speeds.max_speed : speeds.min_speed;
}

// No value of the input's own type between the value now and the one found reaches the speed.
void ExpectClosest(const PerformanceInputs& in, int input, int target, const TargetResult& r) {
  const double now = GetPerformanceInput(in, input);
  const double toward_now = IsWholeNumberInput(input) ? r.value + (now > r.value ? 1 : -1)
                                                      : std::nextafter(float(r.value), float(now));
  if (r.value != now) {
    EXPECT_NE(r.speed, SpeedWith(in, input, target, toward_now));
  }
  if (IsWholeNumberInput(input) && std::fabs(r.value - now) < 20000) {
    for (double v = now; v != r.value; v += (r.value > now ? 1 : -1)) {
      ASSERT_NE(r.speed, SpeedWith(in, input, target, v)) << v;
    }
  }
}

struct TargetCase {
  const char* name;
  int input;
  int target;
  int32_t wanted;
  int reached;
  double value;  // what the search must give; NAN where only its properties are checked
  int32_t speed;
};

const TargetCase kTargetCases[] = {
    {"already there", kInputThrust, kTargetMaxSpeed, 244, 1, 3000, 244},
    // 300 needs 4096 T / 206 >= 90000: T = 4527; 150 is reached from 1132 to 1146.
    {"more thrust", kInputThrust, kTargetMaxSpeed, 300, 1, 4527, 300},
    {"less thrust", kInputThrust, kTargetMaxSpeed, 150, 1, 1146, 150},
    // Below the idle thrust (750, giving 122) no thrust is allowed.
    {"thrust below idle", kInputThrust, kTargetMaxSpeed, 50, 0, 750, 122},
    // The weight cancels in the maximum: flat, so the value now is the nearest.
    {"flat input", kInputDryWeight, kTargetMaxSpeed, 300, 0, 5000, 244},
    {"heavier", kInputDryWeight, kTargetMinSpeed, 70, 1, NAN, 70},
    {"lighter", kInputDryWeight, kTargetMinSpeed, 40, 1, NAN, 40},
    {"two engines", kInputEngines, kTargetMaxSpeed, 345, 1, 2, 345},
    // 345 with two engines, 423 with three: three comes nearer 400.
    {"between engines", kInputEngines, kTargetMaxSpeed, 400, 0, 3, 423},
    {"efficiency", kInputWingEfficiency, kTargetMinSpeed, 80, 1, NAN, 80},
    {"drag at its limit", kInputAirframeDrag, kTargetMaxSpeed, 772, 1, NAN, 772},
    // The stall angle's limit of 45 still leaves a minimum of 34.
    {"stall beyond its limit", kInputStallAngle, kTargetMinSpeed, 20, 0, 45, 34},
    {"slower stall", kInputStallAngle, kTargetMinSpeed, 50, 1, NAN, 50},
};

TEST(SpeedTargetTest, ValueClosestToTheOneNowOrTheNearestMiss) {
  const PerformanceInputs in = DefaultInputs();
  for (const TargetCase& c : kTargetCases) {
    SCOPED_TRACE(c.name);
    const TargetResult r = FindInputForSpeed(in, c.input, c.target, c.wanted);
    EXPECT_EQ(c.reached, r.reached);
    EXPECT_EQ(c.speed, r.speed);
    EXPECT_EQ(c.speed, SpeedWith(in, c.input, c.target, r.value));
    if (!std::isnan(c.value)) {
      EXPECT_DOUBLE_EQ(c.value, r.value);
    }
    const InputRange range = PerformanceInputRange(in, c.input);
    EXPECT_GE(r.value, range.low);
    EXPECT_LE(r.value, range.high);
    EXPECT_EQ(r.value, RoundToInputType(c.input, r.value));
    if (c.reached) ExpectClosest(in, c.input, c.target, r);
  }
}

TEST(SpeedTargetTest, AValueOutsideItsLimitsStartsFromTheLimit) {
  PerformanceInputs in = DefaultInputs();
  in.model.airframe_weight = 200;  // as a file may hold it
  const TargetResult r = FindInputForSpeed(in, kInputDryWeight, kTargetMaxSpeed, 999);
  EXPECT_EQ(0, r.reached);
  EXPECT_DOUBLE_EQ(500, r.value);
}

// Models as odd files give them: each parameter in turn not a number, infinite, far outside its
// limits or zero. For every parameter and both speeds, whatever is wanted, the result lies
// within the parameter's limits, in its own type, and its speed is the estimate there.
TEST(SpeedTargetTest, OddModelsGiveOnlyValuesWithinTheLimits) {
  const double odd[] = {NAN, INFINITY, -INFINITY, 1e30, -1e30, 0, -1};
  for (int field = 0; field < kParameterInputCount; ++field) {
    for (const double value : odd) {
      PerformanceInputs in = DefaultInputs();
      SetPerformanceInput(&in, field, value);
      for (int input = 0; input < kParameterInputCount; ++input) {
        const InputRange range = PerformanceInputRange(in, input);
        for (const int target : {kTargetMaxSpeed, kTargetMinSpeed}) {
          for (const int32_t wanted : {1, 60, 150, 300, 2000}) {
            SCOPED_TRACE(std::string(PerformanceInputName(field)) + " " + std::to_string(value) +
                         ", searching " + PerformanceInputName(input) + " for " +
                         std::to_string(wanted) + (target == kTargetMaxSpeed ? " max" : " min"));
            const TargetResult r = FindInputForSpeed(in, input, target, wanted);
            ASSERT_TRUE(std::isfinite(r.value));
            EXPECT_GE(r.value, range.low);
            EXPECT_LE(r.value, range.high);
            EXPECT_EQ(r.value, RoundToInputType(input, r.value));
            EXPECT_EQ(r.speed, SpeedWith(in, input, target, r.value));
            if (r.reached) {
              EXPECT_EQ(wanted, r.speed);
            }
          }
        }
      }
    }
  }
}

// A drag that is not a number (as a file may hold "nan") is searched from within its limits:
// the value found gives the wanted speed there.
TEST(SpeedTargetTest, AValueThatIsNoNumberIsSearchedWithinItsLimits) {
  PerformanceInputs in = DefaultInputs();
  in.model.airframe_drag = NAN;
  const TargetResult r = FindInputForSpeed(in, kInputAirframeDrag, kTargetMaxSpeed, 300);
  EXPECT_EQ(1, r.reached);
  EXPECT_EQ(300, SpeedWith(in, kInputAirframeDrag, kTargetMaxSpeed, r.value));
  const InputRange range = PerformanceInputRange(in, kInputAirframeDrag);
  EXPECT_GE(r.value, range.low);
  EXPECT_LE(r.value, range.high);
}

TEST(SpeedTargetTest, AnUndefinedEstimateIsNeverTheAnswer) {
  PerformanceInputs in = DefaultInputs();
  in.figures.root_chord = 0;  // no wing factor: no minimum speed at any weight
  const TargetResult r = FindInputForSpeed(in, kInputDryWeight, kTargetMinSpeed, 60);
  EXPECT_EQ(0, r.reached);
  EXPECT_EQ(kSpeedUndefined, r.speed);
  EXPECT_DOUBLE_EQ(5000, r.value);
}

TEST(SpeedTargetTest, OutlineFiguresAreNoParameterToSet) {
  const PerformanceInputs in = DefaultInputs();
  const TargetResult r = FindInputForSpeed(in, kInputWingArea, kTargetMaxSpeed, 300);
  EXPECT_EQ(0, r.reached);
  EXPECT_DOUBLE_EQ(1470, r.value);
  EXPECT_EQ(244, r.speed);
}

}  // namespace
