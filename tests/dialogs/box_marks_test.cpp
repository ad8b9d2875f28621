// The marks of the parameter dialogs' boxes, on the fake platform: each kind of box (read as
// digits, as a number truncated, as a float; bound by another box) is marked while OK would
// change its text, with a tip naming its limits and what OK makes of it, and the mark goes
// once the text is kept as it is. OK still stores what it always did.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/parameter_dialogs.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

class BoxMarksTest : public CoreFixture {
 protected:
  static void Run(int (*open)(), std::function<void()> script) {
    fake::state.dialog_scripts.push_back(std::move(script));
    open();
  }
  static std::string Mark(int id) { return fake::Find(id).mark; }
};

TEST_F(BoxMarksTest, EachKindOfBoxIsMarkedWhileOkWouldChangeItsText) {
  const struct {
    int (*open)();
    int box;
    const char* text;
    const char* mark;  // "" for none
  } cases[] = {
      // Read as digits.
      {OpenPropertiesDialog, kIdDryWeight, "6000", ""},
      {OpenPropertiesDialog, kIdDryWeight, " +6000 ", ""},
      {OpenPropertiesDialog, kIdDryWeight, "5000.9", "500 - 100000: OK makes it 5000"},
      {OpenPropertiesDialog, kIdDryWeight, "1e4", "500 - 100000: OK makes it 500"},
      {OpenPropertiesDialog, kIdDryWeight, "abc", "500 - 100000: OK makes it 500"},
      {OpenPropertiesDialog, kIdDryWeight, "", "500 - 100000: OK makes it 500"},
      {OpenPropertiesDialog, kIdDryWeight, "250000", "500 - 100000: OK makes it 100000"},
      {OpenPropertiesDialog, kIdDryWeight, "99999999999", "500 - 100000: OK makes it 100000"},
      {OpenPowerPlantDialog, kIdNumEngines, "0", "1 - 4: OK makes it 1"},
      {OpenPowerPlantDialog, kIdMaxVectorAngle, "130", "0 - 120°: OK makes it 120"},
      {OpenPowerPlantDialog, kIdFuelConsumption, "-5", "0 - 60000 lb per hr: OK makes it 0"},
      // Read as a number, truncated.
      {OpenPropertiesDialog, kIdHighSpeed, "1e4", ""},
      {OpenPropertiesDialog, kIdCargo, "12.9", "0 - 100000: OK makes it 12"},
      {OpenPropertiesDialog, kIdCargo, "-0.5", "0 - 100000: OK makes it 0"},
      {OpenPropertiesDialog, kIdCargo, "250000", "0 - 100000: OK makes it 100000"},
      {OpenPowerPlantDialog, kIdRestartHeight, "2.5e4", ""},
      {OpenPowerPlantDialog, kIdRestartHeight, "1e400", "0 - 90000 ft: OK makes it 90000"},
      // Read as a float.
      {OpenPropertiesDialog, kIdAirframeDrag, "2.345", ""},
      {OpenPropertiesDialog, kIdEfficiency, "7", "0.3 - 5.0: OK makes it 5.00"},
      {OpenPropertiesDialog, kIdUcDrag, "2.5x", "0.2 - 10.0: OK makes it 2.50"},
      {OpenPropertiesDialog, kIdDihedral, "-30", "-20.0 - 20.0°: OK makes it -20.00"},
      {OpenPropertiesDialog, kIdStallAngle, "20.000000000000000000000000000000000000001",
       "10.0 - 45.0°: OK makes it 20.00"},  // longer than OK reads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " \"" << c.text << "\"");
    ResetProgramState();
    Run(c.open, [&c] {
      fake::Type(c.box, c.text);
      EXPECT_EQ(c.mark, Mark(c.box));
      fake::PressCancel();
    });
  }
}

// The afterburner is bound to 1.5 x the maximum: its mark says so, and goes when the maximum
// grows to allow it; the maximum is bound to at least the idle.
TEST_F(BoxMarksTest, BoxesBoundByAnotherFollowIt) {
  document.format_version = 2;
  flight_model.reheat = 1;
  Run(OpenPowerPlantDialog, [] {
    fake::Type(kIdMaxThrust, "5000");
    EXPECT_EQ("0 - 500000 lb: OK makes it 5000 (from the maximum thrust to 1.5 x it)",
              Mark(kIdAfterburnerThrust));  // its 3750 is below the new maximum
    fake::Type(kIdAfterburnerThrust, "9000");
    EXPECT_EQ("0 - 500000 lb: OK makes it 7500 (from the maximum thrust to 1.5 x it)",
              Mark(kIdAfterburnerThrust));
    fake::Type(kIdMaxThrust, "6000");
    EXPECT_EQ("", Mark(kIdAfterburnerThrust));
    EXPECT_EQ("", Mark(kIdMaxThrust));
    fake::Type(kIdIdleThrust, "7000");
    EXPECT_EQ("0 - 500000 lb: OK makes it 7000 (at least the idle thrust)", Mark(kIdMaxThrust));
    EXPECT_EQ("", Mark(kIdIdleThrust));
    fake::PressOk();
  });
  // OK stores what the tips said, as it always did.
  EXPECT_EQ(7000, flight_model.idle_thrust);
  EXPECT_EQ(7000, flight_model.thrust);
  EXPECT_EQ(9000, flight_model.reheat_thrust);
}

// A model loaded out of its limits shows its boxes marked from the start; the boxes filled from a
// model within them are not.
TEST_F(BoxMarksTest, OutOfRangeValuesAreMarkedWhenTheDialogOpens) {
  flight_model.airframe_weight = 200;
  flight_model.wing_efficiency = 2.345f;  // shown as 2.35, which OK keeps
  Run(OpenPropertiesDialog, [] {
    EXPECT_EQ("500 - 100000: OK makes it 500", Mark(kIdDryWeight));
    EXPECT_EQ("", Mark(kIdEfficiency));
    EXPECT_EQ("", Mark(kIdCargo));
    fake::Type(kIdDryWeight, "800");
    EXPECT_EQ("", Mark(kIdDryWeight));
    fake::PressOk();
  });
  EXPECT_EQ(800, flight_model.airframe_weight);
}

}  // namespace
