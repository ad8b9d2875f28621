// The plan-view renderer: draws the whole client area from the program's records, layer by
// layer, through the drawing surface. It keeps no picture between paints.
#pragma once

#include "view/outline_drawing.h"
#include "view/palette.h"
#include "view/plan_panel.h"
#include "view/point_text.h"
#include "view/speed_texts.h"
#include "view/status_strip.h"
#include "view/surface.h"

// Draws everything on the surface, in five layers: the background over client_rect, the plan
// panel, the outline (with its handles), the speed texts and the status strip.
void PaintView(DrawingSurface* surface, const ClientRect& client_rect);
