// "DIALOG_19": what differs between the document and the file it is compared with, one line
// for each, and the speed estimates of both.
#include <iterator>

#include "boundary/window_services.h"
#include "resources/shell_resources.h"

namespace {

constexpr ControlTemplate kDialog19Controls[] = {
    {kIdComparedName, ControlKind::kLeftText, "Compared with", 6, 6, 268, 9, 0},
    {kIdDifferenceList, ControlKind::kListBox, "", 6, 18, 268, 140,
     kStyleBorder | kStyleVerticalScroll | kStyleUnsorted | kStyleTabStop},
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 119, 162, 42, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog19Controls));

}  // namespace

const DialogTemplate kDialog19 = {
    .name = "DIALOG_19",
    .caption = "Differences",
    .width = 280,
    .height = 182,
    .controls = kDialog19Controls,
    .control_count = kControlCount,
};
