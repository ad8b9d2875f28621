// The blueprint behind the outline and the two points of Set Scale in front of it.
#pragma once

#include "render/surface.h"

// The picture, where the view puts it, clipped to the plan panel and blended toward white by its
// opacity: nothing when there is none, its picture could not be read, or it is not shown.
void DrawBlueprint(DrawingSurface* surface, const ClientRect& panel);
// Where DrawBlueprint draws the picture (its rectangle within the plan panel); false when it
// draws none.
bool BlueprintDrawnArea(ClientRect* area);
// While Set Scale waits for its clicks: a cross on each point clicked, and the line between
// them once both are.
void DrawScaleMeasure(DrawingSurface* surface);
// What the status strip says instead of the selected point while Set Scale waits for a click;
// null otherwise.
const char* ScaleMeasurePrompt();
