#include "app/editing/rule_preview.h"

#include <algorithm>
#include <iterator>

#include "model/flight_model.h"
#include "render/outline_drawing.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

struct RulePreview {
  Outline shown;             // what the screen shows: the outline at the press
  Outline drawn;             // the outline of the preview drawn last
  PreviewSegments segments;  // what was drawn of it, to be drawn again to take it away
  int on_screen;             // the preview drawn last is still on the screen
};

RulePreview preview{};

}  // namespace

void StartRulePreview() {
  std::copy(std::begin(outline), std::end(outline), preview.shown);
  DeriveTailConeCornersOf(preview.shown, flight_model);
  preview.on_screen = 0;
}

// The rules act on the program's outline, so they are applied there and the two points they
// may move (the selected one and its partner) put back.
void ComputeRulePreview(Outline& result) {
  const int n = drag_state.selected_point;
  const int partner = MirrorPartner(n);
  const OutlinePoint kept = outline[n], kept_partner = partner >= 0 ? outline[partner] : kept;
  ApplyOutlineConstraints(n, CurrentOutlineBounds());
  std::copy(std::begin(outline), std::end(outline), result);
  outline[n] = kept;
  if (partner >= 0) outline[partner] = kept_partner;
  DeriveTailConeCornersOf(result, flight_model);
}

void ShowRulePreview(DrawingSurface* surface) {
  if (!surface) return;
  if (display_options.show_rule_preview == 0) {
    EraseRulePreview(surface);
    return;
  }
  ComputeRulePreview(preview.drawn);
  PreviewSegments next;
  FindPreviewSegments(preview.drawn, preview.shown, &next);
  DrawRulePreviewChange(surface, preview.on_screen ? &preview.segments : nullptr, &next);
  preview.segments = next;
  preview.on_screen = 1;
}

void EraseRulePreview(DrawingSurface* surface) {
  if (!surface || preview.on_screen == 0) return;
  DrawRulePreviewChange(surface, &preview.segments, nullptr);
  preview.on_screen = 0;
}

void RedrawRulePreview(DrawingSurface* surface) {
  StartRulePreview();
  ShowRulePreview(surface);
}

const OutlinePoint* ShownRulePreview() {
  return preview.on_screen ? preview.drawn : nullptr;
}
