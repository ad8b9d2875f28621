/*
 * Turns a menu command number into a call on the part of the editor that carries it out.
 * HandleCommand looks in its own switch first, then offers the number to the display, blueprint
 * and compare handlers, stopping at the first that answers Taken::kYes. No state is kept here: the
 * functions called change the document and the view.
 */
#include "app/commands/commands.h"

#include "app/blueprint/blueprint_commands.h"
#include "app/compare/compare_commands.h"
#include "app/display/display_commands.h"
#include "app/display/view_navigation.h"
#include "app/document/document_life.h"
#include "app/help/about_dialog.h"
#include "app/help/help_text.h"
#include "app/history/edit_history.h"
#include "app/performance/performance_window.h"
#include "boundary/window_services.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "resources/shell_resources.h"

namespace {

// Fixed commands are matched one by one in the switch; the zoom items fall through to the range
// test after it.
Taken HandleDisplayCommand(int command) {
  switch (command) {
    case kCommandFilled:
      ToggleShowFilled();
      return Taken::kYes;
    case kCommandVertex:
      ToggleShowVertices();
      return Taken::kYes;
    case kCommandGrid:
      ToggleShowGrid();
      return Taken::kYes;
    case kCommandRulePreview:
      ToggleRulePreview();
      return Taken::kYes;
    case kCommandFeet:
      SetUnits(1);
      return Taken::kYes;
    case kCommandMetres:
      SetUnits(2);
      return Taken::kYes;
    case kCommandZoomToFit:
      ZoomToFit();
      return Taken::kYes;
    case kCommandResetView:
      ResetView();
      return Taken::kYes;
    case kCommandZoomIn:
      StepZoom(1);
      return Taken::kYes;
    case kCommandZoomOut:
      StepZoom(-1);
      return Taken::kYes;
    // The step is the way the view goes, so the drawing goes the other way: -1 here makes
    // PanByGridStep add one grid step to pan_x, and the outline shifts right.
    case kCommandPanLeft:
      PanByGridStep(-1, 0);
      return Taken::kYes;
    case kCommandPanRight:
      PanByGridStep(1, 0);
      return Taken::kYes;
    case kCommandPanUp:
      PanByGridStep(0, -1);
      return Taken::kYes;
    case kCommandPanDown:
      PanByGridStep(0, 1);
      return Taken::kYes;
    default:
      break;
  }
  // This relies on the zoom items being numbered without gaps in the order of the zoom levels,
  // which start at 1: kCommandZoom50 + 2 gives level 3, the factor 1.0.
  if (command < kCommandZoom50 || command > kCommandZoom200) return Taken::kNo;
  SetZoomLevel(command - kCommandZoom50 + 1);
  return Taken::kYes;
}

}  // namespace

void ExitEditor() {
  // When MayLeaveDocument refuses, no quit is posted and the editor runs on.
  if (MayLeaveDocument()) PlatformPostQuit(0);
}

Taken HandleCommand(int command) {
  switch (command) {
    case kCommandNew:
      NewDocument();
      return Taken::kYes;
    case kCommandOpen:
      OpenDocument();
      return Taken::kYes;
    case kCommandSave:
      SaveDocument();
      return Taken::kYes;
    case kCommandSaveAs:
      SaveDocumentAs();
      return Taken::kYes;
    case kCommandAbout:
      ShowAboutBox();
      return Taken::kYes;
    case kCommandExit:
      ExitEditor();
      return Taken::kYes;
    // The four recent-file items have consecutive numbers, so the difference is a zero-based
    // index: kCommandRecentFile1 + 2 asks for index 2.
    case kCommandRecentFile1:
    case kCommandRecentFile1 + 1:
    case kCommandRecentFile1 + 2:
    case kCommandRecentFile1 + 3:
      OpenRecentFile(command - kCommandRecentFile1);
      return Taken::kYes;
    case kCommandHelp:
      PlatformShowHelp(kHelpIndexKeyword);
      return Taken::kYes;
    case kCommandProperties:
      // The dialog's opener is passed uncalled, so it is RunParameterEdit that runs it.
      RunParameterEdit(OpenPropertiesDialog);
      return Taken::kYes;
    case kCommandEngine:
      RunParameterEdit(OpenPowerPlantDialog);
      return Taken::kYes;
    case kCommandUndo:
      UndoEdit();
      return Taken::kYes;
    case kCommandRedo:
      RedoEdit();
      return Taken::kYes;
    case kCommandPerformance:
      TogglePerformanceWindow();
      return Taken::kYes;
    default:
      break;
  }
  // The menu's other rooms, each asked in turn.
  if (HandleDisplayCommand(command) == Taken::kYes) return Taken::kYes;
  if (HandleBlueprintCommand(command) == Taken::kYes) return Taken::kYes;
  // The last handler's answer is returned as it is, so Taken::kNo here means that no handler knew
  // the command.
  return HandleCompareCommand(command);
}
