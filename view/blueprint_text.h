// The text of a blueprint side file ("NAME.fmd.blueprint"), read and written in memory: which
// picture lies behind the model, where, and how it shows. Numbers are written and read the same
// whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>

#include "view/blueprint.h"

struct BlueprintSettings {
  char image[kBlueprintPathSize];  // the picture, relative to the model file's folder
  double scale;                    // model units per picture pixel
  double centre_x, centre_y;       // model position of the picture's centre
  int32_t opacity;                 // 25, 50, 75 or 100
  int32_t shown;                   // 0 or 1
};

// A side file is a few lines; anything longer is no side file.
constexpr size_t kLargestBlueprintText = 16384;
// Room for the longest text the writer produces.
constexpr size_t kBlueprintTextSize = kBlueprintPathSize + 256;

// Reads the text. Returns 1 with *settings filled; 0 with *reason set to what is wrong (a
// sentence of at most reason_size - 1 characters) when the header is not the side file's, a
// setting is unknown, given twice or missing, or a value is not a number within its limits.
// 1 when the text's first line is the side file's header line, as every side file this editor
// writes begins.
int BeginsAsBlueprintText(const char* text, size_t size);

int ParseBlueprintText(const char* text, size_t size, BlueprintSettings* settings, char* reason,
                       size_t reason_size);

// Writes the text (CR LF line ends, no terminator) and returns its length, or 0 when it does not
// fit or the settings could not be read back (a name with a line end in it).
size_t FormatBlueprintText(const BlueprintSettings& settings, char* buffer, size_t size);
