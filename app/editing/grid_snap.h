// Ctrl+drag: the dragged point lands on the nearest crossing of the grid the view shows, so
// that an outline can be laid out in whole grid steps; the outline rules still follow at the
// release.
#pragma once

#include <cstdint>

#include "model/outline.h"

// The model position of the grid crossing nearest to a client position. Each coordinate takes
// the nearest line as the grid is drawn (from the origin line, GridSpacing() pixels apart at
// this zoom, in metres or feet), that line's pixel back in model units, rounded to the nearest
// unit (half away from zero): the point then stands on the line the author sees. The grid
// need not be switched on.
OutlinePoint NearestGridCrossing(int32_t x, int32_t y);

// Moves the point to the crossing nearest to the client position and marks the document
// changed; no outline rule.
void SetPointOnGrid(int index, int32_t x, int32_t y);
