/*
 * Checks how an input box in a dialog template gets its name. A box is looked up by id, its label
 * and column head are found as indices into the template's controls, and the two texts are joined
 * in a buffer and compared with the expected name. Other cases cover controls that no label names
 * and a buffer too small for the name.
 */
#include "resources/box_names.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"

namespace {

// The name a box has from its template's texts.
std::string NameOf(const DialogTemplate& dialog, int id) {
  for (int i = 0; i < dialog.control_count; ++i) {
    if (dialog.controls[i].id != id) continue;
    const BoxLabels labels = FindBoxLabels(dialog, i);
    if (labels.label < 0) return "";
    char name[128];
    JoinBoxName(name, sizeof name, dialog.controls[labels.label].text,
                labels.head >= 0 ? dialog.controls[labels.head].text : nullptr);
    return name;
  }
  // Without this failure a missing control would pass as an unnamed one, since both give the empty
  // string that kIdNameBox expects.
  ADD_FAILURE() << "no control " << id << " in " << dialog.name;
  return "";
}

TEST(BoxNamesTest, EachBoxIsNamedByItsLabelAndARowsBoxesByTheirColumnHeads) {
  const struct {
    const DialogTemplate& dialog;
    int id;
    const char* name;
  } cases[] = {
      {kDialog3, kIdDryWeight, "Dry Weight"},
      {kDialog3, kIdStallAngle, "Stall Angle"},
      {kDialog3, kIdPitchInertia, "Pitch Inertia"},
      {kDialog7, kIdNumEngines, "Number of Engines"},
      {kDialog7, kIdMaxVectorAngle, "Max"},
      {kDialog7, kIdIdleThrust, "Thrust Produced: Idle"},
      {kDialog7, kIdMaxThrust, "Thrust Produced: Maximum"},
      {kDialog7, kIdAfterburnerThrust, "Thrust Produced: Afterburner"},
      {kDialog7, kIdRestartHeight, "Restart Height"},
      {kDialog7, kIdFuelConsumption, "Fuel Consumption"},
      {kDialog17, kIdDistanceBox, "Distance between the points (metres)"},
      {kDialog23, kIdPointXBox, "X (metres)"},
      {kDialog23, kIdPointYBox, "Y (metres)"},
      {kDialog21, kIdParameterChoice, "Parameter"},
      {kDialog21, kIdTargetSpeedBox, "Wanted"},
      {kDialog14, kIdNameBox, ""},  // after a check box: no label names it
  };
  // NameOf returns a std::string, so the comparison is of characters and not of pointers.
  for (const auto& c : cases) EXPECT_EQ(c.name, NameOf(c.dialog, c.id)) << c.dialog.name;
}

TEST(BoxNamesTest, LabelsAndButtonsNameNothing) {
  for (int i = 0; i < kDialog7.control_count; ++i) {
    const ControlKind kind = kDialog7.controls[i].kind;
    // Edit boxes are skipped because they do get labels; the other kinds in this dialog must give
    // -1.
    if (kind == ControlKind::kEdit) continue;
    EXPECT_EQ(-1, FindBoxLabels(kDialog7, i).label) << i;
  }
}

TEST(BoxNamesTest, MarksAndTheClosingColonAreLeftOutAndALongNameIsCutShort) {
  char name[64];
  EXPECT_EQ(4, JoinBoxName(name, sizeof name, "&Find:", nullptr));
  EXPECT_STREQ("Find", name);
  JoinBoxName(name, sizeof name, "Thrust Produced:", "&Idle");
  EXPECT_STREQ("Thrust Produced: Idle", name);
  char small[6];
  // Six bytes hold five characters and the terminator, so the result is 5, the length written and
  // not the length of the full name.
  EXPECT_EQ(5, JoinBoxName(small, sizeof small, "Thrust Produced:", "Idle"));
  EXPECT_STREQ("Thrus", small);
}

}  // namespace
