/*
 * Checks the properties and power plant dialogs, which edit the global flight_model, for what OK,
 * Cancel and typed text do to it. A test queues a script that plays the user, then calls the open
 * function, which runs the script before it returns. Whatever the button, the model is limited to
 * its ranges and the window repainted once. OK also keeps the edits and marks the document dirty,
 * while Cancel puts the old values back.
 */
#include "dialogs/parameter_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/parameter_dialogs.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

// Pairs a template, from which the boxes to change are listed, with the function that opens the
// dialog.
struct ParameterDialog {
  const DialogTemplate* dialog;
  int (*open)();
};

const ParameterDialog kBoth[] = {{&kDialog3, OpenPropertiesDialog},
                                 {&kDialog7, OpenPowerPlantDialog}};

// Plays a user who changes every box of the dialog before pressing the given button.
void ChangeEverything(const DialogTemplate& dialog) {
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    // "123.456" lies outside the range of several fields and has a fraction, so it exercises
    // limiting and truncation together.
    if (control.kind == ControlKind::kEdit) fake::Type(control.id, "123.456");
    if (control.kind == ControlKind::kAutoCheckBox) fake::Click(control.id);
  }
}

// Every field within its limits, none at a default, floats that two decimals cannot show.
FlightModel UnusualModel() {
  FlightModel model = kModelDefaults;
  model.airframe_weight = 12345;
  model.airframe_drag = 2.345f;
  // Equal to 0.0f in a comparison but different in its bits, so a value that went through a box as
  // text would show up.
  model.dihedral = -0.0f;
  model.incidence = 1.0f / 3.0f;
  model.stall_angle = 33.333f;
  model.retracts = 0;
  model.biplane = 1;
  model.jet_engine = 0;
  model.reheat = 1;
  model.num_engines = 3;
  model.idle_thrust = 1001;
  model.thrust = 2002;
  model.reheat_thrust = 2500;
  model.restart_alt = 77;
  model.cargo_load = 99;
  return model;
}

class ParameterDialogTest : public CoreFixture {};

TEST_F(ParameterDialogTest, CancelRestoresEveryFieldBitForBit) {
  for (const ParameterDialog& each : kBoth) {
    for (bool by_button : {true, false}) {
      document.format_version = 2;
      flight_model = UnusualModel();
      fake::state.repaints = 0;
      // Holding a reference is fine, as the entries of kBoth outlive the script.
      fake::state.dialog_scripts.push_back([&each, by_button] {
        ChangeEverything(*each.dialog);
        if (by_button) fake::PressCancel();  // otherwise the dialog is destroyed
      });
      each.open();
      const FlightModel expected = UnusualModel();
      // Compares bytes, because == would accept 0.0f in place of -0.0f. One third likewise cannot
      // survive a trip through two decimals.
      EXPECT_EQ(0, std::memcmp(&expected, &flight_model, sizeof expected)) << each.dialog->name;
      EXPECT_EQ(0, fake::state.dialogs.back().result);
      EXPECT_EQ(0, document.dirty);
      EXPECT_EQ(1, fake::state.repaints);
    }
  }
}

TEST_F(ParameterDialogTest, CancelStillClampsALoadedModelAndRepaintsOnce) {
  for (const ParameterDialog& each : kBoth) {
    flight_model.airframe_weight = 1;
    // Every ordered comparison with NaN is false, so a plain test against the two limits would let
    // it through. The limit step has to turn it into 0.2.
    flight_model.airframe_drag = std::numeric_limits<float>::quiet_NaN();
    flight_model.num_engines = 9;
    flight_model.jet_engine = 2;
    document.dirty = 0;
    fake::state.repaints = 0;
    fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
    each.open();
    EXPECT_EQ(500, flight_model.airframe_weight);
    EXPECT_EQ(0.2f, flight_model.airframe_drag);
    EXPECT_EQ(4, flight_model.num_engines);
    EXPECT_EQ(1, flight_model.jet_engine);
    // Bringing a loaded value into range does not count as an edit by the user.
    EXPECT_EQ(0, document.dirty);
    EXPECT_EQ(1, fake::state.repaints);
    EXPECT_EQ("repaint", fake::state.log.back());  // after the dialog has gone
  }
}

TEST_F(ParameterDialogTest, OkKeepsTheEditsLimitedSetsDirtyAndRepaintsOnce) {
  // The model is not reset between the two dialogs, so the checks after the loop see the edits of
  // both.
  for (const ParameterDialog& each : kBoth) {
    document.dirty = 0;
    fake::state.repaints = 0;
    fake::state.dialog_scripts.push_back([&each] {
      ChangeEverything(*each.dialog);
      fake::PressOk();
    });
    each.open();
    EXPECT_EQ(1, fake::state.dialogs.back().result);
    EXPECT_EQ(1, document.dirty);
    EXPECT_EQ(1, fake::state.repaints);
  }
  EXPECT_EQ(500, flight_model.airframe_weight);  // 123 from the first dialog, then limited
  EXPECT_EQ(10.0f, flight_model.airframe_drag);
  EXPECT_EQ(4, flight_model.num_engines);    // 123 from the second
  EXPECT_EQ(123, flight_model.restart_alt);  // read as a number, truncated
}

struct TypedCase {
  int (*open)();
  int control;
  const char* text;
  // Names the field to check, so that one table can cover both dialogs.
  int32_t FlightModel::*field;
  int32_t expected;  // after ClampModel
};

TEST_F(ParameterDialogTest, TypedTextsAreReadByTheBoxRuleThenLimited) {
  const auto properties = OpenPropertiesDialog;
  const auto power_plant = OpenPowerPlantDialog;
  // Two reading rules show up. Some boxes take "1e4" as a number, 10000; others stop at the letter
  // and read 1, which is then raised to the field's minimum. Values too big for 32 bits must not
  // wrap: 4000000000 would turn negative, but the upper limit of 120 is expected. "abc" follows a
  // weight of 5000 and gives 500, so unreadable text does not leave the old value standing.
  const TypedCase cases[] = {
      {properties, kIdHighSpeed, "1e4", &FlightModel::fast_shape_speed, 10000},
      {properties, kIdDryWeight, "1e4", &FlightModel::airframe_weight, 500},  // reads 1
      {properties, kIdDryWeight, "5000.9", &FlightModel::airframe_weight, 5000},
      {properties, kIdDryWeight, "abc", &FlightModel::airframe_weight, 500},
      {properties, kIdDryWeight, "99999999999999", &FlightModel::airframe_weight, 100000},
      {properties, kIdCargo, "250000", &FlightModel::cargo_load, 100000},
      {properties, kIdCargo, "12.9", &FlightModel::cargo_load, 12},
      {properties, kIdCargo, "-1e30", &FlightModel::cargo_load, 0},
      {properties, kIdMaxCeiling, "299.9", &FlightModel::max_ceiling, 299},
      {power_plant, kIdRestartHeight, "1e4", &FlightModel::restart_alt, 10000},
      {power_plant, kIdRestartHeight, "299.9", &FlightModel::restart_alt, 299},
      {power_plant, kIdNumEngines, "1e4", &FlightModel::num_engines, 1},
      {power_plant, kIdNumEngines, "3.9", &FlightModel::num_engines, 3},
      {power_plant, kIdNumEngines, "0", &FlightModel::num_engines, 1},
      {power_plant, kIdFuelWeight, "1e4", &FlightModel::fuel_weight, 50},
      {power_plant, kIdFuelWeight, "abc", &FlightModel::fuel_weight, 50},
      {power_plant, kIdFuelConsumption, "-5", &FlightModel::fuel_consumption, 0},
      {power_plant, kIdMaxVectorAngle, "4000000000", &FlightModel::max_vector_thrust_angle, 120},
  };
  // The model carries over from case to case, so the order of the table is part of the test.
  for (const TypedCase& c : cases) {
    fake::state.dialog_scripts.push_back([&c] {
      fake::Type(c.control, c.text);
      fake::PressOk();
    });
    c.open();
    EXPECT_EQ(c.expected, flight_model.*c.field) << c.control << " " << c.text;
  }
}

TEST_F(ParameterDialogTest, AResultGivenBeforeTheDestroyStands) {
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDryWeight, "6000");
    fake::PressOk();
    // If this Cancel still counted, the weight would go back to its earlier value and the result
    // would be 0.
    fake::PressCancel();  // the dialog has already ended: nothing arrives
  });
  OpenPropertiesDialog();
  EXPECT_EQ(6000, flight_model.airframe_weight);
  EXPECT_EQ(1, fake::state.dialogs.back().result);
}

}  // namespace
