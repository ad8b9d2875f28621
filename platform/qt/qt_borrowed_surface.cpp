// Drawing outside a paint (the drag marker and its live text): the core's calls are kept by
// the drawing area through a surface that notes where they draw; when the surface is given
// back, that area is repainted at once, and the paint draws them onto what is shown. On a
// scaled screen the core draws in logical pixels through render/device_scale.h's surface,
// and what is noted and kept is in the device pixels of the picture it goes onto.
#include <QRect>
#include <QRegion>

#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"
#include "render/memory/recorded_drawing.h"

namespace {

struct Borrowed {
  bool lent = false;
  DrawingSurface recording = {};
  DrawingSurface* inner = nullptr;
  DrawingSurface tracked = {};
  DeviceScaledSurface scaled = {};
  DrawingSurface* lent_out = nullptr;  // tracked, or scaled over it
  double scale = 1.0;
  Colour text_colour = Rgb(0, 0, 0);  // as a fresh Qt surface starts
  BackgroundMode background = BackgroundMode::kOpaque;
  QPoint position;
  QRegion area;  // what was drawn so far, but for the box below
  QRect box;     // the last things drawn, that lie close together
};

Borrowed borrowed;

Borrowed& Of(void* impl) {
  return *static_cast<Borrowed*>(impl);
}

// Things drawn this close together are put on the screen as one box: a move's two marker
// squares, eight lines, are one small box, where each rectangle of a region costs the screen
// a copy of its own. A thing far from the box starts another, so that the marker and the live
// text, at opposite ends of a large window, are two small boxes and not the large one around
// them.
constexpr int kNear = 8;

void Touch(void* impl, const QRect& r) {
  Borrowed& b = Of(impl);
  const QRect drawn = r.normalized();
  if (!b.box.isEmpty() && !b.box.adjusted(-kNear, -kNear, kNear, kNear).intersects(drawn)) {
    b.area |= b.box;
    b.box = QRect();
  }
  b.box |= drawn;
}

// The box from one corner to the other, both pixels included.
QRect Span(QPoint a, QPoint b) {
  return QRect(a, b).normalized();
}

void SelectPen(void* impl, Colour c) {
  SurfaceSelectPen(Of(impl).inner, c);
}
void SelectBrush(void* impl, Colour c) {
  SurfaceSelectBrush(Of(impl).inner, c);
}
void SetTextColour(void* impl, Colour c) {
  Of(impl).text_colour = c;
  SurfaceSetTextColour(Of(impl).inner, c);
}
void SetBackgroundMode(void* impl, BackgroundMode m) {
  Of(impl).background = m;
  SurfaceSetBackgroundMode(Of(impl).inner, m);
}
void SetMixMode(void* impl, MixMode m) {
  SurfaceSetMixMode(Of(impl).inner, m);
}

void MoveTo(void* impl, int32_t x, int32_t y) {
  Of(impl).position = QPoint(x, y);
  SurfaceMoveTo(Of(impl).inner, x, y);
}

void LineTo(void* impl, int32_t x, int32_t y) {
  Touch(impl, Span(Of(impl).position, QPoint(x, y)));
  Of(impl).position = QPoint(x, y);
  SurfaceLineTo(Of(impl).inner, x, y);
}

void Polygon(void* impl, const SurfacePoint* points, int count) {
  for (int i = 0; i < count; ++i) Touch(impl, QRect(points[i].x, points[i].y, 1, 1));
  SurfacePolygon(Of(impl).inner, points, count);
}

void Ellipse(void* impl, int32_t l, int32_t t, int32_t r, int32_t b) {
  Touch(impl, QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
  SurfaceEllipse(Of(impl).inner, l, t, r, b);
}

void FillRect(void* impl, int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
  Touch(impl, QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
  SurfaceFillRect(Of(impl).inner, l, t, r, b, c);
}

// Where the Qt surface's text cache puts the text's pixels, measured once when it was rendered.
void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  const Borrowed& b = Of(impl);
  const QRect area = QtTextArea(x, y, text, length, b.text_colour, b.background, b.scale);
  if (!area.isEmpty()) Touch(impl, area);
  SurfaceTextOut(Of(impl).inner, x, y, text, length);
}

// What a clip hides is still noted as drawn: the area shown is only a little larger.
void SetClip(void* impl, const ClientRect* clip) {
  SurfaceSetClip(Of(impl).inner, clip);
}

void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  const QRect drawn =
      QRect(QPoint(target.left, target.top), QPoint(target.right - 1, target.bottom - 1))
          .intersected(QRect(QPoint(clip.left, clip.top), QPoint(clip.right - 1, clip.bottom - 1)));
  if (!drawn.isEmpty()) Touch(impl, drawn);
  SurfaceDrawImage(Of(impl).inner, image, target, clip, opacity);
}

constexpr SurfaceOps kTrackingOps = {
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

}  // namespace

DrawingSurface* PlatformBorrowSurface() {
  QtMainWindow* window = QtCurrentMainWindow();
  if (!window || borrowed.lent || window->drawing_area()->size().isEmpty()) return nullptr;
  borrowed = Borrowed{};
  borrowed.lent = true;
  borrowed.recording = RecordingSurface(&window->drawing_area()->waiting_drawing());
  borrowed.inner = &borrowed.recording;
  borrowed.tracked = {&kTrackingOps, &borrowed};
  borrowed.scale = DeviceScale(window->drawing_area()->devicePixelRatioF());
  borrowed.lent_out = ScaleSurface(&borrowed.scaled, &borrowed.tracked, borrowed.scale);
  return borrowed.lent_out;
}

namespace {

// The widget's logical pixels that show the device pixels of the area.
QRegion LogicalArea(const QRegion& device, double scale) {
  if (scale == 1.0) return device;
  QRegion logical;
  for (const QRect& r : device) {
    const int left = LogicalPosition(r.left(), scale), top = LogicalPosition(r.top(), scale);
    logical |= QRect(QPoint(left, top), QPoint(LogicalPosition(r.right(), scale),
                                               LogicalPosition(r.bottom(), scale)));
  }
  return logical;
}

}  // namespace

void PlatformReturnSurface(DrawingSurface* surface) {
  if (!surface || surface != borrowed.lent_out || !borrowed.lent) return;
  borrowed.lent = false;
  borrowed.area |= borrowed.box;
  QtMainWindow* window = QtCurrentMainWindow();
  if (window && !borrowed.area.isEmpty()) {
    window->drawing_area()->ShowArea(LogicalArea(borrowed.area, borrowed.scale));
  }
}
