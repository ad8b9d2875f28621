// The shell's menu and dialogs, and the numbers of their commands and controls.
#pragma once

#include "resources/templates.h"

// Commands of the menu "MENU_1".
enum ShellCommand {
  kCommandHelp = 999,
  kCommandOpen = 1001,
  kCommandSave = 1002,
  kCommandExit = 1003,
  kCommandAbout = 1004,
  kCommandNew = 1005,
  kCommandSaveAs = 1006,
  kCommandProperties = 1011,
  kCommandEngine = 1012,
};

// Commands of the Display popup, whose check marks the Display commands keep.
enum DisplayCommand {
  kCommandFilled = 1014,
  kCommandVertex = 1015,
  kCommandGrid = 1016,
  kCommandZoom50 = 1017,
  kCommandZoom75 = 1018,
  kCommandZoom100 = 1019,
  kCommandZoom150 = 1020,
  kCommandZoom200 = 1021,
  kCommandFeet = 1022,
  kCommandMetres = 1023,
  kCommandRulePreview = 1058,  // the editor's own: the drag's preview of the outline rules
};

// Commands the editor adds to the menu, numbered apart from the menu's own.
enum EditCommand {
  kCommandUndo = 1031,
  kCommandRedo = 1032,
  kCommandPoint = 1033,          // Edit > Point...: the selected point's place typed
  kCommandNextPoint = 1034,      // Tab: the next point the user can move is selected
  kCommandPreviousPoint = 1035,  // Shift+Tab
};

// Commands of the Zoom popup that the editor adds after the five levels.
enum ViewCommand {
  kCommandZoomToFit = 1050,
  kCommandResetView = 1051,
  kCommandZoomIn = 1052,  // the next of the nine zoom levels, about the plan panel's centre
  kCommandZoomOut = 1053,
  kCommandPanLeft = 1054,  // the view looks one grid step further that way
  kCommandPanRight = 1055,
  kCommandPanUp = 1056,
  kCommandPanDown = 1057,
};

// Commands of the Display popup's Blueprint submenu, numbered apart from the others.
enum BlueprintCommand {
  kCommandLoadBlueprint = 1040,
  kCommandShowBlueprint = 1041,
  kCommandOpacity25 = 1042,  // 1042..1045: 25, 50, 75, 100 %
  kCommandOpacity50 = 1043,
  kCommandOpacity75 = 1044,
  kCommandOpacity100 = 1045,
  kCommandSetBlueprintScale = 1046,
  kCommandRemoveBlueprint = 1047,
  kCommandOpacityMenu = 1048,  // the Opacity submenu itself, to grey it whole; never chosen
};

// Commands comparing the document with another model file: three in the File menu, the
// Differences dialog in the Display menu.
enum CompareCommand {
  kCommandCompareWith = 1060,
  kCommandStopComparing = 1061,
  kCommandCompareWithSaved = 1062,
  kCommandDifferences = 1063,
};

// The File menu's recent files, newest first, and the separator before them (shown with them).
enum RecentFileCommand {
  kCommandRecentFile1 = 1080,  // 1080..1083: &1 to &4
  kCommandRecentGroup = 1084,
};
constexpr int kRecentFileSlots = 4;

// Controls of the Differences dialog, "DIALOG_19".
enum DifferencesDialogControl {
  kIdComparedName = 19001,  // "Compared with NAME"
  kIdDifferenceList = 19002,  // one line for each difference, then the speed estimates
};

// The Performance window's command (Display menu, F2).
enum PerformanceCommand {
  kCommandPerformance = 1070,
};

// Controls of the Performance window, "DIALOG_21".
enum PerformanceControl {
  kIdPerformancePanel = 21001,   // the picture the core paints
  kIdParameterChoice = 21002,    // the parameter of the curve and of the target
  kIdTargetSpeedChoice = 21003,  // Max speed or Min speed
  kIdTargetSpeedBox = 21004,
  kIdFindTarget = 21005,
  kIdTargetResult = 21006,
  kIdApplyTarget = 21007,
};

// Controls of the Point dialog, "DIALOG_23": the selected point's place typed.
enum PointDialogControl {
  kIdPointName = 23001,    // "Vertex 7"
  kIdPointXLabel = 23002,  // says the units the place is typed in
  kIdPointXBox = 23003,
  kIdPointYLabel = 23004,
  kIdPointYBox = 23005,
};

// Controls of the Set Scale distance dialog, "DIALOG_17".
enum ScaleDialogControl {
  kIdDistanceLabel = 17001,  // says the units the distance is typed in
  kIdDistanceBox = 17002,
};

// Controls of the two file dialogs.
enum FileDialogControl {
  kIdNameBox = 1113,        // "DIALOG_14": the name to save under
  kIdSaveFileList = 1115,   // "DIALOG_14": the model files of the project directory
  kIdOpenFileList = 1151,   // "DIALOG_5": the model files of the project directory
  kIdNewModelFile = 14001,  // "DIALOG_14": the check box choosing the version-2 layout
  kIdBrowse = 1160,         // "DIALOG_5" and "DIALOG_14": the platform's own file dialog
};

// Both file lists: bordered, scrolling, reporting a change of selection and the focus, in
// directory order, and reached by Tab after the dialog's other controls.
constexpr uint32_t kFileListStyle =
    kStyleBorder | kStyleVerticalScroll | kStyleNotify | kStyleUnsorted | kStyleTabStop;

extern const MenuTemplate kMenu1;  // "MENU_1": the main window's menu
// "ACCELERATORS_1": the main window's shortcut keys; the menu shows each after a tab. They
// work in the Performance window too.
extern const AcceleratorTable kAccelerators1;
// The keys of the plan view: they work in the main window alone, since Tab, Enter and
// Ctrl+arrows mean their own in a window of controls.
extern const AcceleratorTable kPlanKeys;
extern const DialogTemplate kDialog1;   // "DIALOG_1": About
extern const DialogTemplate kDialog5;   // "DIALOG_5": the model file to open
extern const DialogTemplate kDialog14;  // "DIALOG_14": Save File As
extern const DialogTemplate kDialog19;  // "DIALOG_19": the differences from the compared file
extern const DialogTemplate kDialog17;  // "DIALOG_17": the real distance for Set Scale
extern const DialogTemplate kDialog23;  // "DIALOG_23": the selected point's place
extern const DialogTemplate kDialog21;  // "DIALOG_21": the Performance window (modeless)
