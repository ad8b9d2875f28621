#include "platform/qt/qt_surface.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>

#include "platform/qt/text_cache.h"
#include "render/device_scale.h"
#include "render/memory/memory_surface.h"
#include "render/renderer.h"

// The pixels are the image's own, under the memory surface (render/memory/memory_surface.h);
// texts are rendered by QPainter once, in the application's font, and then copied.
namespace {

// The pixels are written as RGB32; an image in another format is converted first.
QImage& AsRgb32(QImage& image) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  return image;
}

}  // namespace

QFont DeviceFont(double scale) {
  QFont font = QGuiApplication::font();
  scale = DeviceScale(scale);
  if (scale == 1.0) return font;  // the application's own, which compares at once
  if (font.pixelSize() > 0) {
    font.setPixelSize(int(font.pixelSize() * scale + 0.5));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  return font;
}

struct QtSurface::State {
  State(QImage& target, double scale);
  // Should the image have been shared meanwhile, bits() gives it its own pixels again, and
  // they are the ones shown.
  static PixelTarget Pixels(void* self);
  static const std::shared_ptr<const RenderedText>* Text(void* self, std::string_view text,
                                                         Colour colour, bool opaque);
  QImage& image;
  QFont font;
  MemorySurface drawing;
};

QtSurface::State::State(QImage& target, double scale)
    : image(AsRgb32(target)),
      font(DeviceFont(scale)),
      drawing(image.width(), image.height(), MemoryCanvas{this, Pixels, Text}) {}

PixelTarget QtSurface::State::Pixels(void* self) {
  QImage& image = static_cast<State*>(self)->image;
  if (image.isNull()) return {nullptr, 0, 0, 0, 0, 0};
  return {reinterpret_cast<uint32_t*>(image.bits()),
          0,
          image.width(),
          image.bytesPerLine() / 4,
          0,
          image.height()};
}

const std::shared_ptr<const RenderedText>* QtSurface::State::Text(void* self, std::string_view text,
                                                                  Colour colour, bool opaque) {
  return &FindRenderedText(static_cast<State*>(self)->font, text, colour, opaque);
}

QtSurface::QtSurface(QImage& image, double scale)
    : image_(image), state_(new State(image, scale)), surface_(*state_->drawing.surface()) {}

QtSurface::~QtSurface() {
  delete state_;
}

namespace {

// Where the rendered text's pixels go with its cell's top-left corner at (x, y). Far outside
// any image, where int would overflow, the area is moved to stay outside.
QRect RenderedArea(const RenderedText* rendered, int32_t x, int32_t y) {
  if (!rendered) return QRect();
  const auto corner = [](int32_t at, int offset) {
    return int(std::clamp<int64_t>(int64_t{at} + offset, INT32_MIN / 2, INT32_MAX / 2));
  };
  return QRect(corner(x, rendered->left), corner(y, rendered->top), rendered->width,
               rendered->height);
}

}  // namespace

QRect QtSurface::TextArea(int32_t x, int32_t y, const char* text, int length) {
  return RenderedArea(state_->drawing.TextNow(text, length), x, y);
}

QRect QtTextArea(int32_t x, int32_t y, const char* text, int length, Colour colour,
                 BackgroundMode mode, double scale) {
  if (length <= 0) return QRect();
  return RenderedArea(
      FindRenderedText(DeviceFont(scale), std::string_view(text, size_t(length)), colour,
                       mode == BackgroundMode::kOpaque)
          .get(),
      x, y);
}

QImage RenderClientArea(int width, int height, double scale) {
  width = width > 0 ? width : 0;
  height = height > 0 ? height : 0;
  QImage image(DeviceLength(width, scale), DeviceLength(height, scale), QImage::Format_RGB32);
  {
    QtSurface surface(image, scale);
    PaintClientArea(surface.surface(), width, height, scale);
  }
  image.setDevicePixelRatio(DeviceScale(scale));
  return image;
}
