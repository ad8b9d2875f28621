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

int HandleDisplayCommand(int command) {
  switch (command) {
    case kCommandFilled:
      ToggleShowFilled();
      return 1;
    case kCommandVertex:
      ToggleShowVertices();
      return 1;
    case kCommandGrid:
      ToggleShowGrid();
      return 1;
    case kCommandFeet:
      SetUnits(1);
      return 1;
    case kCommandMetres:
      SetUnits(2);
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
  if (command < kCommandZoom50 || command > kCommandZoom200) return 0;
  SetZoomLevel(command - kCommandZoom50 + 1);
  return 1;
}

}  // namespace

void ExitEditor() {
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
    case kCommandRecentFile1:
    case kCommandRecentFile1 + 1:
    case kCommandRecentFile1 + 2:
    case kCommandRecentFile1 + 3:
      OpenRecentFile(command - kCommandRecentFile1);
      return 1;
    case kCommandHelp:
      PlatformShowHelp(kHelpIndexKeyword);
      return 1;
    case kCommandProperties:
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
      return HandleDisplayCommand(command) || HandleBlueprintCommand(command) ||
             HandleCompareCommand(command);
  }
}
