// The two estimated speeds, in navy on white boxes at the top left of the plan panel.
#pragma once

#include <cstdint>

#include "render/surface.h"

constexpr int kSpeedTextBufferSize = 32;
// Where the lower of the two texts, the minimum speed, starts: client y of its top.
constexpr int32_t kMinSpeedTop = 30;

// "Max speed = 244"; "Max speed = --" when the estimate has no value for the model. Returns the
// text's length.
int FormatSpeedText(char* buffer, const char* label, int32_t speed);
// The speed alone as that text ends: "244", or "--". Returns its length.
int FormatSpeedValue(char* buffer, int size, int32_t speed);
// The maximum is estimated and drawn before the minimum is estimated.
void DrawSpeedTexts(DrawingSurface* surface);
