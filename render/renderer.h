// The plan-view renderer: draws the whole client area from the program's records, layer by
// layer, through the drawing surface. It keeps no picture between paints.
#pragma once

#include "render/outline_drawing.h"
#include "render/palette.h"
#include "render/plan_panel.h"
#include "render/point_text.h"
#include "render/speed_texts.h"
#include "render/status_strip.h"
#include "render/surface.h"

// Draws everything on the surface, in this order: the background over client_rect; the plan
// panel (the blueprint, the grid, the axes); the compared file's ghost outline; the outline
// with its handles and Set Scale's measure, kept inside the plan panel while the view is
// panned; the speed texts; the status strip. The surface holds device pixels, `scale` of them
// to a logical pixel (render/device_scale.h); the client rectangle and every figure are in
// logical pixels, placed on the device by the rule of device_scale.h.
void PaintView(DrawingSurface* surface, const ClientRect& client_rect, double scale = 1.0);

// The client area of the given size as the window shows it, without a window: lays it out,
// makes the palette and paints the whole of it on the surface (of device pixels, at `scale`).
void PaintClientArea(DrawingSurface* surface, int32_t width, int32_t height, double scale = 1.0);
