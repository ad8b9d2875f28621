// "DIALOG_21": the Performance window, modeless beside the main window. The panel above is the
// core's picture; below it, the parameter its curve shows and a target speed to solve it for.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

// Close is the cancel button (2): Escape and the caption's close button hide the window too.
constexpr uint32_t kChoiceStyle = kStyleTabStop | kStyleVerticalScroll;

constexpr ControlTemplate kDialog21Controls[] = {
    {kIdPerformancePanel, ControlKind::kPanel, "", 4, 4, 220, 200, kStyleBorder},
    {kControlStatic, ControlKind::kLeftText, "Parameter:", 4, 212, 44, 9, 0},
    {kIdParameterChoice, ControlKind::kDropDownList, "", 50, 210, 80, 90, kChoiceStyle},
    {kControlStatic, ControlKind::kLeftText, "Wanted:", 4, 230, 44, 9, 0},
    {kIdTargetSpeedChoice, ControlKind::kDropDownList, "", 50, 228, 56, 40, kChoiceStyle},
    {kIdTargetSpeedBox, ControlKind::kEdit, "", 110, 228, 36, 13, kStyleBorder | kStyleTabStop},
    {kIdFindTarget, ControlKind::kDefaultPushButton, "&Find", 152, 228, 44, 14, kStyleTabStop},
    // Three lines: the longest result (a name, a wanted speed of ten digits and the nearest
    // value) wraps onto them within the window's width.
    {kIdTargetResult, ControlKind::kLeftText, "Type a speed and choose Find.", 4, 248, 220, 26, 0},
    {kIdApplyTarget, ControlKind::kPushButton, "&Apply", 130, 278, 44, 14, kStyleTabStop},
    {2, ControlKind::kPushButton, "Close", 180, 278, 44, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog21Controls));

}  // namespace

const DialogTemplate kDialog21 = {
    .name = "DIALOG_21",
    .caption = "Performance",
    .width = 228,
    .height = 298,
    .controls = kDialog21Controls,
    .control_count = kControlCount,
};
