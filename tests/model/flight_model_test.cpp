/*
 * Limits and resets of the program-wide flight model are checked here. ClampModel takes no
 * arguments, so the clamping tests write into flight_model, call it and read the fields back. One
 * test checks the limit tables themselves, since clamping relies on them being ordered. The last
 * one fills document, view and outline state with marker values to show which of them ResetModel
 * replaces and which it leaves.
 */
#include "model/flight_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/document/model_reset.h"
#include "document/document.h"
#include "model/model_file_layout.h"
#include "model/outline.h"
#include "tests/support/core_fixture.h"
#include "view/view_state.h"

namespace {

class FlightModelTest : public CoreFixture {};

TEST_F(FlightModelTest, DefaultsAreUnchangedByClamping) {
  flight_model = kModelDefaults;
  ClampModel();
  // Comparing the bytes covers the whole record at once, so a new default outside its limits, or
  // one that breaks the thrust coupling, fails here.
  EXPECT_EQ(0, std::memcmp(&flight_model, &kModelDefaults, sizeof(FlightModel)));
}

// ClampModel bounds each field without a branch on its value, which gives the limits only
// when every limit lies at or below its maximum.
TEST_F(FlightModelTest, EveryMinimumIsAtMostItsMaximum) {
  const auto check = [](const auto& block) {
    for (const Parameter& line : block) {
      // A parameter line points at either a float or an integer member; a null float_field means
      // that int_field is the one to use. The limits are FlightModel records too, so the same
      // member pointer picks the value from both.
      if (line.float_field != nullptr) {
        EXPECT_LE(kModelMinimum.*line.float_field, kModelMaximum.*line.float_field) << line.key;
      } else {
        EXPECT_LE(kModelMinimum.*line.int_field, kModelMaximum.*line.int_field) << line.key;
      }
    }
  };
  check(kCommonBlock);
  check(kFullEngineBlock);
  check(kShortEngineBlock);
}

struct IntCase {
  const char* name;
  int32_t FlightModel::*field;
  int32_t value;
  int32_t expected;
};

TEST_F(FlightModelTest, IntegerFieldsClampToTheirLimits) {
  const IntCase cases[] = {
      {"engines 0", &FlightModel::num_engines, 0, 1},
      {"engines -3", &FlightModel::num_engines, -3, 1},
      {"engines 4", &FlightModel::num_engines, 4, 4},
      {"engines 5", &FlightModel::num_engines, 5, 4},
      {"fuel weight 10", &FlightModel::fuel_weight, 10, 50},
      {"fuel consumption -1", &FlightModel::fuel_consumption, -1, 0},
      {"weight at minimum", &FlightModel::airframe_weight, 500, 500},
      {"weight int min", &FlightModel::airframe_weight, INT32_MIN, 500},
      {"cargo int max", &FlightModel::cargo_load, INT32_MAX, 100000},
      {"flag 7", &FlightModel::biplane, 7, 1},
  };
  for (const IntCase& c : cases) {
    // Starting each row from the defaults keeps one row's value, and whatever clamping did to it,
    // out of the next.
    flight_model = kModelDefaults;
    flight_model.*c.field = c.value;
    ClampModel();
    EXPECT_EQ(c.expected, flight_model.*c.field) << c.name;
  }
}

struct FloatCase {
  const char* name;
  float FlightModel::*field;
  float value;
  float expected;
};

TEST_F(FlightModelTest, FloatFieldsClampAsSinglePrecision) {
  // Expected values are float literals because the comparison is exact: 0.2f differs from the
  // double 0.2. A NaN has to become the lower limit, while infinity goes to the upper one.
  const FloatCase cases[] = {
      {"drag 0.1", &FlightModel::airframe_drag, 0.1f, 0.2f},
      {"drag 0.2", &FlightModel::airframe_drag, 0.2f, 0.2f},
      {"drag 10.0", &FlightModel::airframe_drag, 10.0f, 10.0f},
      {"drag 12.5", &FlightModel::airframe_drag, 12.5f, 10.0f},
      {"drag NaN", &FlightModel::airframe_drag, std::nanf(""), 0.2f},
      {"drag inf", &FlightModel::airframe_drag, INFINITY, 10.0f},
      {"dihedral -25", &FlightModel::dihedral, -25.0f, -20.0f},
      {"incidence 10", &FlightModel::incidence, 10.0f, 10.0f},
  };
  for (const FloatCase& c : cases) {
    flight_model = kModelDefaults;
    flight_model.*c.field = c.value;
    ClampModel();
    EXPECT_EQ(c.expected, flight_model.*c.field) << c.name;
  }
}

struct ThrustCase {
  int32_t idle, thrust, reheat_thrust;
  int32_t expected_thrust, expected_reheat;
};

TEST_F(FlightModelTest, CoupledThrustRules) {
  // Idle thrust is limited first, then thrust is held between idle and 500000, then reheat thrust
  // between thrust and one and a half times thrust, rounded down. With thrust 3001, a reheat of
  // 9000 becomes 4501, from 4501.5. An idle of 700000 drops to 500000 and pulls a thrust of 12 up
  // with it.
  const ThrustCase cases[] = {
      {5000, 3000, 3750, 5000, 5000},
      {750, 3001, 9000, 3001, 4501},
      {750, 600000, 800000, 500000, 750000},
      {700000, 12, 0, 500000, 500000},
      {0, 0, 100, 0, 0},
      {750, 3000, 0, 3000, 3000},
  };
  for (const ThrustCase& c : cases) {
    flight_model = kModelDefaults;
    flight_model.idle_thrust = c.idle;
    flight_model.thrust = c.thrust;
    flight_model.reheat_thrust = c.reheat_thrust;
    // The bounds on reheat_thrust are expected even with the reheat flag off.
    flight_model.reheat = 0;
    ClampModel();
    EXPECT_EQ(c.expected_thrust, flight_model.thrust) << c.idle << " " << c.thrust;
    EXPECT_EQ(c.expected_reheat, flight_model.reheat_thrust) << c.idle << " " << c.thrust;
  }
}

TEST_F(FlightModelTest, ResetRestoresDefaultsButKeepsVersionNameAndDisplay) {
  document.format_version = 2;
  CopyPath(document.current_path, "jet.fmd");
  document.dirty = 1;
  view_state.zoom = 2.0f;
  view_state.pan_x = 5;
  view_state.pan_y = -5;
  view_state.x_centre = 123;
  display_options.show_grid = 0;
  flight_model.thrust = 1;
  outline[7] = {1, 2};
  // This point lies past the end of kDefaultOutline, so the reset must leave it alone.
  outline[21] = {77, 88};
  ResetModel();
  EXPECT_EQ(0, std::memcmp(&flight_model, &kModelDefaults, sizeof(FlightModel)));
  EXPECT_EQ(0, std::memcmp(outline, kDefaultOutline, sizeof(kDefaultOutline)));
  EXPECT_EQ(77, outline[21].x);
  EXPECT_EQ(88, outline[21].y);
  // Zoom and pan go back to their start values, but x_centre and the grid option below survive.
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_EQ(0, view_state.pan_x);
  EXPECT_EQ(0, view_state.pan_y);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(2, document.format_version);
  EXPECT_STREQ("jet.fmd", document.current_path);
  EXPECT_EQ(123, view_state.x_centre);
  EXPECT_EQ(0, display_options.show_grid);
}

}  // namespace
