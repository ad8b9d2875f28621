// The drawing surface over 32-bit pixels in memory (0xFFRRGGBB), with the surface's exact pixel
// rules: what the Qt layer lays over its images, and what the shared pixel table tests here
// with no window system. Lines, polygons, ellipses and fills are written straight into the
// pixels; texts come rendered from the layer that owns the picture (rendered_text.h). Every
// figure waits in a batch (pixel_batch.h) and is drawn, in its order, when the surface goes:
// make one per paint (or per borrowing) and show the pixels after it has gone.
#pragma once

#include <memory>
#include <string_view>

#include "render/memory/pixel_batch.h"
#include "render/surface.h"

// What the surface draws on, as the layer that holds the picture gives it.
struct MemoryCanvas {
  void* self;
  // The picture's pixels, all of them; asked for when the figures are drawn and not before,
  // so that the layer may give the picture its own pixels first. Null pixels: no picture.
  PixelTarget (*pixels)(void* self);
  // The text as rendered in the canvas's font for these settings (length > 0); the pointer
  // stays valid until the next call.
  const std::shared_ptr<const RenderedText>* (*text)(void* self, std::string_view text,
                                                     Colour colour, bool opaque);
};

class MemorySurface {
 public:
  // A picture of width x height pixels; 0 x 0 for none (nothing is drawn).
  MemorySurface(int32_t width, int32_t height, const MemoryCanvas& canvas);
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;
  // The drawing is complete in the pixels once the surface is gone.
  ~MemorySurface();

  // The core's handle on this surface, for PaintView and the drag marker.
  DrawingSurface* surface() { return &surface_; }
  // The text as text_out would draw it now, with the surface's text colour and background
  // mode; null when nothing is drawn. Valid until the next text is asked for.
  const RenderedText* TextNow(const char* text, int length);

  // The operations' state; the operation table (memory_surface.cpp) reaches it.
  struct State {
    MemoryCanvas canvas;
    // Figures are clipped to this as they come: the picture, or the clip set inside it.
    PixelClip whole;
    PixelClip clip;
    PixelBatch batch;  // figures not yet drawn
    Colour pen = Rgb(0, 0, 0);
    Colour brush = Rgb(255, 255, 255);
    Colour text_colour = Rgb(0, 0, 0);
    BackgroundMode background = BackgroundMode::kOpaque;
    MixMode mix = MixMode::kCopy;
    SurfacePoint position = {0, 0};
  };

 private:
  State state_;
  DrawingSurface surface_;
};
