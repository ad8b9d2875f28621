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
  HGDIOBJ pen = nullptr;  // the pen selected, so that selecting it again costs no call
  // Lines drawn with that pen in copy mode, not yet given to GDI: drawn together by one
  // PolyPolyline before anything else is drawn or changed that they depend on.
  static constexpr int kLineBatch = 64;
  POINT lines[2 * kLineBatch] = {};
  int line_count = 0;
  POINT position = {0, 0};  // the current position, which may lie beyond GDI's range
  Colour brush = 0;         // the brush's colour, which a kMean polygon blends
  MixMode mix = MixMode::kCopy;
  DrawingSurface surface = {};
};

// Starts drawing on dc through the returned surface, its texts in font if one is given.
DrawingSurface* GdiSurfaceBegin(GdiSurface* gdi, HDC dc, HFONT font = nullptr);
// Gives the device context back as it was, and deletes the pens and brushes.
void GdiSurfaceEnd(GdiSurface* gdi);
