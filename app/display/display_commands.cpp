/*
 * Changes the display options and the zoom in the shared view state, keeping the menu's check
 * marks in step and asking for a repaint. Zoom levels are positions, counted from 1, in one table
 * of factors.
 */
#include "app/display/display_commands.h"

#include "app/window/menu_marks.h"
#include "boundary/window_services.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

// These values are exact in binary, so CurrentZoomLevel can find the level with ==. PanKeeping
// also counts on multiples of a quarter.
constexpr float kZoomFactors[kZoomLevelCount] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f,
                                                 3.0f, 4.0f, 6.0f, 8.0f};

void Toggle(int32_t& flag, int command) {
  flag = flag == 0 ? 1 : 0;
  PlatformCheckMenuItem(command, flag);
  RequestRepaint();
}

}  // namespace

void ToggleShowFilled() {
  Toggle(display_options.show_filled, kCommandFilled);
}
void ToggleShowVertices() {
  Toggle(display_options.show_vertices, kCommandVertex);
}
void ToggleShowGrid() {
  Toggle(display_options.show_grid, kCommandGrid);
}
void ToggleRulePreview() {
  Toggle(display_options.show_rule_preview, kCommandRulePreview);
}

float ZoomFactor(int level) {
  // Zero marks a level outside the table; ZoomAt stops on it.
  return level >= 1 && level <= kZoomLevelCount ? kZoomFactors[level - 1] : 0.0f;
}

int CurrentZoomLevel() {
  for (int level = 1; level <= kZoomLevelCount; ++level) {
    if (kZoomFactors[level - 1] == view_state.zoom) return level;
  }
  return 0;
}

void SetZoomLevel(int level) {
  MarkZoomMenu(level);
  if (level >= 1 && level <= kZoomLevelCount) view_state.zoom = kZoomFactors[level - 1];
  RequestRepaint();
}

void SetUnits(int choice) {
  PlatformCheckMenuItem(kCommandMetres, 0);
  PlatformCheckMenuItem(kCommandFeet, 0);
  // A choice other than 2 means feet.
  display_options.metric_units = choice == 2 ? 1 : 0;
  PlatformCheckMenuItem(display_options.metric_units ? kCommandMetres : kCommandFeet, 1);
  RequestRepaint();
}
