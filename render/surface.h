// The drawing surface the renderer and the drag marker draw through, with the exact rules
// they rely on. Implementations fill in the operation table; the core never sees how.
#pragma once

#include <cstdint>

// A colour as the drawing code names it: 0x00BBGGRR, red in the low byte.
using Colour = uint32_t;
constexpr Colour Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return r | (g << 8) | (b << 16);
}
constexpr uint32_t ColourRed(Colour c) {
  return c & 0xFF;
}
constexpr uint32_t ColourGreen(Colour c) {
  return (c >> 8) & 0xFF;
}
constexpr uint32_t ColourBlue(Colour c) {
  return (c >> 16) & 0xFF;
}

struct SurfacePoint {
  int32_t x;
  int32_t y;
};

// A client rectangle: right and bottom are one past the last pixel.
struct ClientRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// A picture to draw: width x height pixels, row by row from the top, each 0x..RRGGBB (the high
// byte is not read). `id` differs between pictures, so a surface may keep what it made of one;
// `grey` says every pixel's red, green and blue are equal, so that it may keep it at one byte
// a pixel (known once, where the picture is made, rather than looked for at every paint).
struct SurfaceImage {
  const uint32_t* pixels;
  int32_t width;
  int32_t height;
  uint32_t id;
  bool grey = false;
};

// kXor: destination XOR pen colour. kMean (for a fill the picture beneath shows through):
// lines as kCopy; a polygon draws its interior alone, no edges (so that polygons sharing an
// edge take each pixel once), each pixel becoming MeanOfChannels of the brush colour and the
// pixel there.
enum class MixMode { kCopy, kXor, kMean };

// Two pixels' mean, channel by channel (each byte of the word), rounded down: (a + b) / 2 in
// each channel, whichever order the channels are packed in.
constexpr uint32_t MeanOfChannels(uint32_t a, uint32_t b) {
  return (a & b) + (((a ^ b) & 0xFEFEFEFEu) >> 1);
}
enum class BackgroundMode { kTransparent, kOpaque };

struct SurfaceOps {
  // A solid pen, one pixel wide, of the colour.
  void (*select_pen)(void* impl, Colour colour);
  // A solid brush of the colour, used by polygon.
  void (*select_brush)(void* impl, Colour colour);
  void (*move_to)(void* impl, int32_t x, int32_t y);
  // From the current position to (x, y) with the pen, the end pixel left out; (x, y) becomes
  // the current position.
  void (*line_to)(void* impl, int32_t x, int32_t y);
  // Closed polygon, filled with the brush (alternate rule), its edges drawn with the pen.
  void (*polygon)(void* impl, const SurfacePoint* points, int count);
  // The whole ellipse inscribed in the box, outline only, with the pen: columns left..right-1,
  // rows top..bottom-1, w = right - left by h = bottom - top, each pixel of the outline set once
  // (render/ellipse_pixels.h gives them). In (u, v) from the box's top-left corner:
  //  - w or h of 1 or 2: every pixel of the box.
  //  - otherwise a midpoint walk over the lower right quarter, mirrored about the box's middle
  //    column (u -> w-1-u) and middle row (v -> h-1-v). With a = w-1, b = h-1 it starts at
  //    (a, h/2) with dx = 4b^2(1-a), dy = 4a^2(1 + b%2), err = dx + dy + a^2(b%2); at each
  //    pixel, set while u >= w/2, it takes e2 = 2 err, then u -= 1 and err += dx += 8b^2 when
  //    e2 >= dx, and v += 1 and err += dy += 8a^2 when e2 <= dy. Where it leaves column w/2
  //    above row b (narrow boxes), column w/2 is set on down to row b.
  //  - an empty box, or a corner beyond 2^24 on either axis: nothing.
  // These are the pixels GDI's Ellipse draws under Wine, but that it draws nothing for 1 x 1 and
  // stops short of the top and bottom rows of boxes 3 to 8 wide and much taller.
  void (*ellipse)(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Fills left..right-1, top..bottom-1 with the colour, whatever the pen.
  void (*fill_rect)(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    Colour colour);
  void (*set_text_colour)(void* impl, Colour colour);
  // Opaque: the text's cells are filled with white before the text is drawn.
  void (*set_background_mode)(void* impl, BackgroundMode mode);
  // Text with its top-left corner at (x, y), in the surface's font; `length` characters.
  void (*text_out)(void* impl, int32_t x, int32_t y, const char* text, int length);
  // How lines (and, in kMean, polygons) are combined with what is there.
  void (*set_mix_mode)(void* impl, MixMode mode);
  // From now on every operation changes only pixels in columns clip->left..right-1 and rows
  // clip->top..bottom-1 (a fill's rule); null takes the clip off. A clipped figure keeps each
  // pixel it has inside exactly where it would be without the clip, and draws nothing outside.
  // The pen, brush, current position and modes are not touched. A surface starts unclipped.
  void (*set_clip)(void* impl, const ClientRect* clip);
  // The picture scaled into the rectangle left..right-1, top..bottom-1, drawn only where that
  // meets clip (left..right-1, top..bottom-1 likewise) and the surface's own clip, and blended
  // toward white by opacity (0 to 100 percent; beyond, the nearest end). Nothing is drawn when
  // either rectangle is empty. Each pixel (x, y) drawn takes, nearest neighbour, the picture's
  // column
  //   u = ((2 (x - left) + 1) * width) / (2 (right - left))
  // and row v = ((2 (y - top) + 1) * height) / (2 (bottom - top)), in exact integer arithmetic
  // (64 bits; the divisions truncate), and each of its red, green and blue values c becomes
  //   255 - ((255 - c) * opacity + 50) / 100.
  // Whatever was there is replaced: the pen, the brush and the mix mode play no part.
  void (*draw_image)(void* impl, const SurfaceImage& image, const ClientRect& target,
                     const ClientRect& clip, int32_t opacity);
};

struct DrawingSurface {
  const SurfaceOps* ops;
  void* impl;
};

inline void SurfaceSelectPen(DrawingSurface* s, Colour c) {
  s->ops->select_pen(s->impl, c);
}
inline void SurfaceSelectBrush(DrawingSurface* s, Colour c) {
  s->ops->select_brush(s->impl, c);
}
inline void SurfaceMoveTo(DrawingSurface* s, int32_t x, int32_t y) {
  s->ops->move_to(s->impl, x, y);
}
inline void SurfaceLineTo(DrawingSurface* s, int32_t x, int32_t y) {
  s->ops->line_to(s->impl, x, y);
}
inline void SurfacePolygon(DrawingSurface* s, const SurfacePoint* p, int n) {
  s->ops->polygon(s->impl, p, n);
}
inline void SurfaceEllipse(DrawingSurface* s, int32_t l, int32_t t, int32_t r, int32_t b) {
  s->ops->ellipse(s->impl, l, t, r, b);
}
inline void SurfaceFillRect(DrawingSurface* s, int32_t l, int32_t t, int32_t r, int32_t b,
                            Colour c) {
  s->ops->fill_rect(s->impl, l, t, r, b, c);
}
inline void SurfaceSetTextColour(DrawingSurface* s, Colour c) {
  s->ops->set_text_colour(s->impl, c);
}
inline void SurfaceSetBackgroundMode(DrawingSurface* s, BackgroundMode m) {
  s->ops->set_background_mode(s->impl, m);
}
inline void SurfaceTextOut(DrawingSurface* s, int32_t x, int32_t y, const char* t, int len) {
  s->ops->text_out(s->impl, x, y, t, len);
}
inline void SurfaceSetMixMode(DrawingSurface* s, MixMode m) {
  s->ops->set_mix_mode(s->impl, m);
}
inline void SurfaceSetClip(DrawingSurface* s, const ClientRect* clip) {
  s->ops->set_clip(s->impl, clip);
}
inline void SurfaceDrawImage(DrawingSurface* s, const SurfaceImage& image, const ClientRect& target,
                             const ClientRect& clip, int32_t opacity) {
  s->ops->draw_image(s->impl, image, target, clip, opacity);
}
