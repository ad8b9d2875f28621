// "DIALOG_3": Aircraft Properties. The controls are listed in tab order: OK, Cancel, the check
// boxes by number, then the edit boxes row by row. Each group box comes before its members, and
// each edit box has its label before it and its range text after it (both 2 units lower, so
// that the text lines up with the text in the box).
#include <iterator>

#include "boundary/window_services.h"
#include "resources/parameter_dialogs.h"

namespace {

// The width is fixed at 50 and the columns below are 61 apart (13, 74, 135, 196), so 11 units stay
// free between neighbours.
constexpr ControlTemplate Flag(int id, const char* text, int x, int y) {
  return {id, ControlKind::kAutoCheckBox, text, x, y, 50, 8, kStyleTabStop};
}

// Group boxes, labels and range texts share the id kControlStatic, so the id cannot tell them
// apart, and they take no tab stop.
constexpr ControlTemplate Group(const char* text, int x, int y, int width, int height) {
  return {kControlStatic, ControlKind::kGroupBox, text, x, y, width, height, 0};
}

// Right aligned, so texts of different lengths end beside their box: 7 + 45 = 52, 3 units before
// the box at 55, and 129 + 50 = 179 before the one at 182.
constexpr ControlTemplate Label(const char* text, int x, int y, int width) {
  return {kControlStatic, ControlKind::kRightText, text, x, y, width, 8, 0};
}

// Starts empty. With the width of 28, a box at 55 ends at 83 and one at 182 ends at 210, just
// before the range texts at 86 and 214.
constexpr ControlTemplate Box(int id, int x, int y) {
  return {id, ControlKind::kEdit, "", x, y, 28, 12, kStyleTabStop | kStyleBorder | kStyleNoHScroll};
}

// The limits are display text; nothing in this table holds a typed value to them.
constexpr ControlTemplate Range(const char* text, int x, int y, int width) {
  return {kControlStatic, ControlKind::kLeftText, text, x, y, width, 8, 0};
}

// Box rows are 14 apart from y 44 in both columns, skipping y 86 on the right for the group
// heading at 89. The last left row, 142, ends at 154, inside its group's bottom edge of 36 + 121 =
// 157; another row there would also mean moving the buttons at 159 and raising the dialog's
// height.
constexpr ControlTemplate kDialog3Controls[] = {
    {kIdOk, ControlKind::kPushButton, "OK", 50, 159, 40, 12, kStyleTabStop},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 160, 159, 40, 12, kStyleTabStop},
    Group("Capabilities", 3, 0, 248, 33),
    Flag(kIdRetracts, "U/C Retracts", 13, 10),
    Flag(kIdBiplane, "Biplane", 74, 10),
    Flag(kIdTailDragger, "Taildragger", 135, 10),
    Flag(kIdEjector, "Ejector", 196, 10),
    Flag(kIdFlaps, "Flaps", 13, 21),
    Flag(kIdAirbrakes, "Airbrakes", 74, 21),
    Flag(kIdAutopilot, "Autopilot", 135, 21),
    Group("Flight Dynamics", 3, 36, 122, 121),
    Label("Dry Weight", 7, 46, 45),
    Box(kIdDryWeight, 55, 44),
    Range("0 - 100k", 86, 46, 38),
    Label("Airframe Drag", 7, 60, 45),
    Box(kIdAirframeDrag, 55, 58),
    Range("0.5 - 10.0", 86, 60, 38),
    Label("U/C Drag", 7, 74, 45),
    Box(kIdUcDrag, 55, 72),
    Range("0.2 - 10.0", 86, 74, 38),
    Label("Airbrake Drag", 7, 88, 45),
    Box(kIdAirbrakeDrag, 55, 86),
    Range("0.2 - 10.0", 86, 88, 38),
    Label("Dihedral", 7, 102, 45),
    Box(kIdDihedral, 55, 100),
    Range(" °", 86, 102, 38),
    Label("Incidence", 7, 116, 45),
    Box(kIdIncidence, 55, 114),
    Range(" °", 86, 116, 38),
    Label("Efficiency", 7, 130, 45),
    Box(kIdEfficiency, 55, 128),
    Range("0.3 - 3.0", 86, 130, 38),
    Label("Stall Angle", 7, 144, 45),
    Box(kIdStallAngle, 55, 142),
    Range("10.0 - 45.0", 86, 144, 38),
    Group("Flight Controls", 128, 36, 123, 51),
    Label("Control Power", 129, 46, 50),
    Box(kIdControlPower, 182, 44),
    Range("0.1 - 10.0", 214, 46, 35),
    Label("Roll Inertia", 129, 60, 50),
    Box(kIdRollInertia, 182, 58),
    Range("0.1 - 10.0", 214, 60, 35),
    Label("Pitch Inertia", 129, 74, 50),
    Box(kIdPitchInertia, 182, 72),
    Range("0.1 - 10.0", 214, 74, 35),
    Group("Miscellaneous", 128, 89, 122, 68),
    Label("Cargo", 129, 102, 50),
    Box(kIdCargo, 182, 100),
    Range("0 - 100k", 214, 102, 35),
    Label("High Speed", 129, 116, 50),
    Box(kIdHighSpeed, 182, 114),
    Range("0 - 10k", 214, 116, 35),
    Label("Max Ceiling", 129, 130, 50),
    Box(kIdMaxCeiling, 182, 128),
    Range("0 - 90k", 214, 130, 35),
};

constexpr int kControlCount = int(std::size(kDialog3Controls));

}  // namespace

// The size leaves 2 units beyond the contents: the groups reach x 251 (3 + 248) and the buttons y
// 171 (159 + 12).
const DialogTemplate kDialog3 = {
    .name = "DIALOG_3",
    .caption = "Aircraft Properties",
    .width = 253,
    .height = 173,
    .controls = kDialog3Controls,
    .control_count = kControlCount,
};
