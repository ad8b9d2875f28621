// "DIALOG_14": Save File As, the name box, the project directory's model files and the choice
// of the file version; Browse... (below the list) saves anywhere.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr ControlTemplate kDialog14Controls[] = {
    {1, ControlKind::kPushButton, "OK", 8, 33, 27, 14, kStyleTabStop},
    {2, ControlKind::kPushButton, "Cancel", 38, 33, 27, 14, kStyleTabStop},
    {kIdNewModelFile, ControlKind::kAutoCheckBox, "New model file", 4, 21, 60, 8, kStyleTabStop},
    {kIdNameBox, ControlKind::kEdit, "", 2, 5, 70, 13,
     kStyleBorder | kStyleTabStop | kStyleNoHScroll},
    {kIdSaveFileList, ControlKind::kListBox, "", 75, 5, 62, 43, kFileListStyle},
    {kIdBrowse, ControlKind::kPushButton, "&Browse...", 103, 51, 34, 14, kStyleTabStop},
};

constexpr int kControlCount = int(std::size(kDialog14Controls));

}  // namespace

const DialogTemplate kDialog14 = {
    .name = "DIALOG_14",
    .caption = "Save File As",
    .width = 140,
    .height = 68,
    .controls = kDialog14Controls,
    .control_count = kControlCount,
};
