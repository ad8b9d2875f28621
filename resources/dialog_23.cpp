// "DIALOG_23": Edit > Point..., the selected point's place typed in the units the view shows.
// X is the first tab stop, so the dialog opens with its text selected to be typed over.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr ControlTemplate kDialog23Controls[] = {
    {kIdPointName, ControlKind::kLeftText, "Vertex 1", 6, 6, 138, 9, 0},
    {kIdPointXLabel, ControlKind::kLeftText, "X (metres):", 6, 22, 62, 9, 0},
    {kIdPointXBox, ControlKind::kEdit, "", 70, 20, 74, 13, kStyleBorder | kStyleTabStop},
    {kIdPointYLabel, ControlKind::kLeftText, "Y (metres):", 6, 38, 62, 9, 0},
    {kIdPointYBox, ControlKind::kEdit, "", 70, 36, 74, 13, kStyleBorder | kStyleTabStop},
    {1, ControlKind::kDefaultPushButton, "OK", 60, 56, 40, 14, kStyleTabStop},
    {2, ControlKind::kPushButton, "Cancel", 104, 56, 40, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog23Controls));

}  // namespace

const DialogTemplate kDialog23 = {
    .name = "DIALOG_23",
    .caption = "Point",
    .width = 150,
    .height = 76,
    .controls = kDialog23Controls,
    .control_count = kControlCount,
};
