// "MENU_1": the main window's menu, in its order, with the check marks it starts with (they
// match the initial display options, the 100 % zoom and a blueprint's first opacity). A
// shortcut key's name follows its item's text after a tab (resources/accelerators_1.cpp holds the
// keys). The Blueprint submenu follows the Display items of old; Rule Preview comes last, so
// that every older item keeps its place.
#include <iterator>

#include "resources/shell_resources.h"

namespace {

constexpr MenuEntry Popup(const char* text, int command = 0) {
  return {MenuEntryKind::kPopup, text, command, 0};
}
constexpr MenuEntry EndPopup() {
  return {MenuEntryKind::kEndPopup, nullptr, 0, 0};
}
constexpr MenuEntry Separator(int command = 0) {
  return {MenuEntryKind::kSeparator, nullptr, command, 0};
}
constexpr MenuEntry Item(const char* text, int command, int checked = 0) {
  return {MenuEntryKind::kItem, text, command, checked};
}

constexpr MenuEntry kMenu1Entries[] = {
    Popup("&File"),
    Item("&New\tCtrl+N", kCommandNew),
    Item("&Open\tCtrl+O", kCommandOpen),
    Item("&Save\tCtrl+S", kCommandSave),
    Item("Save &As\tCtrl+Shift+S", kCommandSaveAs),
    Item("Compare &With...", kCommandCompareWith),
    Item("Stop &Comparing", kCommandStopComparing),  // greyed while nothing is compared
    Item("Compare With Sa&ved", kCommandCompareWithSaved),
    // The recent files: the core gives the texts and hides what the list does not fill.
    Separator(kCommandRecentGroup),
    Item("&1", kCommandRecentFile1),
    Item("&2", kCommandRecentFile1 + 1),
    Item("&3", kCommandRecentFile1 + 2),
    Item("&4", kCommandRecentFile1 + 3),
    Separator(),
    Item("A&bout", kCommandAbout),
    Item("E&xit\tCtrl+Q", kCommandExit),
    EndPopup(),
    Popup("&Edit"),
    Item("&Properties", kCommandProperties),
    Item("&Engine", kCommandEngine),
    Item("P&oint...\tEnter", kCommandPoint),
    Separator(),
    Item("&Undo\tCtrl+Z", kCommandUndo),  // greyed by the core while there is nothing to undo
    Item("&Redo\tCtrl+Y", kCommandRedo),
    EndPopup(),
    Popup("&Display"),
    Item("&Grid", kCommandGrid, 1),
    Item("&Vertex", kCommandVertex, 1),
    Item("&Filled", kCommandFilled, 1),
    Separator(),
    Popup("&Units"),
    Item("Fee&t", kCommandFeet),
    Item("Met&res", kCommandMetres, 1),
    EndPopup(),
    Popup("&Zoom"),
    Item(" 50%", kCommandZoom50),
    Item(" 75%", kCommandZoom75),
    Item("100%", kCommandZoom100, 1),
    Item("150%", kCommandZoom150),
    Item("200%", kCommandZoom200),
    Separator(),
    Item("Zoom &In\tCtrl+=", kCommandZoomIn),
    Item("Zoom &Out\tCtrl+-", kCommandZoomOut),
    Item("Zoom to &Fit\tHome", kCommandZoomToFit),
    Item("&Reset View\tCtrl+0", kCommandResetView),
    EndPopup(),
    Popup("&Blueprint"),
    Item("&Load Blueprint...", kCommandLoadBlueprint),
    Item("&Show Blueprint", kCommandShowBlueprint),
    Popup("&Opacity", kCommandOpacityMenu),  // greyed while there is no blueprint
    Item("25%", kCommandOpacity25),
    Item("50%", kCommandOpacity50, 1),
    Item("75%", kCommandOpacity75),
    Item("100%", kCommandOpacity100),
    EndPopup(),
    Item("Set S&cale...", kCommandSetBlueprintScale),
    Item("&Remove Blueprint", kCommandRemoveBlueprint),
    EndPopup(),
    Separator(),
    Item("&Differences...", kCommandDifferences),  // greyed while nothing is compared
    Item("&Performance\tF2", kCommandPerformance),  // checked while the window is shown
    Separator(),
    Item("&Rule Preview", kCommandRulePreview, 1),
    EndPopup(),
    Item("&Help", kCommandHelp),
};

}  // namespace

const MenuTemplate kMenu1 = {"MENU_1", kMenu1Entries, int(std::size(kMenu1Entries))};
