/*
 * Checks that the properties dialog prints the model's fields, reads them back on OK within their
 * limits, and leaves model and dirty flag alone on Cancel. Values make a round trip through the
 * text of the boxes, so the printed precision decides what an unedited OK stores. Run queues a
 * script that plays the user and then opens the dialog; afterwards the tests look at the global
 * flight_model and document, and at the record of the closed dialog from LastRun.
 */
#include "dialogs/properties_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "document/document.h"
#include "model/flight_model.h"
#include "resources/parameter_dialogs.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

class PropertiesDialogTest : public CoreFixture {
 protected:
  void Run(std::function<void()> script) {
    fake::state.dialog_scripts.push_back(std::move(script));
    OpenPropertiesDialog();
  }
  // Valid only after at least one Run, since back() needs an element; it gives the most recent
  // dialog, with its final controls and result.
  const fake::DialogRun& LastRun() { return fake::state.dialogs.back(); }
};

TEST_F(PropertiesDialogTest, ShowsEveryFieldAsPrinted) {
  flight_model.dihedral = -20.0f;
  flight_model.cargo_load = 1234;
  flight_model.biplane = 1;
  Run([] { fake::PressCancel(); });
  const std::pair<int, const char*> texts[] = {
      {kIdDryWeight, "5000"},    {kIdAirframeDrag, "2.00"}, {kIdUcDrag, "0.50"},
      {kIdAirbrakeDrag, "1.00"}, {kIdDihedral, "-20.00"},   {kIdIncidence, "2.00"},
      {kIdEfficiency, "1.50"},   {kIdStallAngle, "15.00"},  {kIdControlPower, "2.00"},
      {kIdRollInertia, "1.50"},  {kIdPitchInertia, "1.50"}, {kIdCargo, "1234"},
      {kIdHighSpeed, "300"},     {kIdMaxCeiling, "64000"},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(text, LastRun().controls.at(id).text) << id;
  const std::pair<int, int> checks[] = {
      {kIdRetracts, 1}, {kIdBiplane, 1},   {kIdTailDragger, 0}, {kIdEjector, 1},
      {kIdFlaps, 1},    {kIdAirbrakes, 1}, {kIdAutopilot, 0},
  };
  for (const auto& [id, checked] : checks) EXPECT_EQ(checked, LastRun().controls.at(id).checked);
}

// Pressing OK reads every box again, edited or not: 2.345 was printed as "2.35", so 2.35f replaces
// it. The same press marks the document dirty and repaints once, even though the user changed
// nothing.
TEST_F(PropertiesDialogTest, OkWithoutChangesRoundsEveryFloatToTwoDecimals) {
  flight_model.airframe_drag = 2.345f;
  flight_model.uc_drag = 0.567f;
  flight_model.dihedral = -1.234f;
  flight_model.stall_angle = 15.555f;
  flight_model.pitch_inertia = 1.499f;
  Run([] { fake::PressOk(); });
  EXPECT_EQ(2.35f, flight_model.airframe_drag);
  EXPECT_EQ(0.57f, flight_model.uc_drag);
  EXPECT_EQ(-1.23f, flight_model.dihedral);
  EXPECT_EQ(15.56f, flight_model.stall_angle);
  EXPECT_EQ(1.50f, flight_model.pitch_inertia);
  EXPECT_EQ(1, LastRun().result);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(1, fake::state.repaints);
}

// Both starting values matter: Cancel must neither set a 0 to 1 nor clear a 1 left by an earlier
// edit.
TEST_F(PropertiesDialogTest, CancelLeavesDirtyAsItWas) {
  for (int dirty : {0, 1}) {
    document.dirty = dirty;
    Run([] {
      fake::Type(kIdDryWeight, "9999");
      fake::PressCancel();
    });
    EXPECT_EQ(dirty, document.dirty);
    EXPECT_EQ(5000, flight_model.airframe_weight);
  }
}

// "abc" reads as 0 and is raised to the lower limit 0.2, and -1e39, beyond the float range, ends
// at -20. Typed text keeps its precision: 3.14159 is not cut to the two decimals used for
// printing.
TEST_F(PropertiesDialogTest, TypedFloatsAreRoundedToSinglePrecisionThenLimited) {
  Run([] {
    fake::Type(kIdAirframeDrag, "abc");
    fake::Type(kIdUcDrag, "3.14159");
    fake::Type(kIdDihedral, "-1e39");
    fake::Type(kIdEfficiency, "4.9");
    fake::PressOk();
  });
  EXPECT_EQ(0.2f, flight_model.airframe_drag);
  EXPECT_EQ(3.14159f, flight_model.uc_drag);
  EXPECT_EQ(-20.0f, flight_model.dihedral);
  EXPECT_EQ(4.9f, flight_model.wing_efficiency);  // above the "3.0" of the range text
}

TEST_F(PropertiesDialogTest, FloatsPrintedLongerThanTheBoxIsReadEndAtTheirLimit) {
  flight_model.dihedral = -3.4e38f;
  flight_model.incidence = 3.4e38f;
  Run([] {
    // A sign, 39 digits, the point and two decimals make 43 characters. Cutting the text to 39
    // leaves the sign and 38 digits, about -3.4e37, which is still far below -20, so the limit
    // hides the lost digits.
    EXPECT_EQ(43u, fake::Find(kIdDihedral).text.size());
    fake::PressOk();
  });
  EXPECT_EQ(-20.0f, flight_model.dihedral);
  EXPECT_EQ(10.0f, flight_model.incidence);
}

TEST_F(PropertiesDialogTest, CheckBoxesAreStoredAsTheirState) {
  Run([] {
    fake::Click(kIdRetracts);  // was checked
    fake::Click(kIdBiplane);   // was not
    fake::PressOk();
  });
  EXPECT_EQ(0, flight_model.retracts);
  EXPECT_EQ(1, flight_model.biplane);
}

// A loaded file is not clamped: a flag of 5 shows checked, one of -3 unchecked, so that OK
// without a click stores what ClampModel would make of them.
TEST_F(PropertiesDialogTest, FlagsOutOfRangeShowAsTheirLimit) {
  flight_model.retracts = 5;
  flight_model.biplane = -3;
  flight_model.autopilot = 2;
  Run([] { fake::PressOk(); });
  EXPECT_EQ(1, LastRun().controls.at(kIdRetracts).checked);
  EXPECT_EQ(0, LastRun().controls.at(kIdBiplane).checked);
  EXPECT_EQ(1, flight_model.retracts);
  EXPECT_EQ(0, flight_model.biplane);
  EXPECT_EQ(1, flight_model.autopilot);
}

// Greying must not lose data: OK reads the disabled boxes as well, so 777 and the autopilot flag
// survive in a version 1 file. Autopilot is set to 1 because its default of 0 would not reveal a
// dropped value.
TEST_F(PropertiesDialogTest, VersionOneGreysTheNewFileFieldsButStillReadsThem) {
  const int new_file_only[] = {kIdCargo, kIdHighSpeed, kIdMaxCeiling, kIdAutopilot};
  for (int version : {1, 2, 0}) {
    document.format_version = version;
    flight_model.cargo_load = 777;
    flight_model.autopilot = 1;
    Run([] { fake::PressOk(); });
    // Going through all recorded controls, not just the four listed, also catches a control that
    // is greyed by mistake.
    for (const auto& [id, control] : LastRun().controls) {
      const bool greyed =
          version == 1 && std::find(std::begin(new_file_only), std::end(new_file_only), id) !=
                              std::end(new_file_only);
      EXPECT_EQ(greyed ? 0 : 1, control.enabled) << "version " << version << " control " << id;
    }
    EXPECT_EQ(777, flight_model.cargo_load);
    EXPECT_EQ(1, flight_model.autopilot);
  }
  // The log runs on across the three dialogs, so entries 1 to 4 come from the first one. Version 1
  // therefore has to stay first in the loop.
  EXPECT_EQ("enable 3020 0", fake::state.log.at(1));  // in the order 3020, 3021, 3022, 3007
  EXPECT_EQ("enable 3007 0", fake::state.log.at(4));
}

}  // namespace
