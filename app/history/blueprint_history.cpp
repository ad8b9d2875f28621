/*
 * Copies the global blueprint into an undo step and back. A step holds only the picture's number;
 * the map here shares ownership of each captured picture, so a step can bring back one that the
 * blueprint has since dropped.
 */
#include "app/history/blueprint_history.h"

#include <cstring>
#include <map>
#include <memory>

#include "app/window/menu_marks.h"

namespace {

// Every picture a step may bring back, by its number.
std::map<uint32_t, std::shared_ptr<const BlueprintPixels>> kept_pictures;

}  // namespace

void CaptureBlueprintStep(BlueprintStep* step) {
  const Blueprint& b = blueprint;
  step->present = b.present;
  step->shown = b.shown;
  step->opacity = b.opacity;
  step->scale = b.scale;
  step->centre_x = b.centre_x;
  step->centre_y = b.centre_y;
  step->width = b.width;
  step->height = b.height;
  step->side_file_ignored = b.side_file_ignored;
  step->picture = b.picture ? b.picture->id : 0;
  // Steps with the same picture share this one entry, so the pixels are not copied for each step.
  if (b.picture) kept_pictures[b.picture->id] = b.picture;
  std::memcpy(step->image_path, b.image_path, sizeof step->image_path);
}

void RestoreBlueprintStep(const BlueprintStep& step) {
  Blueprint& b = blueprint;
  b.present = step.present;
  b.shown = step.shown;
  b.opacity = step.opacity;
  b.scale = step.scale;
  b.centre_x = step.centre_x;
  b.centre_y = step.centre_y;
  b.width = step.width;
  b.height = step.height;
  b.side_file_ignored = step.side_file_ignored;
  // Number 0, or a picture already forgotten, is not found and leaves the blueprint without a
  // picture.
  const auto found = kept_pictures.find(step.picture);
  b.picture = found == kept_pictures.end() ? nullptr : found->second;
  std::memcpy(b.image_path, step.image_path, sizeof b.image_path);
  MarkBlueprintMenu();
}

void ForgetBlueprintPictures() {
  kept_pictures.clear();
}
