#include "render/renderer.h"

#include "render/blueprint_layer.h"
#include "render/device_scale.h"
#include "view/view_state.h"

void PaintView(DrawingSurface* device, const ClientRect& client_rect, double scale) {
  DeviceScaledSurface scaled;
  DrawingSurface* surface = ScaleSurface(&scaled, device, scale);
  SurfaceFillRect(surface, client_rect.left, client_rect.top, client_rect.right, client_rect.bottom,
                  drawing_palette.light_grey_brush.colour);
  DrawPlanPanel(surface);
  DrawComparedOutline(surface);
  const int clipped = BeginModelClip(surface);
  DrawOutline(surface);
  DrawScaleMeasure(surface);
  EndModelClip(surface, clipped);
  DrawSpeedTexts(surface);
  DrawStatusStrip(surface);
}

void PaintClientArea(DrawingSurface* surface, int32_t width, int32_t height, double scale) {
  UpdateLayout(width, height);
  // Pens here are plain colours, so building the palette again costs nothing and holds
  // nothing; it makes the picture the same whether or not a window built it first.
  CreateDrawingPalette();
  PaintView(surface, ClientRect{0, 0, width, height}, scale);
}
