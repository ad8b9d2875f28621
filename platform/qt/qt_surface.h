// The drawing surface over a QImage (Format_RGB32): what the window paints and what renders a
// PNG without a window. It is the memory surface (render/memory/memory_surface.h) over the
// image's pixels, with text in the application's font: figures wait to be drawn together, and
// the picture is complete in the image once the surface is destroyed, so make one per paint
// (or per borrowing) and show the image after it has gone. On a scaled screen the image holds
// device pixels and its texts are drawn by Qt at the device's size, crisp (render/device_scale.h
// places everything else).
#pragma once

#include <QImage>

#include "render/surface.h"

class QtSurface {
 public:
  explicit QtSurface(QImage& image, double scale = 1.0);
  QtSurface(const QtSurface&) = delete;
  QtSurface& operator=(const QtSurface&) = delete;
  ~QtSurface();

  // The core's handle on this surface, for PaintView and the drag marker.
  DrawingSurface* surface() { return &surface_; }
  QImage& image() { return image_; }
  // Every pixel that text_out of this text at (x, y) sets, with the surface's font, text colour
  // and background mode as they are now: its cell and any ink beyond it. Empty for no text.
  QRect TextArea(int32_t x, int32_t y, const char* text, int length);

 private:
  struct State;
  QImage& image_;
  State* state_;
  DrawingSurface surface_;
};

// The same for a surface of this scale and this text colour and background mode.
QRect QtTextArea(int32_t x, int32_t y, const char* text, int length, Colour colour,
                 BackgroundMode mode, double scale);

// The application's font at the size its texts have in device pixels at the scale.
QFont DeviceFont(double scale);

// Renders the client area of the given logical size as the window shows it, without a window:
// in device pixels at the scale.
QImage RenderClientArea(int width, int height, double scale = 1.0);
