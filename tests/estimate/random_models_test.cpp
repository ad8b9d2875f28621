// Random outlines and parameter sets, zeros, negatives and the ends of the ranges included,
// through the outline rules and both estimates. Under the sanitizers in CI this is where
// undefined behaviour would show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "app/document/model_reset.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tests/support/core_fixture.h"
#include "view/view_state.h"

namespace {

class RandomModelsTest : public CoreFixture {
 protected:
  std::mt19937 random_{20261222};

  int32_t AnyInt() {
    switch (random_() % 8) {
      case 0:
        return 0;
      case 1:
        return INT32_MAX;
      case 2:
        return INT32_MIN;
      case 3:
        return static_cast<int32_t>(random_());
      default:
        return static_cast<int32_t>(random_() % 801) - 400;
    }
  }

  float AnyFloat() {
    switch (random_() % 8) {
      case 0:
        return 0.0f;
      case 1:
        return std::nanf("");
      case 2:
        return INFINITY;
      case 3:
        return -1e30f;
      default:
        return static_cast<float>(static_cast<int>(random_() % 2001) - 1000) / 100.0f;
    }
  }

  void RandomiseModel() {
    // Fields 1 to 10 are the floats; every field is 32 bits wide.
    char* bytes = reinterpret_cast<char*>(&flight_model);
    for (int field = 0; field < 32; ++field) {
      if (field >= 1 && field <= 10) {
        const float value = AnyFloat();
        std::memcpy(bytes + 4 * field, &value, 4);
      } else {
        const int32_t value = AnyInt();
        std::memcpy(bytes + 4 * field, &value, 4);
      }
    }
    for (OutlinePoint& p : outline) p = {AnyInt(), AnyInt()};
  }
};

// The mirror partner of each editable point; -1 where there is none.
constexpr int kPartner[kEditablePointCount] = {-1, 3,  4,  1,  2,  -1, -1, 9,  10, 7,
                                               8,  13, 14, 11, 12, -1, -1, -1, -1};

TEST_F(RandomModelsTest, RulesTouchOnlyThePointAndItsMirror) {
  for (int round = 0; round < 200000; ++round) {
    RandomiseModel();
    view_state.x_centre = static_cast<int32_t>(random_() % 40000) - 20000;
    view_state.plan_width = static_cast<int32_t>(random_() % 70000) - 12;
    const int n = static_cast<int>(random_() % kEditablePointCount);
    Outline before;
    std::memcpy(before, outline, sizeof outline);
    ApplyOutlineConstraints(n, CurrentOutlineBounds());
    for (int i = 0; i < kOutlinePointCount; ++i) {
      if (i == n || i == kPartner[n]) continue;
      ASSERT_EQ(before[i].x, outline[i].x) << "case " << n << " moved point " << i;
      ASSERT_EQ(before[i].y, outline[i].y) << "case " << n << " moved point " << i;
    }
    if (kPartner[n] >= 0) {
      ASSERT_EQ(outline[n].x, outline[kPartner[n]].x);
      if (outline[n].y != INT32_MIN) {
        ASSERT_EQ(-outline[n].y, outline[kPartner[n]].y);
      }
    }
    if (n == 0 || n == 5 || n == 6) {
      ASSERT_EQ(0, outline[n].y);
    }
    if (n == 17 || n == 18) {
      ASSERT_EQ(kFinRootY, outline[n].y);
    }
    if (n == 15 || n == 16) {
      ASSERT_TRUE(outline[n].y >= 100 && outline[n].y <= 286);
    }
  }
}

TEST_F(RandomModelsTest, EstimatesAreSpeedsOrUndefined) {
  for (int round = 0; round < 200000; ++round) {
    RandomiseModel();
    const int32_t max_speed = EstimateMaxSpeed();
    const int32_t min_speed = EstimateMinSpeed();
    ASSERT_TRUE(max_speed == kSpeedUndefined || max_speed >= 0) << max_speed;
    ASSERT_TRUE(min_speed == kSpeedUndefined || min_speed >= 0) << min_speed;
  }
}

// For ordinary aircraft the stepwise maximum speed agrees with its closed form, to within the
// truncations of the steps.
TEST_F(RandomModelsTest, MaximumSpeedAgreesWithItsClosedForm) {
  for (int round = 0; round < 20000; ++round) {
    ResetModel();
    flight_model.thrust = static_cast<int32_t>(random_() % 100000) + 1;
    flight_model.num_engines = static_cast<int32_t>(random_() % 4) + 1;
    flight_model.airframe_drag = static_cast<float>(random_() % 1000 + 20) / 100.0f;
    flight_model.airframe_weight = static_cast<int32_t>(random_() % 99500) + 500;
    outline[7].y = static_cast<int32_t>(random_() % 300) + 20;
    outline[11].y = static_cast<int32_t>(random_() % 200) + 20;
    outline[15].y = static_cast<int32_t>(random_() % 187) + 100;
    BuildScaledOutline();
    const double f_t_s = FinHeight() + TailplaneSemiSpan() + WingSemiSpan();
    const double closed = std::sqrt(4096.0 * flight_model.thrust * flight_model.num_engines /
                                    (f_t_s * flight_model.airframe_drag));
    ASSERT_NEAR(closed, EstimateMaxSpeed(), 1.0);
  }
}

// The estimates of records give the program-wide figures to the bit, and asking them writes no
// program-wide record: a "what if" leaves the paint's scaled outline as it was.
TEST_F(RandomModelsTest, EstimatesOfRecordsMatchAndWriteNothing) {
  for (int round = 0; round < 20000; ++round) {
    RandomiseModel();
    for (OutlinePoint& p : scaled_outline) p = {12345, -12345};
    const AirframeFigures figures = MeasureOutline(outline, view_state.units_per_meter);
    const int32_t max_speed = MaxSpeedOf(flight_model, figures);
    const int32_t min_speed = MinSpeedOf(flight_model, figures);
    for (const OutlinePoint& p : scaled_outline) ASSERT_TRUE(p.x == 12345 && p.y == -12345);
    ASSERT_EQ(EstimateMaxSpeed(), max_speed);
    ASSERT_EQ(EstimateMinSpeed(), min_speed);
  }
}

}  // namespace
