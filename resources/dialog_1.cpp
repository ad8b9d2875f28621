// "DIALOG_1": the About box, two centred lines and its one button.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

// Centred by the numbers: the texts span 10 to 130 of the width of 140, and the button leaves 55
// on either side (55 + 30 + 55), so a new width needs new x values.
constexpr ControlTemplate kDialog1Controls[] = {
    {kControlStatic, ControlKind::kCentredText, "KVN Flight Model Editor", 10, 10, 120, 9, 0},
    {kControlStatic, ControlKind::kCentredText, "Version 1.21", 10, 22, 120, 9, 0},
    {1, ControlKind::kDefaultPushButton, "OK", 55, 40, 30, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog1Controls));

}  // namespace

const DialogTemplate kDialog1 = {
    .name = "DIALOG_1",
    .caption = "KVN Model Editor",
    .width = 140,
    .height = 62,
    .controls = kDialog1Controls,
    .control_count = kControlCount,
};
