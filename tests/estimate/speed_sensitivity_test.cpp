#include "estimate/speed_sensitivity.h"

#include <gtest/gtest.h>

#include "model/outline.h"

namespace {

PerformanceInputs DefaultInputs() {
  return {kModelDefaults, MeasureOutline(kDefaultOutline, 24)};
}

TEST(PerformanceInputsTest, DefaultModelReadsAsTheEstimatesDo) {
  const PerformanceInputs in = DefaultInputs();
  const SpeedPair speeds = EstimateSpeeds(in);
  EXPECT_EQ(244, speeds.max_speed);
  EXPECT_EQ(61, speeds.min_speed);
  const double expected[kPerformanceInputCount] = {5000, 2.0, 15, 1.5, 3000, 1,
                                                   1470, 49,  24, 30,  50};
  for (int i = 0; i < kPerformanceInputCount; ++i) {
    EXPECT_DOUBLE_EQ(expected[i], GetPerformanceInput(in, i)) << PerformanceInputName(i);
  }
}

TEST(PerformanceInputsTest, ValuesAreStoredInTheInputsOwnType) {
  PerformanceInputs in = DefaultInputs();
  SetPerformanceInput(&in, kInputEngines, 1.5);  // half away from zero
  EXPECT_EQ(2, in.model.num_engines);
  SetPerformanceInput(&in, kInputRootChord, -2.5);
  EXPECT_EQ(-3, in.figures.root_chord);
  SetPerformanceInput(&in, kInputThrust, 1e12);  // saturates
  EXPECT_EQ(INT32_MAX, in.model.thrust);
  SetPerformanceInput(&in, kInputAirframeDrag, 0.2);
  EXPECT_EQ(0.2f, in.model.airframe_drag);
}

TEST(PerformanceInputsTest, RangesAreTheLimitsAndThrustStartsAtIdle) {
  PerformanceInputs in = DefaultInputs();
  EXPECT_DOUBLE_EQ(500, PerformanceInputRange(in, kInputDryWeight).low);
  EXPECT_DOUBLE_EQ(100000, PerformanceInputRange(in, kInputDryWeight).high);
  EXPECT_DOUBLE_EQ(double(0.2f), PerformanceInputRange(in, kInputAirframeDrag).low);
  EXPECT_DOUBLE_EQ(750, PerformanceInputRange(in, kInputThrust).low);
  in.model.idle_thrust = 900000;  // as ClampModel would bring it in first
  EXPECT_DOUBLE_EQ(500000, PerformanceInputRange(in, kInputThrust).low);
  EXPECT_DOUBLE_EQ(1, PerformanceInputRange(in, kInputEngines).low);
  EXPECT_DOUBLE_EQ(4, PerformanceInputRange(in, kInputEngines).high);
}

// Each row: the model as the defaults with one change, the input, and the changes of the two
// speeds (max, min) for the input 10 % higher and 10 % lower, worked out from the formulas.
struct SensitivityCase {
  const char* name;
  void (*change)(PerformanceInputs*);
  int input;
  SpeedPair higher;
  SpeedPair lower;
};

void NoChange(PerformanceInputs*) {}

const SensitivityCase kSensitivityCases[] = {
    // max = sqrt(4096 T N / ((F + T + S) drag)): 3300 gives 256, 2700 gives 231.
    {"thrust", NoChange, kInputThrust, {12, 0}, {-13, 0}},
    {"drag", NoChange, kInputAirframeDrag, {-12, 0}, {13, 0}},
    // The weight cancels in the maximum; min = sqrt(1440 W / ((stall - 1) K eff)).
    {"weight", NoChange, kInputDryWeight, {0, 3}, {0, -3}},
    {"stall angle", NoChange, kInputStallAngle, {0, -3}, {0, 4}},
    // A count moves by one whole engine, within 1..4: the maximum goes with the root of the
    // count, 244 for one, 345 for two; 488 for four, 423 for three. The minimum ignores it.
    {"one engine", NoChange, kInputEngines, {101, 0}, {0, 0}},
    {"four engines",
     [](PerformanceInputs* in) { in->model.num_engines = 4; },
     kInputEngines,
     {0, 0},
     {-65, 0}},
    // At the limit the higher value is the limit itself.
    {"stall at its limit",
     [](PerformanceInputs* in) { in->model.stall_angle = 45; },
     kInputStallAngle,
     {0, 0},
     {0, 2}},
    {"thrust at idle",
     [](PerformanceInputs* in) { in->model.idle_thrust = 3000; },
     kInputThrust,
     {12, 0},
     {0, 0}},
    // The outline's figures change inside the formulas: 54 and 44 decimetres of semi-span.
    // The span enters the wing factor too: 44 gives K = 89 and a minimum of 62.
    {"wing semi-span", NoChange, kInputWingSemiSpan, {-6, 0}, {6, 1}},
    {"tail semi-span", NoChange, kInputTailplaneSemiSpan, {-3, 0}, {2, 0}},
    // A chord of 55 gives K = 89 and a minimum of 62; 45 gives K = 91 and 61.
    {"root chord", NoChange, kInputRootChord, {0, 1}, {0, 0}},
    // A thrust of 0 (from a file) is below idle: either way it is brought up to 750.
    {"thrust below its limit",
     [](PerformanceInputs* in) { in->model.thrust = 0; },
     kInputThrust,
     {122, 0},
     {122, 0}},
    // Without a root chord there is no minimum speed to change.
    {"no minimum",
     [](PerformanceInputs* in) { in->figures.root_chord = 0; },
     kInputDryWeight,
     {0, kChangeUndefined},
     {0, kChangeUndefined}},
};

TEST(SpeedSensitivityTest, ChangesOfBothSpeedsForTenPercentOrOneCountEitherWay) {
  for (const SensitivityCase& c : kSensitivityCases) {
    PerformanceInputs in = DefaultInputs();
    c.change(&in);
    const SpeedSensitivity s = SensitivityOf(in, c.input);
    EXPECT_EQ(c.higher.max_speed, s.higher.max_speed) << c.name;
    EXPECT_EQ(c.higher.min_speed, s.higher.min_speed) << c.name;
    EXPECT_EQ(c.lower.max_speed, s.lower.max_speed) << c.name;
    EXPECT_EQ(c.lower.min_speed, s.lower.min_speed) << c.name;
  }
}

TEST(SpeedSensitivityTest, ScaledValuesStayWithinLimitsAndRoundHalfAway) {
  PerformanceInputs in = DefaultInputs();
  in.model.airframe_weight = 99000;
  EXPECT_DOUBLE_EQ(100000, ScaledInputValue(in, kInputDryWeight, 1.1));
  EXPECT_DOUBLE_EQ(89100, ScaledInputValue(in, kInputDryWeight, 0.9));
  in.model.airframe_weight = 505;  // 555.5 and 454.5: the one rounds up, the other is raised
  EXPECT_DOUBLE_EQ(556, ScaledInputValue(in, kInputDryWeight, 1.1));
  EXPECT_DOUBLE_EQ(500, ScaledInputValue(in, kInputDryWeight, 0.9));
  EXPECT_DOUBLE_EQ(double(2.2f), ScaledInputValue(in, kInputAirframeDrag, 1.1));
  EXPECT_DOUBLE_EQ(54, ScaledInputValue(in, kInputWingSemiSpan, 1.1));
  EXPECT_DOUBLE_EQ(44, ScaledInputValue(in, kInputWingSemiSpan, 0.9));
  in.model.num_engines = 2;  // a count: one whole engine either way, never a tenth
  EXPECT_DOUBLE_EQ(3, ScaledInputValue(in, kInputEngines, 1.1));
  EXPECT_DOUBLE_EQ(1, ScaledInputValue(in, kInputEngines, 0.9));
}

TEST(SpeedCurveTest, SpansTheLimitsWithTheCurrentValueMarked) {
  const PerformanceInputs in = DefaultInputs();
  SpeedCurve curve;
  SampleSpeedCurve(in, kInputThrust, &curve);
  ASSERT_EQ(kCurveSampleCount, curve.count);
  EXPECT_DOUBLE_EQ(750, curve.values[0]);
  EXPECT_DOUBLE_EQ(500000, curve.values[kCurveSampleCount - 1]);
  EXPECT_DOUBLE_EQ(3000, curve.current);
  for (int i = 1; i < curve.count; ++i) {
    EXPECT_GT(curve.values[i], curve.values[i - 1]);
    EXPECT_GE(curve.speeds[i].max_speed, curve.speeds[i - 1].max_speed);  // more thrust, faster
    EXPECT_EQ(61, curve.speeds[i].min_speed);                             // thrust: no effect
  }
}

TEST(SpeedCurveTest, ShortWholeNumberRangeTakesEachValueOnce) {
  const PerformanceInputs in = DefaultInputs();
  SpeedCurve curve;
  SampleSpeedCurve(in, kInputEngines, &curve);
  ASSERT_EQ(4, curve.count);
  const int32_t max_speeds[] = {244, 345, 423, 488};  // 244 times the root of the engines
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(i + 1, curve.values[i]);
    EXPECT_EQ(max_speeds[i], curve.speeds[i].max_speed) << i;
  }
}

}  // namespace
