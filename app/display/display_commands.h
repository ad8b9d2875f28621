// The Display menu: the switches, the zoom and the units. Each keeps its check marks on the
// menu and repaints.
#pragma once

void ToggleShowFilled();
void ToggleShowVertices();
void ToggleShowGrid();
// A drag shows the outline as its release will leave it, or (off) only the marker and the text.
void ToggleRulePreview();
// Levels 1..5 are the menu's 50 % .. 200 % and check their item; 6..9 (300 % .. 800 %, reached by
// the wheel and Zoom to Fit) check none. Any other level changes nothing but still repaints.
void SetZoomLevel(int level);

constexpr int kMenuZoomLevelCount = 5;
constexpr int kZoomLevelCount = 9;
constexpr int kZoomLevel100 = 3;  // 100 %
// The zoom factor of a level 1..9; 0 for any other level.
float ZoomFactor(int level);
// The level of the zoom the view has: 1..9 (always one of them).
int CurrentZoomLevel();
void SetUnits(int choice);  // 1 feet, 2 metres
