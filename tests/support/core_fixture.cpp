#include "tests/support/core_fixture.h"

#include <cstring>

#include "app/document.h"
#include "app/main_window.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "tests/support/fake_platform.h"
#include "view/drag_state.h"
#include "view/outline.h"
#include "view/palette.h"
#include "view/view_state.h"

void ResetProgramState() {
  fake::Reset();
  view_state = kInitialViewState;
  display_options = kInitialDisplayOptions;
  drag_state = DragState{};
  main_window = nullptr;
  document = Document{};
  CopyPath(document.current_path, kUntitledName);
  document.format_version = 1;
  std::memset(dialog_path, 0, sizeof dialog_path);
  std::memset(outline, 0, sizeof outline);
  std::memset(scaled_outline, 0, sizeof scaled_outline);
  drawing_palette = DrawingPalette{};
  ResetModel();
}
