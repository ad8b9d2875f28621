// The Display menu: the switches, the zoom and the units. Each keeps its check marks on the
// menu and repaints. `window` is the window whose menu carries the check marks; there is one.
#pragma once

using WindowHandle = void*;

void ToggleShowFilled(WindowHandle window);
void ToggleShowVertices(WindowHandle window);
void ToggleShowGrid(WindowHandle window);
void SetZoomLevel(WindowHandle window, int level);  // 1..5 for 50 % .. 200 %

constexpr int kZoomLevelCount = 5;
// The zoom factor of a level 1..5; 0 for any other level.
float ZoomFactor(int level);
// The level of the zoom the view has: 1..5 (always one of them).
int CurrentZoomLevel();
void SetUnits(WindowHandle window, int choice);  // 1 feet, 2 metres
