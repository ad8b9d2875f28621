// The pens and the brush of the plan view. Here a pen or a brush is just its colour: the
// surface makes the real drawing object when it is selected, so nothing is held open.
#pragma once

#include "render/surface.h"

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
  Pen ghost_pen;  // the compared model's outline: teal (0, 160, 160), drawn in nothing else
  // The rule preview during a drag, and nothing else: XORed over what the screen shows, so that
  // the next move takes it away again; (0, 160, 255) shows as orange (255, 95, 0) on the white
  // plan panel.
  Pen preview_pen;
  Brush light_grey_brush;
};

extern DrawingPalette drawing_palette;

// The stock objects: always there, fetched when needed, never created or released.
constexpr Pen kWhitePen = {Rgb(255, 255, 255)};
constexpr Pen kBlackPen = {Rgb(0, 0, 0)};
constexpr Brush kWhiteBrush = {Rgb(255, 255, 255)};

// Makes the six pens and the brush and takes the two stock pens.
void CreateDrawingPalette();
// Releases what CreateDrawingPalette made (the six pens and the brush); the stock pens stay.
void DestroyDrawingPalette();

inline void SelectPen(DrawingSurface* surface, Pen pen) {
  SurfaceSelectPen(surface, pen.colour);
}
inline void SelectBrush(DrawingSurface* surface, Brush brush) {
  SurfaceSelectBrush(surface, brush.colour);
}
