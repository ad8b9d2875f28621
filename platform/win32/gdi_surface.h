// The drawing surface over a GDI device context: the window's during a paint, the screen's
// for the drag marker, or a memory one over a bitmap. Pens and brushes are made once per
// colour for the surface's life; text is drawn in the font given at the start (the window's, at
// its DPI), else in the device context's, the system font.
#pragma once

#include <windows.h>

#include "render/surface.h"

struct GdiSurface {
  static constexpr int kCacheSize = 16;
  struct Cached {
    Colour colour;
    HGDIOBJ object;
  };
  HDC dc = nullptr;
  Cached pens[kCacheSize] = {};
  Cached brushes[kCacheSize] = {};
  int pen_count = 0;
  int brush_count = 0;
  HGDIOBJ first_pen = nullptr;  // what the device context held before
  HGDIOBJ first_brush = nullptr;
  HGDIOBJ first_font = nullptr;  // held before the given font was selected; null if none was
  HGDIOBJ pen = nullptr;         // the pen selected, so that selecting it again costs no call
  HGDIOBJ chosen_pen = nullptr;  // the pen figures are drawn with: selected before any but lines
  bool pen_chosen = false;       // a pen of pen_colour was chosen through the surface
  Colour pen_colour = 0;
  // Lines drawn in copy mode, not yet given to GDI, each batch with one pen: drawn together by
  // one PolyPolyline before anything else is drawn or changed that they depend on. lines[0] is
  // the chosen pen's; lines[1] the one chosen before, kept while no line of the one crosses a
  // line of the other (the grid's lines of two colours).
  static constexpr int kLineBatch = 64;
  struct LineBatch {
    HGDIOBJ pen = nullptr;
    int count = 0;
    POINT ends[2 * kLineBatch] = {};
  };
  LineBatch lines[2] = {};
  // A fill held back with the one-pixel columns drawn over it just after it, all of the same
  // rows (the plan panel with the grid's vertical lines): those rows are alike, so one is drawn
  // and copied into the others, where GDI would walk down every column (gdi_surface.cpp).
  struct BandFill {
    LONG left, right;  // within the band's columns
    Colour colour;
  };
  struct BandColumn {
    LONG x;
    Colour colour;
  };
  static constexpr int kBandFills = 4;
  static constexpr int kBandColumns = 256;
  bool band_waiting = false;
  RECT band = {};  // its rows and columns, which every fill and column of it lies in
  BandFill band_fills[kBandFills] = {};
  BandColumn band_columns[kBandColumns] = {};
  int band_fill_count = 0;
  int band_column_count = 0;
  POINT position = {0, 0};  // the current position, which may lie beyond GDI's range
  Colour brush = 0;         // the brush's colour, which a kMean polygon blends
  MixMode mix = MixMode::kCopy;
  DrawingSurface surface = {};
};

// Starts drawing on dc through the returned surface, its texts in font if one is given.
DrawingSurface* GdiSurfaceBegin(GdiSurface* gdi, HDC dc, HFONT font = nullptr);
// Gives the device context back as it was, and deletes the pens and brushes.
void GdiSurfaceEnd(GdiSurface* gdi);
