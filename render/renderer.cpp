#include "view/renderer.h"

void PaintView(DrawingSurface* surface, const ClientRect& client_rect) {
  SurfaceFillRect(surface, client_rect.left, client_rect.top, client_rect.right, client_rect.bottom,
                  drawing_palette.light_grey_brush.colour);
  DrawPlanPanel(surface);
  DrawOutline(surface);
  DrawSpeedTexts(surface);
  DrawStatusStrip(surface);
}
