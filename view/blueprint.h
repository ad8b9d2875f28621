// A drawing of a real aircraft shown behind the outline, to trace it at its true scale: the
// decoded picture, where it lies in model units, how strongly it shows, and the editing of its
// scale and position. It belongs to the editor's view of a model, never to the model file.
#pragma once

#include <cstdint>
#include <memory>

// A decoded picture: width x height pixels, row by row from the top, each 0xFFRRGGBB (laid over
// white where the picture had transparency), held where the decoder put them. Shared, so that a copy of the blueprint (an undo step) does not copy them.
struct BlueprintPixels {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t id = 0;  // a new number for every decoded picture
  bool grey = false;  // every pixel's red, green and blue are equal (a plan drawing, a scan)
  std::unique_ptr<uint32_t[], void (*)(uint32_t*)> pixels{nullptr, nullptr};
};

// The longest image path kept, with its terminator.
constexpr int kBlueprintPathSize = 4096;

struct Blueprint {
  int32_t present = 0;   // a blueprint belongs to the document (its picture may be missing)
  int32_t shown = 1;     // "Show Blueprint"
  int32_t opacity = 50;  // percent: 25, 50, 75 or 100
  double scale = 1.0;    // model units per picture pixel
  double centre_x = 0;   // model position of the picture's centre
  double centre_y = 0;
  int32_t width = 0;  // the picture's size in pixels, also when it could not be read
  int32_t height = 0;
  char image_path[kBlueprintPathSize] = {};        // absolute, or relative to the current directory
  std::shared_ptr<const BlueprintPixels> picture;  // null when it could not be read
  // The model's side file could not be used when it was opened: it stays on the disk.
  int32_t side_file_ignored = 0;
};

// Placements the editor keeps to, so that every screen position of the picture fits 32 bits at
// any zoom: a scale from 1/4096 to 4096 model units per pixel, a centre within 2^24 model units
// of the origin. A side file asking for more is refused.
constexpr double kSmallestBlueprintScale = 1.0 / 4096;
constexpr double kLargestBlueprintScale = 4096;
constexpr double kFarthestBlueprintCentre = 16777216;
constexpr int32_t kBlueprintOpacities[4] = {25, 50, 75, 100};

// True when the scale and centre are finite and within the limits above.
bool BlueprintPlacementValid(double scale, double centre_x, double centre_y);
bool BlueprintOpacityValid(int32_t opacity);

// The first placement of a picture width pixels wide: its centre on the model origin, its width
// the fuselage's length from the nose (point 0) to the tail (point 6); when the outline has no
// length there, one model unit per pixel.
void PlaceBlueprint(Blueprint* b, int32_t width, int32_t height, double fuselage_length);

// Scales the picture by factor about the model position (ax, ay), which stays where it is.
// Returns 1 when done, 0 when the result would leave the limits (nothing changes then).
int RescaleBlueprint(Blueprint* b, double factor, double ax, double ay);
// Moves the picture by (dx, dy) model units. Returns 0, changing nothing, beyond the limits.
int MoveBlueprint(Blueprint* b, double dx, double dy);

// Set Scale: the two points clicked on the drawing, in model units, and how far it has come.
// Shift+left drag: the press position it started from, in client pixels.
struct BlueprintEdit {
  int32_t scale_clicks = 0;  // 0: not setting the scale; 1 or 2: waiting for that click
  double first_x = 0, first_y = 0;
  double second_x = 0, second_y = 0;
  int32_t second_clicked = 0;  // the second point is shown while its distance is asked
  int32_t move_active = 0;     // a Shift+left drag is moving the picture
  int32_t move_moved = 0;      // and has moved it
  int32_t move_x = 0, move_y = 0;
};

extern Blueprint blueprint;
extern BlueprintEdit blueprint_edit;

// Puts `blueprint` back as the program starts: no blueprint. New does it, and fmdtool for
// every file it opens.
void ForgetBlueprint();

// Where the picture lies on the client area at the current zoom and pan: its corners, each
// rounded to the nearest pixel, right and bottom one past the last pixel.
struct BlueprintRect {
  int32_t left, top, right, bottom;
};
BlueprintRect BlueprintScreenRect(const Blueprint& b);

// A client position in model units, without the mapping's truncation: the clicks of Set Scale
// and the moves of a drag keep their fractions.
double ScreenToModelExactX(int32_t sx);
double ScreenToModelExactY(int32_t sy);
