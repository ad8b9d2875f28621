// A picture drawn by the GDI surface into a DIB section, read back pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/win32/gdi_surface.h"
#include "tests/surface/surface_rules.h"

struct GdiPicture {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ first_bitmap = nullptr;
  uint32_t* bits = nullptr;  // top-down rows, 0x00RRGGBB
  int width = 0;
  int height = 0;
  GdiSurface gdi;
};

// The GDI surface as a picture under test.
RulePicture GdiRulePicture(GdiPicture* picture);
void FreeGdiPicture(GdiPicture* picture);
