// The blueprint as an undo step holds it: its settings by value, its picture by number. The
// pictures themselves are kept here while the history may bring them back, so that a step stays
// a plain record that the history copies byte by byte.
#pragma once

#include <cstdint>

#include "view/blueprint.h"

struct BlueprintStep {
  int32_t present, shown, opacity;
  double scale, centre_x, centre_y;
  int32_t width, height;
  int32_t side_file_ignored;
  uint32_t picture;  // 0: none
  char image_path[kBlueprintPathSize];
};

// The blueprint now; its picture is kept until ForgetBlueprintPictures.
void CaptureBlueprintStep(BlueprintStep* step);
// Puts the blueprint back as the step holds it, picture and all, and its menu marks with it.
void RestoreBlueprintStep(const BlueprintStep& step);
// No step refers to a picture any more (the history is gone): only the blueprint's own stays.
void ForgetBlueprintPictures();
