// The pixel rules of the drawing surface as one table of cases, run against every surface that
// draws pixels (the Qt surface, the GDI surface): each case draws through the surface's
// operations on a fresh picture and reads the pixels back.
#pragma once

#include <string>

#include "render/surface.h"

// A picture under test, as the surface realisation makes it.
struct RulePicture {
  void* self;
  // A new picture of the size with every pixel `background`, and a surface that draws on it;
  // with a size of 0 x 0 the surface draws on the picture as it stands.
  DrawingSurface* (*begin)(void* self, int width, int height, Colour background);
  // Ends the drawing; the picture then holds everything drawn.
  void (*end)(void* self);
  Colour (*pixel)(void* self, int x, int y);
  // The cell an opaque text of the surface's font fills: its advance and its height.
  void (*text_cell)(void* self, const char* text, int length, int* width, int* height);
};

struct SurfaceRule {
  const char* name;
  // What went wrong, one line per fault; empty when the rule holds.
  std::string (*check)(RulePicture& picture);
};

extern const SurfaceRule kSurfaceRules[];
extern const int kSurfaceRuleCount;

// The default model's picture in the editor's starting client area, as the window paints it.
constexpr int kDefaultPictureWidth = 464;
constexpr int kDefaultPictureHeight = 496;
// Where its texts stand, with room for a font somewhat wider or taller than this machine's:
// the two speeds at (12, 10) and (12, 30), and the inside of the status strip (its three
// texts). Outside them, every surface paints the same pixels.
struct PictureBox {
  int x, y, width, height;
};
constexpr PictureBox kDefaultPictureTextBoxes[] = {
    {10, 8, 160, 20},
    {10, 28, 160, 20},
    {5, 469, 453, 21},
};
bool InDefaultPictureTextBox(int x, int y);
// Paints the default model (selected point 0, the starting display options) on a fresh
// picture of the size.
void PaintDefaultPicture(RulePicture& picture, int width, int height);
