// "DIALOG_17": Set Scale's question, the real distance between the two points clicked.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

// The label stands above a row of three: the box spans x 6 to 86, OK 92 to 122 and Cancel 124 to
// 154, which leaves 6 at the right of the 160 wide dialog, as at the left.
constexpr ControlTemplate kDialog17Controls[] = {
    {kIdDistanceLabel, ControlKind::kLeftText, "Distance between the points (metres):", 6, 6, 148,
     9, 0},
    {kIdDistanceBox, ControlKind::kEdit, "", 6, 18, 80, 13, kStyleBorder | kStyleTabStop},
    {1, ControlKind::kDefaultPushButton, "OK", 92, 18, 30, 14, kStyleTabStop},
    {2, ControlKind::kPushButton, "Cancel", 124, 18, 30, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog17Controls));

}  // namespace

const DialogTemplate kDialog17 = {
    .name = "DIALOG_17",
    .caption = "Set Scale",
    .width = 160,
    .height = 38,
    .controls = kDialog17Controls,
    .control_count = kControlCount,
};
