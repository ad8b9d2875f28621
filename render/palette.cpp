/*
 * Holds the one shared set of colours that the plan view selects its pens and brush from. One
 * function fills it and another resets it, so drawing belongs between the two calls.
 */
#include "render/palette.h"

DrawingPalette drawing_palette{};

void CreateDrawingPalette() {
  drawing_palette.red_pen = {Rgb(255, 0, 0)};
  drawing_palette.blue_pen = {Rgb(0, 0, 192)};
  drawing_palette.white_pen = kWhitePen;
  drawing_palette.black_pen = kBlackPen;
  drawing_palette.light_grey_pen = {Rgb(192, 192, 192)};
  drawing_palette.pale_grey_pen = {Rgb(223, 223, 223)};
  drawing_palette.grey_pen = {Rgb(128, 128, 128)};
  drawing_palette.ghost_pen = {Rgb(0, 160, 160)};
  drawing_palette.preview_pen = {Rgb(0, 160, 255)};
  drawing_palette.light_grey_brush = {Rgb(192, 192, 192)};
}

// Resets the made entries to value-initialised colours; white_pen and black_pen keep theirs.
void DestroyDrawingPalette() {
  drawing_palette.red_pen = {};
  drawing_palette.blue_pen = {};
  drawing_palette.light_grey_pen = {};
  drawing_palette.pale_grey_pen = {};
  drawing_palette.grey_pen = {};
  drawing_palette.ghost_pen = {};
  drawing_palette.preview_pen = {};
  drawing_palette.light_grey_brush = {};
}
