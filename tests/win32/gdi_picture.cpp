/*
 * Paints through GDI into a 32-bit bitmap in memory and reads the pixels straight from that
 * memory. The callbacks share the caller's GdiPicture through `self`, so it must outlive their
 * use; pixels are read after End.
 */
#include "tests/win32/gdi_picture.h"

namespace {

GdiPicture& Of(void* self) {
  return *static_cast<GdiPicture*>(self);
}

void NewBitmap(GdiPicture& p, int width, int height, Colour background) {
  FreeGdiPicture(&p);
  p.dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  p.bitmap = CreateDIBSection(p.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  p.bits = static_cast<uint32_t*>(bits);
  p.first_bitmap = SelectObject(p.dc, p.bitmap);
  p.width = width;
  p.height = height;
  // Red goes in the high byte: red 255, green 128, blue 0 gives 0xFF8000.
  const uint32_t fill =
      (ColourRed(background) << 16) | (ColourGreen(background) << 8) | ColourBlue(background);
  for (int i = 0; i < width * height; ++i) p.bits[i] = fill;
}

DrawingSurface* Begin(void* self, int width, int height, Colour background) {
  GdiPicture& p = Of(self);
  // A width or height of zero or less keeps the earlier bitmap, pixels included.
  if (width > 0 && height > 0) NewBitmap(p, width, height, background);
  return GdiSurfaceBegin(&p.gdi, p.dc);
}

void End(void* self) {
  GdiSurfaceEnd(&Of(self).gdi);
  // GDI may batch drawing calls, so they must be finished before the bits are read directly.
  GdiFlush();
}

Colour Pixel(void* self, int x, int y) {
  const uint32_t v = Of(self).bits[size_t(y) * size_t(Of(self).width) + size_t(x)];
  return Rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void TextCell(void* self, const char* text, int length, int* width, int* height) {
  SIZE size = {0, 0};
  GetTextExtentPoint32A(Of(self).dc, text, length, &size);
  *width = size.cx;
  *height = size.cy;
}

}  // namespace

RulePicture GdiRulePicture(GdiPicture* picture) {
  return {picture, Begin, End, Pixel, TextCell};
}

void FreeGdiPicture(GdiPicture* p) {
  if (!p->dc) return;
  // A bitmap still selected into a DC cannot be deleted, so the first one goes back in.
  SelectObject(p->dc, p->first_bitmap);
  DeleteObject(p->bitmap);
  DeleteDC(p->dc);
  p->dc = nullptr;
  p->bits = nullptr;
}
