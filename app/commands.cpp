/*
 * Routes a menu command number to the function that carries it out. HandleCommand deals with the
 * document, dialog and history commands itself and offers any other number to the display,
 * blueprint and compare handlers in turn. Display functions receive main_window from here.
 */
#include "app/commands.h"

#include "app/about_dialog.h"
#include "app/blueprint_commands.h"
#include "app/compare_commands.h"
#include "app/display_commands.h"
#include "app/document_life.h"
#include "app/edit_history.h"
#include "app/help_text.h"
#include "app/main_window.h"
#include "app/performance_window.h"
#include "app/platform.h"
#include "app/view_navigation.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "resources/shell_resources.h"

namespace {

int HandleDisplayCommand(int command) {
  switch (command) {
    case kCommandFilled:
      ToggleShowFilled(main_window);
      return 1;
    case kCommandVertex:
      ToggleShowVertices(main_window);
      return 1;
    case kCommandGrid:
      ToggleShowGrid(main_window);
      return 1;
    case kCommandFeet:
      SetUnits(main_window, 1);
      return 1;
    case kCommandMetres:
      SetUnits(main_window, 2);
      return 1;
    case kCommandZoomToFit:
      ZoomToFit();
      return 1;
    case kCommandResetView:
      ResetView();
      return 1;
    default:
      break;
  }
  // Needs the zoom commands to be numbered consecutively from kCommandZoom50: that one gives level
  // 1, the next one level 2.
  if (command < kCommandZoom50 || command > kCommandZoom200) return 0;
  SetZoomLevel(main_window, command - kCommandZoom50 + 1);
  return 1;
}

}  // namespace

void ExitEditor() {
  // The question comes first: when MayLeaveDocument returns false, no quit is posted and the
  // editor goes on running.
  if (MayLeaveDocument()) PlatformPostQuit(0);
}

int HandleCommand(int command) {
  switch (command) {
    case kCommandNew:
      NewDocument();
      return 1;
    case kCommandOpen:
      OpenDocument();
      return 1;
    case kCommandSave:
      SaveDocument();
      return 1;
    case kCommandSaveAs:
      SaveDocumentAs();
      return 1;
    case kCommandAbout:
      ShowAboutBox();
      return 1;
    case kCommandExit:
      ExitEditor();
      return 1;
    case kCommandHelp:
      PlatformShowHelp(kHelpIndexKeyword);
      return 1;
    case kCommandProperties:
      // The dialog function is passed uncalled, so RunParameterEdit decides what happens around
      // it.
      RunParameterEdit(OpenPropertiesDialog);
      return 1;
    case kCommandEngine:
      RunParameterEdit(OpenPowerPlantDialog);
      return 1;
    case kCommandUndo:
      UndoEdit();
      return 1;
    case kCommandRedo:
      RedoEdit();
      return 1;
    case kCommandPerformance:
      TogglePerformanceWindow();
      return 1;
    default:
      // The chain stops at the first handler that returns nonzero, and || turns the outcome into 1
      // or 0.
      return HandleDisplayCommand(command) || HandleBlueprintCommand(command) ||
             HandleCompareCommand(command);
  }
}
