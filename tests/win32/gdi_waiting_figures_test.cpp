// The GDI surface holds figures back: a fill with the one-pixel columns drawn over it, whose one
// row it copies into the others, and lines of two pens at once. The pixels must be those of each
// figure drawn by GDI in its turn, whatever the clip. Each case is drawn both ways, into two
// bitmaps, and compared pixel by pixel.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win32/gdi_surface.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// One figure: a fill, or a line with the pen of the colour in copy mode (XOR when xor_mode).
struct Figure {
  bool fill;
  int32_t x0, y0, x1, y1;
  Colour colour;
  bool xor_mode = false;
};

struct Bitmap {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ first = nullptr;
  uint32_t* bits = nullptr;
  Bitmap() {
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    bits = static_cast<uint32_t*>(pixels);
    first = SelectObject(dc, bitmap);
    // Something other than any fill beneath, so that a row copied from where nothing was drawn
    // shows.
    for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = 0x123456u + uint32_t(i);
  }
  ~Bitmap() {
    SelectObject(dc, first);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

// The clip of the case, selected on the device context before anything is drawn, as a paint's
// update region limits it: none, or the union of the rectangles. (The surface's own clip
// replaces a selected one, so the two are not tried together.)
void SelectCaseClip(HDC dc, const std::vector<RECT>& clip) {
  if (clip.empty()) return;
  HRGN all = CreateRectRgn(0, 0, 0, 0);
  for (const RECT& r : clip) {
    HRGN part = CreateRectRgnIndirect(&r);
    CombineRgn(all, all, part, RGN_OR);
    DeleteObject(part);
  }
  SelectClipRgn(dc, all);
  DeleteObject(all);
}

void DrawBySurface(HDC dc, const std::vector<Figure>& figures, const ClientRect* surface_clip) {
  GdiSurface gdi;
  DrawingSurface* s = GdiSurfaceBegin(&gdi, dc);
  if (surface_clip) SurfaceSetClip(s, surface_clip);
  bool xor_mode = false;
  for (const Figure& f : figures) {
    if (f.fill) {
      SurfaceFillRect(s, f.x0, f.y0, f.x1, f.y1, f.colour);
      continue;
    }
    if (f.xor_mode != xor_mode) {  // a change of mode draws what waits
      xor_mode = f.xor_mode;
      SurfaceSetMixMode(s, xor_mode ? MixMode::kXor : MixMode::kCopy);
    }
    SurfaceSelectPen(s, f.colour);
    SurfaceMoveTo(s, f.x0, f.y0);
    SurfaceLineTo(s, f.x1, f.y1);
  }
  GdiSurfaceEnd(&gdi);
  GdiFlush();
}

void DrawByGdi(HDC dc, const std::vector<Figure>& figures, const ClientRect* surface_clip) {
  if (surface_clip) {
    IntersectClipRect(dc, surface_clip->left, surface_clip->top, surface_clip->right,
                      surface_clip->bottom);
  }
  for (const Figure& f : figures) {
    if (f.fill) {
      HBRUSH brush = CreateSolidBrush(f.colour);
      const RECT r = {f.x0, f.y0, f.x1, f.y1};
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      continue;
    }
    SetROP2(dc, f.xor_mode ? R2_XORPEN : R2_COPYPEN);
    HPEN pen = CreatePen(PS_SOLID, 0, f.colour);
    const HGDIOBJ before = SelectObject(dc, pen);
    MoveToEx(dc, f.x0, f.y0, nullptr);
    LineTo(dc, f.x1, f.y1);
    SelectObject(dc, before);
    DeleteObject(pen);
  }
  GdiFlush();
}

struct BandCase {
  const char* name;
  std::vector<Figure> figures;
  std::vector<RECT> dc_clip;
  bool surface_clipped;
};

constexpr Colour kGrey = Rgb(192, 192, 192), kWhite = Rgb(255, 255, 255);
constexpr Colour kDark = Rgb(128, 128, 128), kPale = Rgb(223, 223, 223), kRed = Rgb(255, 0, 0);

// A background, a panel inside it over fewer rows, and columns over the panel's rows (down,
// up, twice at one place), then a level line and a column of other rows.
std::vector<Figure> PanelWithColumns() {
  return {{true, 0, 0, kWidth, kHeight, kGrey},
          {true, 4, 4, 58, 40, kWhite},
          {false, 10, 4, 10, 40, kDark},
          {false, 20, 39, 20, 3, kPale},  // upward: rows 39 down to 4
          {false, 30, 4, 30, 40, kPale},
          {false, 30, 4, 30, 40, kDark},  // the later colour stays
          {false, 4, 4, 4, 40, kDark},
          {false, 57, 4, 57, 40, kPale},
          {false, 2, 20, 62, 20, kRed},
          {false, 40, 0, 40, 48, kRed}};
}

TEST(GdiWaitingFiguresTest, GiveGdisOwnPixelsUnderEveryClip) {
  std::vector<Figure> fold_breakers = PanelWithColumns();
  // Columns that do not fit the band (too short, beside it) and an XOR column among them.
  fold_breakers.insert(fold_breakers.begin() + 3, {false, 12, 5, 12, 40, kRed});
  fold_breakers.insert(fold_breakers.begin() + 4, {false, 14, 4, 14, 40, kRed, true});
  fold_breakers.insert(fold_breakers.begin() + 5, {false, 60, 4, 60, 40, kRed});
  const std::vector<Figure> two_bands = {{true, 0, 0, 32, 48, kWhite},
                                         {false, 8, 0, 8, 48, kDark},
                                         {true, 32, 0, 64, 48, kGrey},
                                         {false, 40, 0, 40, 48, kPale},
                                         {true, 40, 10, 50, 30, kWhite}};
  // Lines of pens chosen in turn, level ones apart and then ones that cross them: each
  // crossing keeps the colour of the line drawn last there.
  std::vector<Figure> pens_in_turn = {{true, 0, 0, kWidth, kHeight, kWhite}};
  for (int y = 2; y < kHeight; y += 3) {
    pens_in_turn.push_back({false, 1, y, 60, y, y % 2 ? kDark : kPale});
  }
  for (int x = 3; x < kWidth; x += 7) {
    pens_in_turn.push_back({false, x, 1, x + 1, 46, x % 2 ? kRed : kDark});
  }
  pens_in_turn.push_back({false, 0, 30, 63, 31, kPale});
  pens_in_turn.push_back({false, 5, 40, 50, 2, kGrey});
  const BandCase cases[] = {
      {"unclipped", PanelWithColumns(), {}, false},
      {"surface clip", PanelWithColumns(), {}, true},
      {"one rectangle below the band's first row", PanelWithColumns(), {{6, 12, 50, 30}}, false},
      {"two rectangles", PanelWithColumns(), {{0, 0, 20, 10}, {25, 15, 60, 45}}, false},
      {"nothing visible", PanelWithColumns(), {{70, 70, 80, 80}}, false},
      {"columns that do not join", fold_breakers, {}, false},
      {"bands one after another", two_bands, {{0, 5, 64, 40}}, false},
      {"lines of pens chosen in turn", pens_in_turn, {}, false},
  };
  const ClientRect surface_clip = {3, 6, 50, 44};
  for (const BandCase& c : cases) {
    Bitmap by_surface, by_gdi;
    SelectCaseClip(by_surface.dc, c.dc_clip);
    SelectCaseClip(by_gdi.dc, c.dc_clip);
    DrawBySurface(by_surface.dc, c.figures, c.surface_clipped ? &surface_clip : nullptr);
    DrawByGdi(by_gdi.dc, c.figures, c.surface_clipped ? &surface_clip : nullptr);
    int differing = 0, first_x = -1, first_y = -1;
    for (int i = 0; i < kWidth * kHeight; ++i) {
      if ((by_surface.bits[i] & 0xFFFFFFu) == (by_gdi.bits[i] & 0xFFFFFFu)) continue;
      if (differing++ == 0) first_x = i % kWidth, first_y = i / kWidth;
    }
    EXPECT_EQ(0, differing) << c.name << ": first at (" << first_x << ", " << first_y << ")";
  }
}

}  // namespace
