/*
 * Turns calls on a drawing surface into a list and later makes the same calls, in the same order,
 * on another surface. The functions in kRecordingOps find their RecordedDrawing again through the
 * surface's untyped pointer. Arguments of fixed size go into the call itself; points, text bytes
 * and picture arguments are appended to lists that the calls share, and a call finds its part by
 * index. Replay turns the index back into a pointer, so the calls and the lists must be kept and
 * cleared together.
 */
#include "render/memory/recorded_drawing.h"

namespace {

RecordedDrawing& Of(void* impl) {
  return *static_cast<RecordedDrawing*>(impl);
}

// For calls whose arguments all fit in the entry: `first` and `count` stay 0, and Replay doesn't
// read them for these operations.
void Add(void* impl, RecordedOp op, int32_t a, int32_t b, int32_t c, int32_t d, uint32_t value) {
  Of(impl).calls.push_back({op, a, b, c, d, value, 0, 0});
}

void SelectPen(void* impl, Colour c) {
  Add(impl, RecordedOp::kSelectPen, 0, 0, 0, 0, c);
}
void SelectBrush(void* impl, Colour c) {
  Add(impl, RecordedOp::kSelectBrush, 0, 0, 0, 0, c);
}
void MoveTo(void* impl, int32_t x, int32_t y) {
  Add(impl, RecordedOp::kMoveTo, x, y, 0, 0, 0);
}
void LineTo(void* impl, int32_t x, int32_t y) {
  Add(impl, RecordedOp::kLineTo, x, y, 0, 0, 0);
}
void Ellipse(void* impl, int32_t l, int32_t t, int32_t r, int32_t b) {
  Add(impl, RecordedOp::kEllipse, l, t, r, b, 0);
}
void FillRect(void* impl, int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
  Add(impl, RecordedOp::kFillRect, l, t, r, b, c);
}
void SetTextColour(void* impl, Colour c) {
  Add(impl, RecordedOp::kTextColour, 0, 0, 0, 0, c);
}
void SetBackgroundMode(void* impl, BackgroundMode m) {
  Add(impl, RecordedOp::kBackgroundMode, 0, 0, 0, 0, uint32_t(m));
}
void SetMixMode(void* impl, MixMode m) {
  Add(impl, RecordedOp::kMixMode, 0, 0, 0, 0, uint32_t(m));
}

void SetClip(void* impl, const ClientRect* clip) {
  // Without a clip the four sides are 0, just as for an empty clip at the origin, so `value` is
  // what tells the two apart in Replay.
  if (!clip) {
    Add(impl, RecordedOp::kClip, 0, 0, 0, 0, 0);
    return;
  }
  Add(impl, RecordedOp::kClip, clip->left, clip->top, clip->right, clip->bottom, 1);
}

void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  RecordedDrawing& d = Of(impl);
  // The index is taken before the picture is appended, so the first picture gets 0; in the other
  // order it would point one past its entry.
  d.calls.push_back({RecordedOp::kImage, 0, 0, 0, 0, 0, uint32_t(d.images.size()), 1});
  d.images.push_back({image, target, clip, opacity});
}

void Polygon(void* impl, const SurfacePoint* points, int count) {
  RecordedDrawing& d = Of(impl);
  // A negative count would become a huge unsigned one in the entry and an end before the start in
  // the insert. The call is still recorded, with no points.
  if (count < 0) count = 0;
  // An offset rather than a pointer, since the list may move as it grows. After a triangle, a
  // polygon of four points gets `first` 3 and `count` 4.
  d.calls.push_back(
      {RecordedOp::kPolygon, 0, 0, 0, 0, 0, uint32_t(d.points.size()), uint32_t(count)});
  d.points.insert(d.points.end(), points, points + count);
}

void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  RecordedDrawing& d = Of(impl);
  if (length < 0) length = 0;
  // Texts lie end to end with no terminator between them, so the length is needed to cut one out:
  // "AB" and then "CDE" give "ABCDE", the second with `first` 2 and `count` 3.
  d.calls.push_back(
      {RecordedOp::kTextOut, x, y, 0, 0, 0, uint32_t(d.texts.size()), uint32_t(length)});
  d.texts.append(text, size_t(length));
}

constexpr SurfaceOps kRecordingOps = {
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

void Replay(const RecordedDrawing& d, const RecordedCall& c, DrawingSurface* s) {
  switch (c.op) {
    case RecordedOp::kSelectPen:
      SurfaceSelectPen(s, c.value);
      break;
    case RecordedOp::kSelectBrush:
      SurfaceSelectBrush(s, c.value);
      break;
    case RecordedOp::kMoveTo:
      SurfaceMoveTo(s, c.a, c.b);
      break;
    case RecordedOp::kLineTo:
      SurfaceLineTo(s, c.a, c.b);
      break;
    case RecordedOp::kPolygon:
      SurfacePolygon(s, d.points.data() + c.first, int(c.count));
      break;
    case RecordedOp::kEllipse:
      SurfaceEllipse(s, c.a, c.b, c.c, c.d);
      break;
    case RecordedOp::kFillRect:
      SurfaceFillRect(s, c.a, c.b, c.c, c.d, c.value);
      break;
    case RecordedOp::kTextColour:
      SurfaceSetTextColour(s, c.value);
      break;
    case RecordedOp::kBackgroundMode:
      SurfaceSetBackgroundMode(s, BackgroundMode(c.value));
      break;
    case RecordedOp::kTextOut:
      SurfaceTextOut(s, c.a, c.b, d.texts.data() + c.first, int(c.count));
      break;
    case RecordedOp::kMixMode:
      SurfaceSetMixMode(s, MixMode(c.value));
      break;
    case RecordedOp::kImage: {
      const RecordedImage& i = d.images[c.first];
      SurfaceDrawImage(s, i.image, i.target, i.clip, i.opacity);
      break;
    }
    case RecordedOp::kClip: {
      const ClientRect clip{c.a, c.b, c.c, c.d};
      SurfaceSetClip(s, c.value ? &clip : nullptr);
      break;
    }
  }
}

}  // namespace

DrawingSurface RecordingSurface(RecordedDrawing* drawing) {
  return {&kRecordingOps, drawing};
}

// The target starts with whatever pen, brush, modes and clip it already has, and keeps those the
// last calls set. It must not record into this same drawing, as growing the list would invalidate
// the loop over it.
void ReplayDrawing(const RecordedDrawing& drawing, DrawingSurface* target) {
  for (const RecordedCall& call : drawing.calls) Replay(drawing, call, target);
}

// New calls index the lists from 0 again, so all four are emptied at once.
void ClearDrawing(RecordedDrawing* drawing) {
  drawing->calls.clear();
  drawing->points.clear();
  drawing->texts.clear();
  drawing->images.clear();
}
