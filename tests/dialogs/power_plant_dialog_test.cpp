/*
 * Checks how the power plant dialog fills its boxes, greys its options by file version and engine
 * type, and writes back on OK. The tests prepare the global document and flight_model, then hand
 * Run a script that plays the user while the dialog is open and ends by pressing OK or Cancel.
 * Expectations inside the script see the live controls, and those after Run see what was stored.
 * Enabling and Checks pack control states into strings of digits, so that one comparison covers a
 * whole group.
 */
#include "dialogs/power_plant_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/document/model_reset.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/parameter_dialogs.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

class PowerPlantDialogTest : public CoreFixture {
 protected:
  // The script must be queued before the dialog opens, because OpenPowerPlantDialog returns only
  // after the script has run and closed it.
  void Run(std::function<void()> script) {
    fake::state.dialog_scripts.push_back(std::move(script));
    OpenPowerPlantDialog();
  }
  const fake::DialogRun& LastRun() { return fake::state.dialogs.back(); }

  // The enabling of the controls that can change, as 1/0 in the order 7004 7005 7007 7021 7014.
  static std::string Enabling() {
    std::string flags;
    for (int id : {kIdAfterburner, kIdVectoredThrust, kIdMaxVectorAngle, kIdAfterburnerThrust,
                   kIdFuelConsumption}) {
      flags += fake::Find(id).enabled ? '1' : '0';
    }
    return flags;
  }
  // The digits stand for Prop, Jet, Afterburner and Vectored thrust: "1010" is a propeller whose
  // afterburner box is still checked.
  static std::string Checks() {
    std::string flags;
    for (int id : {kIdProp, kIdJet, kIdAfterburner, kIdVectoredThrust}) {
      flags += fake::Find(id).checked ? '1' : '0';
    }
    return flags;
  }
};

TEST_F(PowerPlantDialogTest, ShowsEveryFigureAsAnInteger) {
  Run([] {
    const std::map<int, std::string> texts = {
        {kIdFuelWeight, "1000"},        {kIdNumEngines, "1"},        {kIdMaxVectorAngle, "100"},
        {kIdFuelConsumption, "1000"},   {kIdIdleThrust, "750"},      {kIdMaxThrust, "3000"},
        {kIdAfterburnerThrust, "3750"}, {kIdRestartHeight, "50000"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(text, fake::Find(id).text) << id;
    EXPECT_EQ("0100", Checks());  // the default is a jet without options
    fake::PressCancel();
  });
}

struct StartCase {
  int32_t version, jet_engine, reheat, vectored_thrust;
  const char* checks;    // Prop, Jet, Afterburner, Vectored thrust
  const char* enabling;  // 7004 7005 7007 7021 7014
};

// The two option boxes are usable only with a jet, while each figure follows its own box whatever
// the engine. So {2, 0, 1, 1} gives "00111": both boxes grey, but vector angle and afterburner
// thrust open. Version 1 greys all five.
TEST_F(PowerPlantDialogTest, StartEnablingFollowsTheVersionAndTheBoxes) {
  const StartCase cases[] =
      {
          {1, 1, 1, 1, "0111", "00000"},  // an old file: no options, no consumption
          {1, 0, 0, 0, "1000", "00000"}, {2, 1, 1, 0, "0110", "11011"},
          {2, 1, 0, 1, "0101", "11101"}, {2, 0, 1, 1, "1011", "00111"},
          {0, 1, 1, 0, "0110", "11011"},  // another version number starts as version 2
          {2, 2, 0, 0, "0000", "00001"},  // a loaded engine type of 2 checks neither
      };
  // Each row writes all four globals, so no reset is needed between rows.
  for (const StartCase& c : cases) {
    document.format_version = c.version;
    flight_model.jet_engine = c.jet_engine;
    flight_model.reheat = c.reheat;
    flight_model.vectored_thrust = c.vectored_thrust;
    Run([&c] {
      EXPECT_EQ(c.checks, Checks()) << "version " << c.version << " jet " << c.jet_engine;
      EXPECT_EQ(c.enabling, Enabling()) << "version " << c.version << " jet " << c.jet_engine;
      EXPECT_EQ(1, fake::Find(kIdIdleThrust).enabled);
      EXPECT_EQ(1, fake::Find(kIdRestartHeight).enabled);
      fake::PressCancel();
    });
  }
}

// Reheat starts the dialog at "11011"; the click clears only the first two digits, and OK still
// stores the greyed afterburner box as 1.
TEST_F(PowerPlantDialogTest, PropOnAVersionTwoJetGreysTheOptionsButKeepsThem) {
  document.format_version = 2;
  flight_model.reheat = 1;
  Run([] {
    fake::Click(kIdProp);
    EXPECT_EQ(0, flight_model.jet_engine);  // at once
    EXPECT_EQ("1010", Checks());
    EXPECT_EQ("00011", Enabling());  // 7021 keeps its enabling
    fake::PressOk();
  });
  EXPECT_EQ(0, flight_model.jet_engine);
  EXPECT_EQ(1, flight_model.reheat);
}

TEST_F(PowerPlantDialogTest, JetOnAVersionTwoPropellerFreesTheOptionsOnly) {
  document.format_version = 2;
  flight_model.jet_engine = 0;
  flight_model.vectored_thrust = 1;
  Run([] {
    EXPECT_EQ("00101", Enabling());
    fake::Click(kIdJet);
    EXPECT_EQ(1, flight_model.jet_engine);
    EXPECT_EQ("0101", Checks());
    EXPECT_EQ("11101", Enabling());
    fake::PressOk();
  });
  EXPECT_EQ(1, flight_model.jet_engine);
}

TEST_F(PowerPlantDialogTest, ClickingTheCheckedEngineKeepsItChecked) {
  Run([] {
    fake::Click(kIdJet);  // the box unchecks itself, then the click checks it again
    EXPECT_EQ("0100", Checks());
    fake::Click(kIdProp);
    fake::Click(kIdProp);
    EXPECT_EQ("1000", Checks());
    fake::PressOk();
  });
  EXPECT_EQ(0, flight_model.jet_engine);
}

// Clicks change the enabling for versions above 1, so 3 acts like 2. Version 0 starts with the
// enabling of version 2, yet its clicks leave that as it was. The boxes themselves toggle even
// when greyed, which is why both options end as 1 in version 1 too.
TEST_F(PowerPlantDialogTest, OptionClicksSwitchTheirFigureInVersionTwoOnly) {
  for (int version : {2, 1, 0, 3}) {
    document.format_version = version;
    Run([version] {
      const std::string before = Enabling();
      fake::Click(kIdAfterburner);
      fake::Click(kIdVectoredThrust);
      EXPECT_EQ(version > 1 ? "11111" : before, Enabling()) << version;
      fake::Click(kIdProp);
      EXPECT_EQ(version > 1 ? "00111" : before, Enabling()) << version;
      fake::PressOk();
    });
    EXPECT_EQ(1, flight_model.reheat);
    EXPECT_EQ(1, flight_model.vectored_thrust);
    EXPECT_EQ(0, flight_model.jet_engine);  // version 1 still switches the engine
    // OK has stored both options as 1; without a reset the next pass would start with them checked
    // and its clicks would turn them off.
    ResetModel();
  }
}

// The click writes flight_model.jet_engine while the dialog is still open, so Cancel has to put
// the old value back, and without marking the document dirty.
TEST_F(PowerPlantDialogTest, CancelUndoesTheEngineChosenMeanwhile) {
  Run([] {
    fake::Click(kIdProp);
    EXPECT_EQ(0, flight_model.jet_engine);
    fake::PressCancel();
  });
  EXPECT_EQ(1, flight_model.jet_engine);
  EXPECT_EQ(0, document.dirty);
}

TEST_F(PowerPlantDialogTest, EngineTypeTwoStoresAJetOnOk) {
  flight_model.jet_engine = 2;
  Run([] { fake::PressOk(); });
  EXPECT_EQ(1, flight_model.jet_engine);
  EXPECT_EQ(1, document.dirty);
}

// The limits are coupled upwards: idle 5000 raises the typed maximum of 3000 to 5000, and that
// raises the untouched afterburner thrust from 3750 to 5000. The larger idle figure is not cut
// down.
TEST_F(PowerPlantDialogTest, ThrustFiguresTypedTogetherMeetTheCoupledLimits) {
  document.format_version = 1;  // the idle box is usable in an old file too
  Run([] {
    fake::Type(kIdIdleThrust, "5000");
    fake::Type(kIdMaxThrust, "3000");
    fake::PressOk();
  });
  EXPECT_EQ(5000, flight_model.idle_thrust);
  EXPECT_EQ(5000, flight_model.thrust);
  EXPECT_EQ(5000, flight_model.reheat_thrust);
}

}  // namespace
