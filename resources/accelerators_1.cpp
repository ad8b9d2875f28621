// "ACCELERATORS_1": the shortcut keys of the main window, each running a menu command as the
// menu does. The menu's texts name them after a tab.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr Accelerator kAccelerators1Entries[] = {
    {'N', kModifierControl, kCommandNew},
    {'O', kModifierControl, kCommandOpen},
    {'S', kModifierControl, kCommandSave},
    {'Q', kModifierControl, kCommandExit},
    {'Z', kModifierControl, kCommandUndo},
    {'Y', kModifierControl, kCommandRedo},
    {'Z', kModifierControl | kModifierShift, kCommandRedo},
    {kKeyF1, 0, kCommandHelp},
    {kKeyHome, 0, kCommandZoomToFit},
    {'0', kModifierControl, kCommandResetView},
    {kKeyF2, 0, kCommandPerformance},
};

}  // namespace

const AcceleratorTable kAccelerators1 = {"ACCELERATORS_1", kAccelerators1Entries,
                                         int(std::size(kAccelerators1Entries))};
