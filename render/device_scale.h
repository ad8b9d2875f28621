// The plan view on a screen of more device pixels than logical ones (a desktop at 125 %, 150 %,
// 200 %): one rule places every logical position on the device's pixels, and a surface laid
// over the device's own draws what the core asks in logical pixels by it, so that every layer
// and every platform puts the same figure on the same device pixels.
//
// The rule, for a scale s of device pixels per logical pixel (1 to 4, fractional allowed):
//  - a logical position p stands at device position floor(p * s + 1/2) (halves round up);
//  - a line, one logical pixel wide, is w = max(1, round(s)) device pixels wide, solid in its
//    colour, never blended: a level or upright one covers, along its run, the device spans
//    of its logical pixels (each from its device position to the next one's; its end left
//    out, as ever) and w device pixels across from its device position; a slanted one is its
//    one-pixel line on the device positions of its ends, repeated beside itself toward larger
//    positions across its run (below a mostly horizontal line, right of a mostly vertical one);
//  - a rectangle (a fill, a clip, a picture's place) spans the device positions of its edges;
//  - an ellipse's box likewise, its outline as wide as a line: the outlines of the boxes each
//    one device pixel further inside;
//  - a text stands at the device position of its corner, drawn by the surface at the device's
//    size (the surface is made for the scale).
// At s = 1 the device surface is drawn on directly: every pixel is the same as without scaling.
// An XOR figure drawn twice restores every pixel at any s; drawn once at a whole s, figures of
// disjoint logical pixels touch disjoint device pixels. Where a line is wider than a logical
// pixel's span (150 %: 2 device pixels over spans of 1 and 2) two sides meeting at a corner may
// share a device pixel, which an XOR figure then leaves as it was.
#pragma once

#include <cstdint>

#include "render/surface.h"

// The scale as the rule takes it: 1 to 4 (anything else, or NaN, the nearest end; NaN 1).
double DeviceScale(double scale);
int32_t DevicePosition(int32_t logical, double scale);
// The logical position whose device span (from its own device position up to the next one's)
// holds the device pixel: what a click on that pixel points at.
int32_t LogicalPosition(int32_t device, double scale);
// The width in device pixels of a line one logical pixel wide.
int32_t DeviceLineWidth(double scale);
// The device size of a client area `logical` pixels long.
int32_t DeviceLength(int32_t logical, double scale);

// A surface in logical pixels over a device surface, by the rule above. Keep it as long as
// what it hands out is drawn on.
struct DeviceScaledSurface {
  DrawingSurface surface;
  DrawingSurface* device;
  double scale;
  int32_t line_width;
  MixMode mix_mode;
  int32_t x, y;  // the logical current position
};

// The surface to draw on in logical pixels: `device` itself at scale 1, else `holder` laid
// over it. Null stays null.
DrawingSurface* ScaleSurface(DeviceScaledSurface* holder, DrawingSurface* device, double scale);
