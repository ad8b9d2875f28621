// The plan-view renderer: draws the whole client area from the program's records.
#pragma once

#include <cstdint>

#include "view/surface.h"

struct Pen {
  Colour colour;
};

struct Brush {
  Colour colour;
};

// The pens and the brush of the drawing; created with the main window, released at exit.
struct DrawingPalette {
  Pen red_pen;
  Pen blue_pen;
  Pen white_pen;
  Pen black_pen;
  Pen light_grey_pen;
  Pen pale_grey_pen;
  Pen grey_pen;
  Brush light_grey_brush;
};

extern DrawingPalette drawing_palette;

void CreateDrawingPalette();
void DestroyDrawingPalette();

// Draws everything, layer by layer, on the surface; client_rect is the whole client area.
void PaintView(DrawingSurface* surface, const ClientRect& client_rect);

void DrawPlanPanel(DrawingSurface* surface);
void DrawOutline(DrawingSurface* surface);
void DrawPointHandles(DrawingSurface* surface);
void DrawPointHandle(DrawingSurface* surface, int index, int half);
void DrawSpeedTexts(DrawingSurface* surface);
void DrawStatusStrip(DrawingSurface* surface);
void DrawPanelFrame(DrawingSurface* surface, int32_t top, int32_t bottom);

constexpr int kPointTextBufferSize = 64;
// The coordinate text of a point (metres, or feet and inches by metric_units); returns its
// length. The buffer holds kPointTextBufferSize bytes.
int FormatPointText(char* buffer, int index, float x_metres, float y_metres);
