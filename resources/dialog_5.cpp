// "DIALOG_5": the model file to open, chosen from a list of the project directory's files, or
// anywhere by Browse... (below the list, so that the list keeps its place).
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr ControlTemplate kDialog5Controls[] = {
    {1, ControlKind::kPushButton, "OK", 66, 49, 27, 14, kStyleTabStop},
    {2, ControlKind::kPushButton, "Cancel", 66, 65, 27, 14, kStyleTabStop},
    {kIdOpenFileList, ControlKind::kListBox, "", 3, 5, 60, 75, kFileListStyle},
    {kIdBrowse, ControlKind::kPushButton, "&Browse...", 59, 83, 34, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog5Controls));

}  // namespace

const DialogTemplate kDialog5 = {
    .name = "DIALOG_5",
    .caption = "KVN Model Editor",
    .width = 96,
    .height = 100,
    .controls = kDialog5Controls,
    .control_count = kControlCount,
};
