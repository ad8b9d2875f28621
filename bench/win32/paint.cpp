// A full paint of the default model through the GDI surface, beside one FillRect of the whole
// client area, both into the same 464 x 496 DIB section (under Wine on a build machine: say so
// beside the figures), in turn for two seconds; the medians of one of each are reported, and
// the paint without the grid beside the same fill.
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each action, then its floor, in turn for two seconds, so that both see the same load of the
// machine: the medians of one call's microseconds, each flushed to the bitmap.
template <typename Action, typename Floor>
void MedianBeside(Action action, Floor floor, double* action_us, double* floor_us) {
  std::vector<double> actions, floors;
  LARGE_INTEGER begin, start, middle, end;
  QueryPerformanceCounter(&begin);
  do {
    QueryPerformanceCounter(&start);
    action();
    GdiFlush();
    QueryPerformanceCounter(&middle);
    floor();
    GdiFlush();
    QueryPerformanceCounter(&end);
    actions.push_back(1e6 * Seconds(start, middle));
    floors.push_back(1e6 * Seconds(middle, end));
  } while (Seconds(begin, end) < 2.0);
  *action_us = Median(actions);
  *floor_us = Median(floors);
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
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  const RECT whole = {0, 0, kWidth, kHeight};
  const auto paint = [&] {
    GdiSurface gdi;
    PaintClientArea(GdiSurfaceBegin(&gdi, dc), kWidth, kHeight);
    GdiSurfaceEnd(&gdi);
  };
  const auto fill = [&] { FillRect(dc, &whole, grey); };
  double full_paint = 0, one_fill = 0;
  MedianBeside(paint, fill, &full_paint, &one_fill);
  // What the grid takes of it: the same paint with the grid switched off.
  double without_grid = 0, fill_again = 0;
  display_options.show_grid = 0;
  MedianBeside(paint, fill, &without_grid, &fill_again);
  display_options = kInitialDisplayOptions;
  std::printf("full paint of the default model through the GDI surface: %8.1f us\n", full_paint);
  std::printf("one FillRect of the whole client area:                   %8.1f us\n", one_fill);
  std::printf("ratio: %.1f\n", full_paint / one_fill);
  std::printf("the same paint without the grid:                         %8.1f us (ratio %.1f)\n",
              without_grid, without_grid / fill_again);

  DeleteObject(grey);
  SelectObject(dc, first_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return 0;
}
