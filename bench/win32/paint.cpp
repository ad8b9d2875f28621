// A full paint of the default model through the GDI surface, beside one FillRect of the whole
// client area, both into the same 464 x 496 DIB section (under Wine on a build machine: say so
// beside the figures). Each is repeated for half a second, five times; the median time of one
// paint is reported.
//   bench_win32_paint.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/document/model_reset.h"
#include "platform/win32/gdi_surface.h"
#include "render/renderer.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int kWidth = 464;
constexpr int kHeight = 496;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The median, over five rounds of half a second, of one call's microseconds.
template <typename Paint>
double MedianMicroseconds(Paint paint) {
  std::vector<double> rounds;
  for (int round = 0; round < 5; ++round) {
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    long long calls = 0;
    do {
      paint();
      GdiFlush();
      ++calls;
      QueryPerformanceCounter(&now);
    } while (Seconds(start, now) < 0.5);
    rounds.push_back(1e6 * Seconds(start, now) / double(calls));
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

}  // namespace

int main() {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return 1;
  const HGDIOBJ first_bitmap = SelectObject(dc, bitmap);

  ResetModel();
  drag_state.selected_point = 0;
  display_options = kInitialDisplayOptions;
  const double full_paint = MedianMicroseconds([&] {
    GdiSurface gdi;
    PaintClientArea(GdiSurfaceBegin(&gdi, dc), kWidth, kHeight);
    GdiSurfaceEnd(&gdi);
  });
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  const RECT whole = {0, 0, kWidth, kHeight};
  const double one_fill = MedianMicroseconds([&] { FillRect(dc, &whole, grey); });
  std::printf("full paint of the default model through the GDI surface: %8.1f us\n", full_paint);
  std::printf("one FillRect of the whole client area:                   %8.1f us\n", one_fill);
  std::printf("ratio: %.1f\n", full_paint / one_fill);

  DeleteObject(grey);
  SelectObject(dc, first_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return 0;
}
