#include "app/editing/rule_preview.h"

#include <algorithm>
#include <iterator>

#include "model/flight_model.h"
#include "render/outline_drawing.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

struct RulePreview {
  Outline shown;   // what the screen shows: the outline at the press
  Outline drawn;   // the preview drawn last
  int on_screen;   // the preview drawn last is still on the screen
};

RulePreview preview{};

}  // namespace

void StartRulePreview() {
  std::copy(std::begin(outline), std::end(outline), preview.shown);
  DeriveTailConeCornersOf(preview.shown, flight_model);
  preview.on_screen = 0;
}

// The rules act on the program's outline, so they are applied there and the outline put back:
// they move the selected point and its partner, nothing else.
void ComputeRulePreview(Outline& result) {
  Outline kept;
  std::copy(std::begin(outline), std::end(outline), kept);
  ApplyOutlineConstraints(drag_state.selected_point, CurrentOutlineBounds());
  std::copy(std::begin(outline), std::end(outline), result);
  std::copy(std::begin(kept), std::end(kept), outline);
  DeriveTailConeCornersOf(result, flight_model);
}

void ShowRulePreview(DrawingSurface* surface) {
  if (!surface) return;
  EraseRulePreview(surface);
  if (display_options.show_rule_preview == 0) return;
  ComputeRulePreview(preview.drawn);
  DrawRulePreview(surface, preview.drawn, preview.shown);
  preview.on_screen = 1;
}

void EraseRulePreview(DrawingSurface* surface) {
  if (!surface || preview.on_screen == 0) return;
  DrawRulePreview(surface, preview.drawn, preview.shown);
  preview.on_screen = 0;
}

const OutlinePoint* ShownRulePreview() {
  return preview.on_screen ? preview.drawn : nullptr;
}
