#include "render/memory/memory_surface.h"

#include <algorithm>

#include "render/memory/ellipse_outline.h"
#include "render/memory/pixel_lines.h"
#include "render/scaled_picture.h"

namespace {

using SurfaceState = MemorySurface::State;

SurfaceState* Self(void* impl) {
  return static_cast<SurfaceState*>(impl);
}

// Colour holds red in its low byte; an RGB32 pixel holds it in the third, under an opaque alpha.
uint32_t PixelRgb(Colour c) {
  return (ColourRed(c) << 16) | (ColourGreen(c) << 8) | ColourBlue(c);
}
uint32_t OpaquePixel(Colour c) {
  return 0xFF000000u | PixelRgb(c);
}
// Fetched when the batch is drawn, not before (see MemoryCanvas).
PixelTarget Pixels(SurfaceState* s) {
  return s->canvas.pixels(s->canvas.self);
}

// Draws the figures held back.
void Flush(SurfaceState* s) {
  if (!s->batch.figures.empty()) FlushPixelBatch(&s->batch, Pixels(s));
}

// The batch, with room for another figure.
PixelBatch* Batch(SurfaceState* s) {
  if (PixelBatchFull(s->batch)) Flush(s);
  return &s->batch;
}
const PixelClip& ClipOf(SurfaceState* s) {
  return s->clip;
}

void SelectPen(void* impl, Colour colour) {
  Self(impl)->pen = colour;
}
void SelectBrush(void* impl, Colour colour) {
  Self(impl)->brush = colour;
}
void MoveTo(void* impl, int32_t x, int32_t y) {
  Self(impl)->position = {x, y};
}

void LineTo(void* impl, int32_t x, int32_t y) {
  SurfaceState* s = Self(impl);
  const PixelMix mix = s->mix == MixMode::kXor ? PixelMix::kXor : PixelMix::kCopy;
  const uint32_t value = mix == PixelMix::kXor ? PixelRgb(s->pen) : OpaquePixel(s->pen);
  BatchPixelLine(Batch(s), ClipOf(s), s->position.x, s->position.y, x, y, value, mix);
  s->position = {x, y};
}

// The interior with the brush, then every edge with the pen by the line rule: each edge leaves
// out its end, which the next edge starts with, so the border is closed.
void Polygon(void* impl, const SurfacePoint* points, int count) {
  SurfaceState* s = Self(impl);
  if (s->mix == MixMode::kMean) {  // the interior alone, over what is there
    BatchPixelPolygon(Batch(s), ClipOf(s), points, count, OpaquePixel(s->brush), PixelMix::kMean);
    return;
  }
  BatchPixelPolygon(Batch(s), ClipOf(s), points, count, OpaquePixel(s->brush));
  for (int i = 0; i < count; ++i) {
    const SurfacePoint& a = points[i];
    const SurfacePoint& b = points[(i + 1) % count];
    BatchPixelLine(Batch(s), ClipOf(s), a.x, a.y, b.x, b.y, OpaquePixel(s->pen), PixelMix::kCopy);
  }
}

// The outline by the surface's rule, waiting with the other figures.
void Ellipse(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  SurfaceState* s = Self(impl);
  BatchEllipseOutline(Batch(s), ClipOf(s), left, top, right, bottom, OpaquePixel(s->pen));
}

void FillRect(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour colour) {
  SurfaceState* s = Self(impl);
  BatchPixelRect(Batch(s), ClipOf(s),
                 {left, top, right, bottom, OpaquePixel(colour), PixelMix::kCopy});
}

void SetTextColour(void* impl, Colour colour) {
  Self(impl)->text_colour = colour;
}
void SetBackgroundMode(void* impl, BackgroundMode mode) {
  Self(impl)->background = mode;
}

// The text as the surface draws it now; null when nothing is drawn.
const std::shared_ptr<const RenderedText>* TextFor(SurfaceState* s, const char* text, int length) {
  if (length <= 0 || s->whole.right <= 0 || s->whole.bottom <= 0) return nullptr;
  return s->canvas.text(s->canvas.self, std::string_view(text, size_t(length)), s->text_colour,
                        s->background == BackgroundMode::kOpaque);
}

// The text's top-left corner at (x, y), in the surface's font; in opaque mode its cell (advance
// width by font height) is white under it, as the canvas rendered it.
void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  SurfaceState* s = Self(impl);
  if (const std::shared_ptr<const RenderedText>* rendered = TextFor(s, text, length)) {
    BatchRenderedText(Batch(s), ClipOf(s), x, y, *rendered);
  }
}

void SetMixMode(void* impl, MixMode mode) {
  Self(impl)->mix = mode;
}

// The clip within the image; figures already waiting keep the clip they came with.
void SetClip(void* impl, const ClientRect* clip) {
  SurfaceState* s = Self(impl);
  s->clip = s->whole;
  if (!clip) return;
  s->clip.left = std::clamp(clip->left, s->whole.left, s->whole.right);
  s->clip.right = std::clamp(clip->right, s->clip.left, s->whole.right);
  s->clip.top = std::clamp(clip->top, s->whole.top, s->whole.bottom);
  s->clip.bottom = std::clamp(clip->bottom, s->clip.top, s->whole.bottom);
}

// Scratch: the picture as the last paint scaled it, kept since one is drawn per paint and most
// paints draw it exactly as the one before; each use checks that it still fits.
KeptPicture kept_picture;

void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  SurfaceState* s = Self(impl);
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) return;
  // Within the surface's clip too, so that every pixel of the scaled picture is drawn.
  const PixelClip& c = s->clip;
  const ClientRect inside = {std::max(clip.left, c.left), std::max(clip.top, c.top),
                             std::min(clip.right, c.right), std::min(clip.bottom, c.bottom)};
  const ClientRect area = DrawnPictureArea(target, inside, s->whole.right, s->whole.bottom);
  if (area.left >= area.right || area.top >= area.bottom) return;
  opacity = std::clamp(opacity, 0, 100);
  KeptPicture& kept = kept_picture;
  if (!KeptPicturePlaced(kept, image, target, area, opacity)) {
    if (PixelBatchHoldsPicture(s->batch)) Flush(s);  // it is drawn from the kept picture
    // Room for all the clip can show of the target, so that a pan keeps the same room.
    const int64_t room_width =
        std::min({int64_t{target.right} - target.left,
                  int64_t{std::min(inside.right, s->whole.right)} - std::max(inside.left, 0)});
    const int64_t room_height =
        std::min({int64_t{target.bottom} - target.top,
                  int64_t{std::min(inside.bottom, s->whole.bottom)} - std::max(inside.top, 0)});
    PlaceKeptPicture(&kept, image, target, area, opacity, int32_t(room_width),
                     int32_t(room_height));
  }
  BatchKeptPicture(Batch(s), ClipOf(s), &kept);
}

const SurfaceOps kMemorySurfaceOps = {
    .select_pen = SelectPen,
    .select_brush = SelectBrush,
    .move_to = MoveTo,
    .line_to = LineTo,
    .polygon = Polygon,
    .ellipse = Ellipse,
    .fill_rect = FillRect,
    .set_text_colour = SetTextColour,
    .set_background_mode = SetBackgroundMode,
    .text_out = TextOut,
    .set_mix_mode = SetMixMode,
    .set_clip = SetClip,
    .draw_image = DrawImage,
};

// Scratch: the batch's memory goes from one surface to the next, so that a paint need not grow
// it anew. Empty between surfaces.
PixelBatch spare_batch;

}  // namespace

MemorySurface::MemorySurface(int32_t width, int32_t height, const MemoryCanvas& canvas)
    : state_{canvas, {0, 0, width, height}, {0, 0, width, height}, std::move(spare_batch)},
      surface_{&kMemorySurfaceOps, &state_} {}

MemorySurface::~MemorySurface() {
  Flush(&state_);
  spare_batch = std::move(state_.batch);
}

const RenderedText* MemorySurface::TextNow(const char* text, int length) {
  const std::shared_ptr<const RenderedText>* rendered = TextFor(&state_, text, length);
  return rendered ? rendered->get() : nullptr;
}
