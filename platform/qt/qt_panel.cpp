#include "platform/qt/qt_panel.h"

#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"

QtPanel::QtPanel(QWidget* parent)
    : QWidget(parent),
      picture_(this, [this](DrawingSurface* device, const ClientRect& client, double scale) {
        DeviceScaledSurface scaled;
        DrawingSurface* surface = ScaleSurface(&scaled, device, scale);
        if (painter_) {
          painter_(surface, client);
        } else {
          SurfaceFillRect(surface, client.left, client.top, client.right, client.bottom,
                          Rgb(255, 255, 255));
        }
      }) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills every pixel itself
  setAttribute(Qt::WA_NoSystemBackground);
}

// What the panel shows is worked out from the records at every paint.
void QtPanel::paintEvent(QPaintEvent* event) {
  picture_.MarkStale();
  picture_.Paint(event);
}
