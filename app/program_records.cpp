/*
 * Returns the program's shared records to their starting values in one pass, some by assigning a
 * fresh value, some by zeroing their bytes and some through their own reset functions, and ends
 * with the model reset.
 */
#include "app/program_records.h"

#include <cstring>

#include "app/document.h"
#include "app/edit_history.h"
#include "app/main_window.h"
#include "app/model_reset.h"
#include "app/performance_window.h"
#include "app/view_navigation.h"
#include "estimate/speed_estimates.h"
#include "model/outline.h"
#include "render/palette.h"
#include "view/blueprint.h"
#include "view/comparison.h"
#include "view/drag_state.h"
#include "view/view_state.h"

void ResetProgramRecords() {
  view_state = kInitialViewState;
  display_options = kInitialDisplayOptions;
  drag_state = DragState{};
  navigation_state = NavigationState{};
  ForgetEditHistory();
  // Only the recorded handle is forgotten; no window is destroyed here.
  main_window = nullptr;
  document = UntitledDocument();
  std::memset(dialog_path, 0, sizeof dialog_path);
  std::memset(outline, 0, sizeof outline);
  std::memset(scaled_outline, 0, sizeof scaled_outline);
  drawing_palette = DrawingPalette{};
  blueprint = Blueprint{};
  blueprint_edit = BlueprintEdit{};
  ClearComparison();
  ForgetPerformanceWindow();
  ResetModel();
}
