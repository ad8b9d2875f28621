// GDI keeps the rules the renderer relies on: LineTo leaves its end pixel out, Polygon fills
// with the alternate rule and borders with the pen, FillRect leaves out its right and bottom
// edges, R2_XORPEN twice restores. The ellipse is set pixel by pixel by the rule. What GDI
// does not do is take coordinates anywhere in the 32-bit range (a strange file's outline can
// put them there): figures are cut to a box far outside any window before they reach it.
#include "platform/win32/gdi_surface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/ellipse_pixels.h"
#include "render/scaled_picture.h"

namespace {

// Well inside what GDI takes, well outside any screen.
constexpr int64_t kReach = 1 << 24;

GdiSurface& Of(void* impl) {
  return *static_cast<GdiSurface*>(impl);
}

void SelectDcPen(GdiSurface& g, HGDIOBJ pen) {
  if (pen == g.pen) return;
  SelectObject(g.dc, pen);
  g.pen = pen;
}

// The batch's lines, each a polyline of two points: the pixels of a LineTo of each, in order
// (in copy mode, where a pixel two of them share ends the same either way).
void FlushBatch(GdiSurface& g, GdiSurface::LineBatch& batch) {
  if (batch.count == 0) return;
  struct Twos {
    DWORD points[GdiSurface::kLineBatch] = {};
    constexpr Twos() {
      for (DWORD& n : points) n = 2;
    }
  };
  static constexpr Twos kTwo;
  SelectDcPen(g, batch.pen);
  PolyPolyline(g.dc, batch.ends, kTwo.points, DWORD(batch.count));
  batch.count = 0;
}

// Every line waiting, and the chosen pen selected. The batches share no pixel, so their order
// does not count.
void FlushLines(GdiSurface& g) {
  FlushBatch(g, g.lines[1]);
  FlushBatch(g, g.lines[0]);
  SelectDcPen(g, g.chosen_pen);
}

// The surface's pen or brush of the colour, made when first asked for.
HGDIOBJ Cached(GdiSurface& g, Colour colour, bool pen) {
  GdiSurface::Cached* cache = pen ? g.pens : g.brushes;
  int& count = pen ? g.pen_count : g.brush_count;
  for (int i = 0; i < count; ++i) {
    if (cache[i].colour == colour) return cache[i].object;
  }
  const HGDIOBJ made =
      pen ? HGDIOBJ(CreatePen(PS_SOLID, 0, colour)) : HGDIOBJ(CreateSolidBrush(colour));
  if (count < GdiSurface::kCacheSize) {
    cache[count++] = {colour, made};
    return made;
  }
  // More colours than any paint uses: the oldest goes, once it is no longer selected (and
  // the lines waiting with it are drawn).
  if (pen) {
    FlushLines(g);
    SelectDcPen(g, g.first_pen);
    g.chosen_pen = g.lines[0].pen = g.lines[1].pen = g.first_pen;
  } else {
    SelectObject(g.dc, g.first_brush);
  }
  DeleteObject(cache[0].object);
  cache[0] = {colour, made};
  return made;
}

// The chosen pen; the lines of the one chosen before it wait beside its own, and those of any
// other are drawn. The grid chooses a pen for each of its lines, of two colours.
void ChoosePen(GdiSurface& g, HGDIOBJ pen) {
  g.chosen_pen = pen;
  if (pen == g.lines[0].pen) return;
  if (pen != g.lines[1].pen) {
    FlushBatch(g, g.lines[1]);
    g.lines[1].pen = pen;
  }
  std::swap(g.lines[0], g.lines[1]);
}

void SelectPen(void* impl, Colour c) {
  GdiSurface& g = Of(impl);
  g.pen_chosen = true;
  g.pen_colour = c;
  ChoosePen(g, Cached(g, c, true));
}

void SelectBrush(void* impl, Colour c) {
  GdiSurface& g = Of(impl);
  g.brush = c;
  SelectObject(g.dc, Cached(g, c, false));
}

bool WithinReach(int64_t x, int64_t y) {
  return x >= -kReach && x <= kReach && y >= -kReach && y <= kReach;
}

void MoveTo(void* impl, int32_t x, int32_t y) {
  Of(impl).position = {x, y};
}

// The part of the line from a to b inside the reach box (Liang-Barsky); false when none is.
bool ClipLine(double& ax, double& ay, double& bx, double& by) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {ax + kReach, kReach - ax, ay + kReach, kReach - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    if (p[i] > 0) t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  bx = ax + t1 * dx, by = ay + t1 * dy;
  ax = ax + t0 * dx, ay = ay + t0 * dy;
  return true;
}

bool Crosses(POINT a, POINT b, POINT c, POINT d) {
  return std::max(a.x, b.x) >= std::min(c.x, d.x) && std::max(c.x, d.x) >= std::min(a.x, b.x) &&
         std::max(a.y, b.y) >= std::min(c.y, d.y) && std::max(c.y, d.y) >= std::min(a.y, b.y);
}

// The line waits with the chosen pen's; the other pen's are drawn first when one of them may
// share a pixel with it.
void BatchLine(GdiSurface& g, POINT a, POINT b) {
  GdiSurface::LineBatch& other = g.lines[1];
  for (int i = 0; i < other.count; ++i) {
    if (Crosses(a, b, other.ends[2 * i], other.ends[2 * i + 1])) {
      FlushBatch(g, other);
      break;
    }
  }
  GdiSurface::LineBatch& own = g.lines[0];
  if (own.count == GdiSurface::kLineBatch) FlushBatch(g, own);
  own.ends[2 * own.count] = a;
  own.ends[2 * own.count + 1] = b;
  ++own.count;
}

// Rows alike. A fill waits, and the fills of the same rows inside it and then the one-pixel
// columns of those rows drawn with a pen in copy mode join it; anything else draws it first. A
// fill inside it over fewer of its rows, before any column, draws the rows it leaves and keeps
// the rest waiting. Drawn, the band's first row visible is drawn alone (its fills, then its
// columns, each once with the colour of the last drawn there) and copied into the rows below it
// by BitBlt, doubling the rows copied each time, within the visible rows of the device context
// when those are one rectangle; under a clip of several rectangles everything is drawn in full.
void DrawBandFills(GdiSurface& g, LONG top, LONG bottom) {
  if (top >= bottom) return;
  for (int i = 0; i < g.band_fill_count; ++i) {
    const GdiSurface::BandFill& f = g.band_fills[i];
    const RECT area = {f.left, top, f.right, bottom};
    FillRect(g.dc, &area, HBRUSH(Cached(g, f.colour, false)));
  }
}

// The columns, the last of each place alone, grouped by colour: they no longer overlap, so the
// order between colours does not count.
void DrawBandColumns(GdiSurface& g, LONG top, LONG bottom) {
  GdiSurface::BandColumn* columns = g.band_columns;
  const int count = g.band_column_count;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const bool later_there = std::any_of(columns + i + 1, columns + count,
                                         [&](const auto& c) { return c.x == columns[i].x; });
    if (!later_there) columns[n++] = columns[i];  // n <= i: what is still read stays
  }
  std::sort(columns, columns + n, [](const auto& a, const auto& b) {
    return a.colour != b.colour ? a.colour < b.colour : a.x < b.x;
  });
  const bool pen_chosen = g.pen_chosen;
  const Colour pen_colour = g.pen_colour;
  for (int i = 0; i < n; ++i) {
    SelectPen(&g, columns[i].colour);
    BatchLine(g, POINT{columns[i].x, top}, POINT{columns[i].x, bottom});
  }
  FlushLines(g);
  if (pen_chosen) {
    SelectPen(&g, pen_colour);
  } else {
    ChoosePen(g, g.first_pen);
  }
  g.pen_chosen = pen_chosen;
}

void DrawBand(GdiSurface& g) {
  if (!g.band_waiting) return;
  g.band_waiting = false;
  if (g.band_column_count == 0) return DrawBandFills(g, g.band.top, g.band.bottom);
  RECT visible;
  const int kind = GetClipBox(g.dc, &visible);
  if (kind != SIMPLEREGION) {
    DrawBandFills(g, g.band.top, g.band.bottom);
    return DrawBandColumns(g, g.band.top, g.band.bottom);
  }
  const LONG top = std::max(g.band.top, visible.top);
  const LONG rows = std::min(g.band.bottom, visible.bottom) - top;
  if (rows <= 0) return;
  DrawBandFills(g, top, top + 1);
  DrawBandColumns(g, top, top + 1);
  const LONG width = g.band.right - g.band.left;
  for (LONG done = 1; done < rows;) {
    const LONG n = std::min(done, rows - done);
    BitBlt(g.dc, g.band.left, top + done, width, n, g.dc, g.band.left, top, SRCCOPY);
    done += n;
  }
}

// What waits is drawn: before anything is drawn that it may lie under.
void DrawWaiting(GdiSurface& g) {
  FlushLines(g);
  DrawBand(g);
}

// A one-pixel column over the rows of the band waiting, drawn with the surface's pen in copy
// mode, joins the band.
bool JoinBand(GdiSurface& g, POINT a, POINT b) {
  if (!g.band_waiting || !g.pen_chosen || a.x != b.x ||
      g.band_column_count == GdiSurface::kBandColumns) {
    return false;
  }
  const LONG top = a.y < b.y ? a.y : b.y + 1;
  const LONG bottom = a.y < b.y ? b.y : a.y + 1;
  if (top != g.band.top || bottom != g.band.bottom || a.x < g.band.left || a.x >= g.band.right) {
    return false;
  }
  g.band_columns[g.band_column_count++] = {a.x, g.pen_colour};
  return true;
}

// A line from a to b with the pen: in copy mode it waits with the others (FlushLines), or
// joins the band waiting.
void DrawLine(GdiSurface& g, POINT a, POINT b) {
  if (g.mix != MixMode::kCopy) {
    DrawWaiting(g);
    MoveToEx(g.dc, a.x, a.y, nullptr);
    LineTo(g.dc, b.x, b.y);
    return;
  }
  if (JoinBand(g, a, b)) return;
  DrawBand(g);
  BatchLine(g, a, b);
}

void LineTo(void* impl, int32_t x, int32_t y) {
  GdiSurface& g = Of(impl);
  const POINT from = g.position;
  g.position = {x, y};
  if (WithinReach(from.x, from.y) && WithinReach(x, y)) {
    DrawLine(g, from, POINT{x, y});
    return;
  }
  double ax = from.x, ay = from.y, bx = x, by = y;
  if (!ClipLine(ax, ay, bx, by)) return;
  DrawLine(g, POINT{LONG(ax), LONG(ay)}, POINT{LONG(bx), LONG(by)});
}

// The renderer draws parts of four corners; a clipping stage at most doubles the corners.
constexpr int kMostVertices = 8;
constexpr int kMostClipped = kMostVertices * 16;

// The polygon cut to the reach box, edge by edge (Sutherland-Hodgman).
int ClipPolygon(const SurfacePoint* points, int count, POINT (&out)[kMostClipped]) {
  struct Edge {
    int axis;  // 0: x, 1: y
    double limit;
    bool keep_below;
  };
  const Edge edges[] = {{0, double(kReach), true},
                        {0, double(-kReach), false},
                        {1, double(kReach), true},
                        {1, double(-kReach), false}};
  double buffer_a[kMostClipped][2], buffer_b[kMostClipped][2];
  double(*in)[2] = buffer_a;
  double(*next)[2] = buffer_b;
  int n = count;
  for (int i = 0; i < n; ++i) in[i][0] = points[i].x, in[i][1] = points[i].y;
  for (const Edge& e : edges) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const double* a = in[i];
      const double* b = in[(i + 1) % n];
      const bool a_in = e.keep_below ? a[e.axis] <= e.limit : a[e.axis] >= e.limit;
      const bool b_in = e.keep_below ? b[e.axis] <= e.limit : b[e.axis] >= e.limit;
      if (a_in) next[m][0] = a[0], next[m][1] = a[1], ++m;
      if (a_in != b_in) {
        const double t = (e.limit - a[e.axis]) / (b[e.axis] - a[e.axis]);
        next[m][0] = a[0] + t * (b[0] - a[0]);
        next[m][1] = a[1] + t * (b[1] - a[1]);
        next[m][e.axis] = e.limit;
        ++m;
      }
    }
    std::swap(in, next);
    n = m;
  }
  for (int i = 0; i < n; ++i) out[i] = {LONG(in[i][0]), LONG(in[i][1])};
  return n;
}

// A top-down 32-bit DIB section of the size on a memory DC; its words are 0x00RRGGBB.
struct PixelArea {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  uint32_t* pixels = nullptr;

  PixelArea(HDC like, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<uint32_t*>(bits);
    dc = CreateCompatibleDC(like);
    if (bitmap && dc) old = SelectObject(dc, bitmap);
  }
  ~PixelArea() {
    if (old) SelectObject(dc, old);
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
  }
  bool Ready() const { return pixels != nullptr && old != nullptr; }
};

// GDI has no mix that averages, so the interior GDI fills (the pen left out) is found on a
// mask the size of the polygon's box within the clip; the pixels there are copied out, each
// one under the mask takes its mean with the brush, and they are copied back (the clip keeps
// the rest).
void MeanPolygon(GdiSurface& g, const POINT* at, int n) {
  RECT box = {at[0].x, at[0].y, at[0].x + 1, at[0].y + 1};
  for (int i = 1; i < n; ++i) {
    box.left = std::min(box.left, at[i].x), box.right = std::max(box.right, at[i].x + 1);
    box.top = std::min(box.top, at[i].y), box.bottom = std::max(box.bottom, at[i].y + 1);
  }
  RECT clip;
  if (GetClipBox(g.dc, &clip) == ERROR || !IntersectRect(&box, &box, &clip)) return;
  const int width = box.right - box.left, height = box.bottom - box.top;
  PixelArea mask(g.dc, width, height);
  PixelArea area(g.dc, width, height);
  if (!mask.Ready() || !area.Ready()) return;
  std::fill(mask.pixels, mask.pixels + size_t(width) * size_t(height), 0u);
  POINT shifted[kMostClipped];
  for (int i = 0; i < n; ++i) shifted[i] = {at[i].x - box.left, at[i].y - box.top};
  SelectObject(mask.dc, GetStockObject(NULL_PEN));
  SelectObject(mask.dc, GetStockObject(WHITE_BRUSH));
  ::Polygon(mask.dc, shifted, n);
  BitBlt(area.dc, 0, 0, width, height, g.dc, box.left, box.top, SRCCOPY);
  GdiFlush();
  const uint32_t brush = (ColourRed(g.brush) << 16) | (ColourGreen(g.brush) << 8) |
                         ColourBlue(g.brush);
  for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
    if (mask.pixels[i] != 0) area.pixels[i] = MeanOfChannels(area.pixels[i] & 0xFFFFFFu, brush);
  }
  BitBlt(g.dc, box.left, box.top, width, height, area.dc, 0, 0, SRCCOPY);
}

void Polygon(void* impl, const SurfacePoint* points, int count) {
  DrawWaiting(Of(impl));
  GdiSurface& g = Of(impl);
  if (count < 2 || count > kMostVertices) return;
  POINT at[kMostClipped];
  bool all_within = true;
  for (int i = 0; i < count; ++i) {
    at[i] = {points[i].x, points[i].y};
    all_within = all_within && WithinReach(points[i].x, points[i].y);
  }
  const int n = all_within ? count : ClipPolygon(points, count, at);
  if (n >= 2 && g.mix == MixMode::kMean) {
    MeanPolygon(g, at, n);
  } else if (n >= 2) {
    Polygon(g.dc, at, n);
  }
}

// The outline's pixels drawn with the pen: exactly the rule's pixels on every Windows (GDI's
// own Ellipse is its own, and Wine's leaves out the tips of narrow boxes). Only those inside
// the clip box are drawn, so an immense box costs no GDI call for what cannot be seen. They are
// gathered and drawn as one line a run of neighbours in a row, each pixel once, waiting with
// the other lines: the same pixels as a line a pixel, in one call. XOR alone takes them one by
// one, as they come, since a pixel that comes twice is then put back.
struct EllipseDrawing {
  HDC dc;
  RECT clip;
  std::vector<POINT>* pixels;  // null: each is drawn as it comes
};

void SetPenPixel(void* context, int32_t x, int32_t y) {
  const EllipseDrawing& d = *static_cast<EllipseDrawing*>(context);
  if (x < d.clip.left || x >= d.clip.right || y < d.clip.top || y >= d.clip.bottom) return;
  if (d.pixels) {
    d.pixels->push_back({x, y});
    return;
  }
  MoveToEx(d.dc, x, y, nullptr);
  LineTo(d.dc, x + 1, y);
}

// Scratch: the pixels of the ellipse being drawn.
std::vector<POINT> ellipse_pixels;

// Each run waits as a line with the others (FlushLines): they share no pixel.
void DrawPixelRuns(GdiSurface& g, std::vector<POINT>& pixels) {
  std::sort(pixels.begin(), pixels.end(), [](const POINT& a, const POINT& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  for (size_t i = 0; i < pixels.size();) {
    size_t end = i + 1;
    LONG last = pixels[i].x;
    while (end < pixels.size() && pixels[end].y == pixels[i].y && pixels[end].x <= last + 1) {
      last = pixels[end++].x;
    }
    BatchLine(g, pixels[i], POINT{last + 1, pixels[i].y});
    i = end;
  }
}

void Ellipse(void* impl, int32_t l, int32_t t, int32_t r, int32_t b) {
  DrawWaiting(Of(impl));
  GdiSurface& g = Of(impl);
  const bool runs = g.mix != MixMode::kXor;
  EllipseDrawing drawing = {g.dc, {}, runs ? &ellipse_pixels : nullptr};
  if (GetClipBox(drawing.dc, &drawing.clip) == ERROR) return;
  ellipse_pixels.clear();
  ForEachEllipsePixel(l, t, r, b, SetPenPixel, &drawing);
  if (runs) DrawPixelRuns(g, ellipse_pixels);
}

LONG Clamp(int32_t v) {
  return LONG(std::clamp<int64_t>(v, -kReach, kReach));
}

// The fill joins the band waiting (see DrawBand) or starts one.
bool JoinBandFill(GdiSurface& g, const RECT& area, Colour c) {
  if (!g.band_waiting || g.band_column_count > 0 || g.band_fill_count == GdiSurface::kBandFills ||
      area.left < g.band.left || area.right > g.band.right || area.top < g.band.top ||
      area.bottom > g.band.bottom) {
    return false;
  }
  DrawBandFills(g, g.band.top, area.top);
  DrawBandFills(g, area.bottom, g.band.bottom);
  g.band.top = area.top;
  g.band.bottom = area.bottom;
  g.band_fills[g.band_fill_count++] = {area.left, area.right, c};
  return true;
}

void FillRect(void* impl, int32_t l, int32_t t, int32_t r, int32_t b, Colour c) {
  GdiSurface& g = Of(impl);
  FlushLines(g);
  const RECT area = {Clamp(l), Clamp(t), Clamp(r), Clamp(b)};
  if (area.left >= area.right || area.top >= area.bottom || JoinBandFill(g, area, c)) return;
  DrawBand(g);
  g.band_waiting = true;
  g.band = area;
  g.band_fills[0] = {area.left, area.right, c};
  g.band_fill_count = 1;
  g.band_column_count = 0;
}

void SetTextColour(void* impl, Colour c) {
  SetTextColor(Of(impl).dc, c);
}

void SetBackgroundMode(void* impl, BackgroundMode m) {
  SetBkMode(Of(impl).dc, m == BackgroundMode::kOpaque ? OPAQUE : TRANSPARENT);
}

void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  DrawWaiting(Of(impl));
  if (length > 0) TextOutA(Of(impl).dc, x, y, text, length);
}

void SetMixMode(void* impl, MixMode m) {
  DrawWaiting(Of(impl));
  Of(impl).mix = m;
  SetROP2(Of(impl).dc, m == MixMode::kXor ? R2_XORPEN : R2_COPYPEN);
}

// The clip region of the device context: IntersectClipRect leaves the right and bottom edges
// out, as the surface's rule does. A paint's own update region still applies beneath it.
void SetClip(void* impl, const ClientRect* clip) {
  DrawWaiting(Of(impl));
  GdiSurface& g = Of(impl);
  SelectClipRgn(g.dc, nullptr);
  if (clip) {
    IntersectClipRect(g.dc, Clamp(clip->left), Clamp(clip->top), Clamp(clip->right),
                      Clamp(clip->bottom));
  }
}

// The picture as the last paint scaled it, by the rule every surface keeps; its rows go to the
// device context as one top-down 32-bit DIB, whose pixels are 0x..RRGGBB words as the kept
// picture's are (the DIB does not read the high byte).
// Scratch: the picture as the last paint scaled it; each use checks that it still fits.
ScaledPicture kept_picture;

void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  DrawWaiting(Of(impl));
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) return;
  const ClientRect area = DrawnPictureArea(target, clip, int32_t(kReach), int32_t(kReach));
  if (area.left >= area.right || area.top >= area.bottom) return;
  opacity = std::clamp(opacity, 0, 100);
  ScaledPicture& kept = kept_picture;
  if (!ScaledPictureFits(kept, image, target, area, opacity)) {
    ScalePicture(&kept, image, target, area, opacity);
  }
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = area.right - area.left;
  info.bmiHeader.biHeight = -(area.bottom - area.top);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(Of(impl).dc, area.left, area.top, DWORD(area.right - area.left),
                    DWORD(area.bottom - area.top), 0, 0, 0, UINT(area.bottom - area.top),
                    kept.pixels.data(), &info, DIB_RGB_COLORS);
}

constexpr SurfaceOps kGdiOps = {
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

DrawingSurface* GdiSurfaceBegin(GdiSurface* gdi, HDC dc, HFONT font) {
  *gdi = GdiSurface{};
  gdi->dc = dc;
  if (font) gdi->first_font = SelectObject(dc, font);
  gdi->first_pen = GetCurrentObject(dc, OBJ_PEN);
  gdi->pen = gdi->chosen_pen = gdi->lines[0].pen = gdi->lines[1].pen = gdi->first_pen;
  gdi->first_brush = GetCurrentObject(dc, OBJ_BRUSH);
  gdi->surface = {&kGdiOps, gdi};
  return &gdi->surface;
}

void GdiSurfaceEnd(GdiSurface* gdi) {
  DrawWaiting(*gdi);
  SelectClipRgn(gdi->dc, nullptr);
  SelectObject(gdi->dc, gdi->first_pen);
  SelectObject(gdi->dc, gdi->first_brush);
  if (gdi->first_font) SelectObject(gdi->dc, gdi->first_font);
  for (int i = 0; i < gdi->pen_count; ++i) DeleteObject(gdi->pens[i].object);
  for (int i = 0; i < gdi->brush_count; ++i) DeleteObject(gdi->brushes[i].object);
  gdi->pen_count = gdi->brush_count = 0;
}
