/*
 * Returns the program-wide records to their starting state in one pass, by assignment, by zeroing
 * or through a module's own Forget or Clear call, with the model reset last.
 */
#include "app/startup/program_records.h"

#include <cstring>

#include "app/display/view_navigation.h"
#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "app/history/edit_history.h"
#include "app/performance/performance_window.h"
#include "app/startup/main_window.h"
#include "app/window/plan_view_announcement.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "estimate/speed_estimates.h"
#include "model/outline.h"
#include "render/palette.h"
#include "view/comparison.h"
#include "view/drag_state.h"
#include "view/view_state.h"

void ResetProgramRecords() {
  view_state = kInitialViewState;
  display_options = kInitialDisplayOptions;
  drag_state = DragState{};
  navigation_state = NavigationState{};
  ForgetEditHistory();
  // Replaces the whole record, project_dir included, so the project directory must be settled
  // after this call, as RunEditor does.
  document = UntitledDocument();
  recovery_watch = RecoveryWatch{};
  // sizeof covers each whole buffer only while these three are true arrays.
  std::memset(dialog_path, 0, sizeof dialog_path);
  std::memset(outline, 0, sizeof outline);
  std::memset(scaled_outline, 0, sizeof scaled_outline);
  drawing_palette = DrawingPalette{};
  ClearComparison();
  ForgetPerformanceWindow();
  ForgetPlanViewAnnouncement();
  ForgetModelFileReads();
  ResetModel();  // the model, the blueprint and its editing state
}
