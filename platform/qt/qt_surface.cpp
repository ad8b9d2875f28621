#include "platform/qt/qt_surface.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>

#include "platform/qt/ellipse_outline.h"
#include "platform/qt/pixel_batch.h"
#include "platform/qt/pixel_lines.h"
#include "platform/qt/text_cache.h"
#include "render/renderer.h"

// Lines, polygons, ellipses and fills are written straight into the image's pixels (QPainter
// does not leave out a line's end pixel in every direction, nor draw the ellipse of the
// surface's rule, and it takes microseconds per polygon); texts are rendered by QPainter once
// and then copied. Every figure waits in a batch (pixel_batch.h) and is drawn, in its order,
// when the surface goes.
namespace {

struct SurfaceState {
  explicit SurfaceState(QImage& image);
  ~SurfaceState();

  QImage& image;
  // Figures are clipped to this as they come: the image, or the clip set inside it. A surface
  // lives for one paint or one borrowing, while the image keeps its size.
  PixelClip whole;
  PixelClip clip;
  QFont font;
  PixelBatch batch;  // figures not yet drawn
  Colour pen = Rgb(0, 0, 0);
  Colour brush = Rgb(255, 255, 255);
  Colour text_colour = Rgb(0, 0, 0);
  BackgroundMode background = BackgroundMode::kOpaque;
  MixMode mix = MixMode::kCopy;
  SurfacePoint position = {0, 0};
};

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
// Fetched when the batch is drawn, not before: should the image have been shared meanwhile,
// bits() gives it its own pixels again, and they are the ones shown.
PixelTarget Pixels(SurfaceState* s) {
  if (s->image.isNull()) return {nullptr, 0, 0, 0, 0, 0};
  return {reinterpret_cast<uint32_t*>(s->image.bits()),
          0,
          s->image.width(),
          s->image.bytesPerLine() / 4,
          0,
          s->image.height()};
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
const RenderedText* TextFor(SurfaceState* s, const char* text, int length) {
  if (length <= 0 || s->image.isNull()) return nullptr;
  return &FindRenderedText(s->font, std::string_view(text, size_t(length)), s->text_colour,
                           s->background == BackgroundMode::kOpaque);
}

// The text's top-left corner at (x, y), in the surface's font; in opaque mode its cell (advance
// width by font height) is white under it. Drawn from the text cache.
void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  SurfaceState* s = Self(impl);
  if (const RenderedText* rendered = TextFor(s, text, length)) {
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

// The picture as the last paint scaled it: one is drawn per paint, and most paints draw it
// exactly as the one before.
KeptPicture& Kept() {
  static KeptPicture kept;
  return kept;
}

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
  KeptPicture& kept = Kept();
  if (!ScaledPictureFits(kept.scaled, image, target, area, opacity)) {
    if (PixelBatchHoldsPicture(s->batch)) Flush(s);  // it is drawn from the kept picture
    ScalePicture(&kept.scaled, image, target, area, opacity);
  }
  BatchKeptPicture(Batch(s), ClipOf(s), &kept);
}

const SurfaceOps kQtSurfaceOps = {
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

// The pixels are written as RGB32; an image in another format is converted first.
QImage& AsRgb32(QImage& image) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  return image;
}

// The batch's memory goes from one surface to the next, so that a paint need not grow it anew.
PixelBatch& SpareBatch() {
  static PixelBatch spare;
  return spare;
}

SurfaceState::SurfaceState(QImage& target)
    : image(AsRgb32(target)),
      whole{0, 0, image.width(), image.height()},
      clip(whole),
      font(QGuiApplication::font()),
      batch(std::move(SpareBatch())) {}

// The drawing is complete in the image once the surface is gone.
SurfaceState::~SurfaceState() {
  Flush(this);
  SpareBatch() = std::move(batch);
}

}  // namespace

struct QtSurface::State {
  explicit State(QImage& image) : drawing(image) {}
  SurfaceState drawing;
};

QtSurface::QtSurface(QImage& image)
    : image_(image), state_(new State(image)), surface_{&kQtSurfaceOps, &state_->drawing} {}

QtSurface::~QtSurface() {
  delete state_;
}

namespace {

// Where the rendered text's pixels go with its cell's top-left corner at (x, y). Far outside
// any image, where int would overflow, the area is moved to stay outside.
QRect RenderedArea(const RenderedText* rendered, int32_t x, int32_t y) {
  if (!rendered) return QRect();
  const auto corner = [](int32_t at, int offset) {
    return int(std::clamp<int64_t>(int64_t{at} + offset, INT32_MIN / 2, INT32_MAX / 2));
  };
  return QRect(corner(x, rendered->left), corner(y, rendered->top), rendered->pixels.width(),
               rendered->pixels.height());
}

}  // namespace

QRect QtSurface::TextArea(int32_t x, int32_t y, const char* text, int length) {
  return RenderedArea(TextFor(&state_->drawing, text, length), x, y);
}

QRect QtTextArea(int32_t x, int32_t y, const char* text, int length, Colour colour,
                 BackgroundMode mode) {
  if (length <= 0) return QRect();
  return RenderedArea(
      &FindRenderedText(QGuiApplication::font(), std::string_view(text, size_t(length)), colour,
                        mode == BackgroundMode::kOpaque),
      x, y);
}

QImage RenderClientArea(int width, int height) {
  QImage image(width > 0 ? width : 0, height > 0 ? height : 0, QImage::Format_RGB32);
  {
    QtSurface surface(image);
    PaintClientArea(surface.surface(), width, height);
  }
  return image;
}
