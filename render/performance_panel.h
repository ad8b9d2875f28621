// The Performance window's picture: both estimates, each input's pull on them as bars either
// side of a centre line with the signed figures, and both speeds over the range of one input
// with its value now marked. Drawn wholly through the drawing surface, so that every platform
// shows the same pixels.
#pragma once

#include "estimate/speed_sensitivity.h"
#include "render/surface.h"

// Everything the picture shows, worked out from the inputs at once.
struct PerformancePicture {
  SpeedPair speeds;
  SpeedSensitivity sensitivities[kPerformanceInputCount];
  int curve_input;
  SpeedCurve curve;
};

void ComputePerformancePicture(const PerformanceInputs& inputs, int curve_input,
                               PerformancePicture* picture);
// True when the two show the same: every figure the panel draws, and so every pixel at one size.
bool SamePerformancePicture(const PerformancePicture& a, const PerformancePicture& b);

// Fills the rectangle and draws the picture inside it: the texts in the surface's font, rows of
// 16 pixels, the curve in what height is left below them.
void DrawPerformancePanel(DrawingSurface* surface, const ClientRect& area,
                          const PerformancePicture& picture);

// What a screen reader says of the picture, its rows in order, with the panel's own figures:
// "Max speed 244, min speed 61. Dry Weight +10%: max speed -3, min speed +2; -10%: max speed
// +3, min speed -2. ..." Returns the text's length (cut short to size - 1).
constexpr const char* kPerformancePanelName = "Speeds and what moves them";
constexpr int kPerformanceRowsTextSize = 2048;
int FormatPerformanceRows(char* buffer, int size, const PerformancePicture& picture);

// The signed figure of a change, "+12", "-3", "0", or "--" where it is undefined, into a buffer
// of at least 13 bytes. Returns the text's length; 0, writing nothing, for a smaller buffer.
int FormatSpeedChange(char* buffer, int size, int32_t change);
