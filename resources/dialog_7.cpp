// "DIALOG_7": Power Plant. The controls are listed in tab order: OK, Cancel, Prop, Jet, the
// number of engines, Afterburner, Vectored thrust, the largest angle, the thrust row, the
// restart height, the fuel boxes. Each group box comes before its members, and each box has
// its label before it and its range text after it.
#include <iterator>

#include "boundary/window_services.h"
#include "resources/parameter_dialogs.h"

namespace {

constexpr ControlTemplate Option(int id, const char* text, int x, int y, int width) {
  return {id, ControlKind::kAutoCheckBox, text, x, y, width, 8, kStyleTabStop};
}

constexpr ControlTemplate Group(const char* text, int x, int y, int width, int height) {
  return {kControlStatic, ControlKind::kGroupBox, text, x, y, width, height, 0};
}

constexpr ControlTemplate Text(const char* text, int x, int y, int width) {
  return {kControlStatic, ControlKind::kLeftText, text, x, y, width, 8, 0};
}

constexpr ControlTemplate Head(const char* text, int x, int y, int width, int height) {
  return {kControlStatic, ControlKind::kCentredText, text, x, y, width, height, 0};
}

constexpr ControlTemplate Box(int id, int x, int y, int width) {
  return {
      id, ControlKind::kEdit, "", x, y, width, 12, kStyleTabStop | kStyleBorder | kStyleNoHScroll};
}

constexpr ControlTemplate kDialog7Controls[] = {
    {kIdOk, ControlKind::kPushButton, "OK", 50, 146, 40, 12, kStyleTabStop},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 160, 146, 40, 12, kStyleTabStop},
    Group("Engine Type", 3, 0, 246, 42),
    Option(kIdProp, "Prop", 8, 12, 30),
    Option(kIdJet, "Jet", 8, 27, 30),
    Head("Number of Engines:", 119, 11, 80, 8),
    Box(kIdNumEngines, 197, 10, 20),
    Text("1 - 4", 220, 11, 17),
    Option(kIdAfterburner, "Afterburner", 48, 27, 48),
    Option(kIdVectoredThrust, "Vectored thrust", 100, 27, 60),
    Text("Max:", 174, 27, 20),
    Box(kIdMaxVectorAngle, 197, 25, 20),
    Text("0 - 120°", 220, 27, 25),
    Group("Performance (Per Engine)", 3, 43, 246, 54),
    Head("Idle", 71, 53, 30, 10),
    Head("Maximum", 109, 53, 34, 10),
    Head("Afterburner", 146, 53, 40, 10),
    Text("Thrust Produced:", 8, 65, 60),
    Box(kIdIdleThrust, 70, 64, 32),
    Box(kIdMaxThrust, 110, 64, 32),
    Box(kIdAfterburnerThrust, 150, 64, 32),
    Text("0 - 500000 lb", 192, 65, 54),
    Text("Restart Height:", 8, 81, 60),
    Box(kIdRestartHeight, 70, 80, 32),
    Text("0 - 60000 ft", 110, 81, 60),
    Group("Fuel", 3, 98, 246, 42),
    Text("Fuel Weight:", 8, 109, 66),
    Box(kIdFuelWeight, 75, 107, 31),
    Text("0 - 60000 lb", 111, 109, 80),
    Text("Fuel Consumption:", 8, 124, 66),
    Box(kIdFuelConsumption, 75, 123, 31),
    Text("0 - 50000 lb per hr", 111, 124, 100),
};

constexpr int kControlCount = int(std::size(kDialog7Controls));

}  // namespace

const DialogTemplate kDialog7 = {
    .name = "DIALOG_7",
    .caption = "Power Plant",
    .width = 252,
    .height = 162,
    .controls = kDialog7Controls,
    .control_count = kControlCount,
};
