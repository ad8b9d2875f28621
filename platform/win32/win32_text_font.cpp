#include "platform/win32/win32_text_font.h"

namespace {

// The property where a window keeps the DPI its last WM_DPICHANGED said.
constexpr char kDpiProperty[] = "KvnWindowDpi";

// The fonts made so far, one for each DPI a window of the program has been at: a user's
// monitors are few, and a window moved back finds its font kept.
struct KeptFont {
  UINT dpi;
  HFONT font;
};
constexpr int kKeptFonts = 8;
KeptFont kept_fonts[kKeptFonts] = {};
int kept_count = 0;

HWND TopLevel(HWND window) {
  HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  return root ? root : window;
}

HFONT MadeAt(UINT dpi) {
  LOGFONTA system = {};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
  const UINT system_dpi = Win32SystemDpi();
  system.lfHeight = Win32FontLengthAt(system.lfHeight, system_dpi, dpi);
  system.lfWidth = Win32FontLengthAt(system.lfWidth, system_dpi, dpi);
  return CreateFontIndirectA(&system);
}

}  // namespace

UINT Win32SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? UINT(dpi) : 96;
}

LONG Win32FontLengthAt(LONG system_length, UINT system_dpi, UINT dpi) {
  if (system_dpi == 0 || dpi == system_dpi) return system_length;
  return LONG(MulDiv(int(system_length), int(dpi), int(system_dpi)));
}

// GetDpiForWindow is looked up in user32 at run time, so that the program still starts on a
// Windows without it.
UINT Win32WindowDpi(HWND window) {
  window = TopLevel(window);
  if (!window) return Win32SystemDpi();
  if (const UINT noted = UINT(reinterpret_cast<UINT_PTR>(GetPropA(window, kDpiProperty)))) {
    return noted;
  }
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  const UINT dpi = dpi_for_window ? dpi_for_window(window) : 0;
  return dpi > 0 ? dpi : Win32SystemDpi();
}

void Win32NoteWindowDpi(HWND window, UINT dpi) {
  window = TopLevel(window);
  if (!window || dpi == 0) return;
  SetPropA(window, kDpiProperty, reinterpret_cast<HANDLE>(UINT_PTR(dpi)));
}

void Win32ForgetWindowDpi(HWND window) {
  RemovePropA(window, kDpiProperty);
}

HFONT Win32TextFont(HWND window) {
  const UINT dpi = Win32WindowDpi(window);
  for (int i = 0; i < kept_count; ++i) {
    if (kept_fonts[i].dpi == dpi) return kept_fonts[i].font;
  }
  const HFONT font = MadeAt(dpi);
  if (!font) return HFONT(GetStockObject(SYSTEM_FONT));
  if (kept_count == kKeptFonts) {
    DeleteObject(kept_fonts[0].font);
    for (int i = 1; i < kKeptFonts; ++i) kept_fonts[i - 1] = kept_fonts[i];
    --kept_count;
  }
  kept_fonts[kept_count++] = {dpi, font};
  return font;
}
