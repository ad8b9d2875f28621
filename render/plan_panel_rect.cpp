/*
 * Reads the layout afresh on every call, so a layout change needs no invalidation.
 */
#include "render/plan_panel_rect.h"

#include "view/view_state.h"

ClientRect PlanPanelRect() {
  return {LayoutToScreenX(view_state.panel_left), LayoutToScreenY(view_state.plan_top),
          LayoutToScreenX(view_state.panel_right), LayoutToScreenY(view_state.plan_bottom)};
}
