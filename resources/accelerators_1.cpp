// "ACCELERATORS_1": the shortcut keys of the main window, each running a menu command as the
// menu does. The menu's texts name them after a tab. Then the keys of the plan view, which
// work in the main window alone.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr Accelerator kAccelerators1Entries[] = {
    {'N', kModifierControl, kCommandNew},
    {'O', kModifierControl, kCommandOpen},
    {'S', kModifierControl, kCommandSave},
    {'S', kModifierControl | kModifierShift, kCommandSaveAs},
    {'Q', kModifierControl, kCommandExit},
    {'Z', kModifierControl, kCommandUndo},
    {'Y', kModifierControl, kCommandRedo},
    {'Z', kModifierControl | kModifierShift, kCommandRedo},
    {kKeyF1, 0, kCommandHelp},
    {kKeyHome, 0, kCommandZoomToFit},
    {'0', kModifierControl, kCommandResetView},
    {kKeyF2, 0, kCommandPerformance},
    {kKeyEquals, kModifierControl, kCommandZoomIn},
    {kKeyEquals, kModifierControl | kModifierShift, kCommandZoomIn},  // Ctrl++
    {kKeyNumpadPlus, kModifierControl, kCommandZoomIn},
    {kKeyMinus, kModifierControl, kCommandZoomOut},
    {kKeyNumpadMinus, kModifierControl, kCommandZoomOut},
};

constexpr Accelerator kPlanKeyEntries[] = {
    {kKeyTab, 0, kCommandNextPoint},
    {kKeyTab, kModifierShift, kCommandPreviousPoint},
    {kKeyEnter, 0, kCommandPoint},
    {kKeyArrowLeft, kModifierControl, kCommandPanLeft},
    {kKeyArrowRight, kModifierControl, kCommandPanRight},
    {kKeyArrowUp, kModifierControl, kCommandPanUp},
    {kKeyArrowDown, kModifierControl, kCommandPanDown},
};

}  // namespace

const AcceleratorTable kAccelerators1 = {"ACCELERATORS_1", kAccelerators1Entries,
                                         int(std::size(kAccelerators1Entries))};
const AcceleratorTable kPlanKeys = {"PLAN_KEYS", kPlanKeyEntries, int(std::size(kPlanKeyEntries))};
