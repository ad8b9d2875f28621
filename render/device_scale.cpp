#include "render/device_scale.h"

#include <cmath>
#include <cstdlib>

#include "model/numeric.h"

namespace {

constexpr double kLargestScale = 4.0;

DeviceScaledSurface& Of(void* impl) {
  return *static_cast<DeviceScaledSurface*>(impl);
}

// In 64 bits, so that the way back from a device pixel may step past either end of the range.
int64_t UnboundedDevicePosition(int64_t logical, double scale) {
  return static_cast<int64_t>(std::floor(double(logical) * scale + 0.5));
}

int32_t At(const DeviceScaledSurface& s, int32_t logical) {
  return DevicePosition(logical, s.scale);
}

// The one-pixel line from `from` to `to` again beside itself, `first` to line_width - 1 device
// pixels further across its run.
void DrawBeside(DeviceScaledSurface& s, SurfacePoint from, SurfacePoint to, int32_t first) {
  const bool mostly_horizontal = std::llabs(int64_t{to.x} - from.x) >= std::llabs(int64_t{to.y} - from.y);
  for (int32_t k = first; k < s.line_width; ++k) {
    const int32_t dx = mostly_horizontal ? 0 : k;
    const int32_t dy = mostly_horizontal ? k : 0;
    SurfaceMoveTo(s.device, from.x + dx, from.y + dy);
    SurfaceLineTo(s.device, to.x + dx, to.y + dy);
  }
}

void SelectPen(void* impl, Colour c) {
  SurfaceSelectPen(Of(impl).device, c);
}
void SelectBrush(void* impl, Colour c) {
  SurfaceSelectBrush(Of(impl).device, c);
}
void SetTextColour(void* impl, Colour c) {
  SurfaceSetTextColour(Of(impl).device, c);
}
void SetBackgroundMode(void* impl, BackgroundMode m) {
  SurfaceSetBackgroundMode(Of(impl).device, m);
}
void SetMixMode(void* impl, MixMode m) {
  Of(impl).mix_mode = m;
  SurfaceSetMixMode(Of(impl).device, m);
}

void MoveTo(void* impl, int32_t x, int32_t y) {
  Of(impl).x = x;
  Of(impl).y = y;
}

// A level or upright line: along its run the device spans of its logical pixels, from the
// first to the one before its end (from each one's device position to the next one's), across
// it the line's width. At a whole scale those are the squares of its logical pixels, so two
// lines that share no logical pixel (a handle's four sides, the drag marker's) share no device
// pixel either, and an XOR figure leaves no hole at its corners; the spans end where a fill of
// the same logical rows does.
void DrawStraight(DeviceScaledSurface& s, int32_t x, int32_t y) {
  const bool level = y == s.y;
  const int32_t from = level ? s.x : s.y, to = level ? x : y;
  const bool forward = to > from;
  const int32_t start = forward ? At(s, from) : At(s, from + 1) - 1;
  const int32_t end = forward ? At(s, to) : At(s, to + 1) - 1;
  const int32_t across = At(s, level ? s.y : s.x);
  const SurfacePoint a = level ? SurfacePoint{start, across} : SurfacePoint{across, start};
  const SurfacePoint b = level ? SurfacePoint{end, across} : SurfacePoint{across, end};
  DrawBeside(s, a, b, 0);
}

void LineTo(void* impl, int32_t x, int32_t y) {
  DeviceScaledSurface& s = Of(impl);
  const bool straight = (x == s.x) != (y == s.y);
  if (straight && int64_t{x} - s.x < INT32_MAX / 2 && int64_t{s.x} - x < INT32_MAX / 2 &&
      int64_t{y} - s.y < INT32_MAX / 2 && int64_t{s.y} - y < INT32_MAX / 2) {
    DrawStraight(s, x, y);
  } else if (x != s.x || y != s.y) {
    DrawBeside(s, {At(s, s.x), At(s, s.y)}, {At(s, x), At(s, y)}, 0);
  }
  s.x = x;
  s.y = y;
}

// The polygon's own one-pixel edges are its device polygon's; the rest of their width is added
// beside them (in the mean mode a polygon has no edges).
void Polygon(void* impl, const SurfacePoint* points, int count) {
  DeviceScaledSurface& s = Of(impl);
  constexpr int kMostPoints = 64;  // the outline's parts have four corners
  SurfacePoint device[kMostPoints];
  const int n = count < kMostPoints ? count : kMostPoints;
  for (int i = 0; i < n; ++i) device[i] = {At(s, points[i].x), At(s, points[i].y)};
  SurfacePolygon(s.device, device, n);
  if (s.mix_mode == MixMode::kMean || n < 2) return;
  for (int i = 0; i < n; ++i) DrawBeside(s, device[i], device[(i + 1) % n], 1);
}

void Ellipse(void* impl, int32_t l, int32_t t, int32_t r, int32_t b) {
  DeviceScaledSurface& s = Of(impl);
  const int32_t dl = At(s, l), dt = At(s, t), dr = At(s, r), db = At(s, b);
  for (int32_t k = 0; k < s.line_width && dl + k < dr - k && dt + k < db - k; ++k) {
    SurfaceEllipse(s.device, dl + k, dt + k, dr - k, db - k);
  }
}

void FillRect(void* impl, int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
  DeviceScaledSurface& s = Of(impl);
  SurfaceFillRect(s.device, At(s, l), At(s, t), At(s, r), At(s, b), c);
}

void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  DeviceScaledSurface& s = Of(impl);
  SurfaceTextOut(s.device, At(s, x), At(s, y), text, length);
}

ClientRect OnDevice(const DeviceScaledSurface& s, const ClientRect& r) {
  return {At(s, r.left), At(s, r.top), At(s, r.right), At(s, r.bottom)};
}

void SetClip(void* impl, const ClientRect* clip) {
  DeviceScaledSurface& s = Of(impl);
  if (!clip) {
    SurfaceSetClip(s.device, nullptr);
    return;
  }
  const ClientRect device = OnDevice(s, *clip);
  SurfaceSetClip(s.device, &device);
}

// The picture is scaled once, straight to its device rectangle.
void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  DeviceScaledSurface& s = Of(impl);
  SurfaceDrawImage(s.device, image, OnDevice(s, target), OnDevice(s, clip), opacity);
}

constexpr SurfaceOps kScaledOps = {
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

double DeviceScale(double scale) {
  if (!(scale >= 1.0)) return 1.0;  // NaN too
  return scale < kLargestScale ? scale : kLargestScale;
}

int32_t DevicePosition(int32_t logical, double scale) {
  return SaturateToInt32(UnboundedDevicePosition(logical, DeviceScale(scale)));
}

int32_t LogicalPosition(int32_t device, double scale) {
  // The largest p with floor(p s + 1/2) <= d, that is p s < d + 1/2: the division's floor,
  // put right where its rounding strays.
  const double s = DeviceScale(scale);
  int64_t p = static_cast<int64_t>(std::floor((double(device) + 0.5) / s));
  while (UnboundedDevicePosition(p, s) > device) --p;
  while (UnboundedDevicePosition(p + 1, s) <= device) ++p;
  return SaturateToInt32(p);
}

int32_t DeviceLineWidth(double scale) {
  const int32_t w = static_cast<int32_t>(std::floor(DeviceScale(scale) + 0.5));
  return w > 1 ? w : 1;
}

int32_t DeviceLength(int32_t logical, double scale) {
  return DevicePosition(logical, scale);
}

DrawingSurface* ScaleSurface(DeviceScaledSurface* holder, DrawingSurface* device, double scale) {
  if (!device || DeviceScale(scale) == 1.0) return device;
  *holder = {{&kScaledOps, holder}, device, DeviceScale(scale), DeviceLineWidth(scale),
             MixMode::kCopy, 0, 0};
  return &holder->surface;
}
