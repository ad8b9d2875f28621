// The memory surface keeps the drawing surface's pixel rules with no window system at all: the
// same table of cases the Qt and GDI surfaces pass, over plain pixels, with texts of a simple
// block font made here.
#include "render/memory/memory_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/surface/surface_rules.h"

namespace {

constexpr int kAdvance = 7;
constexpr int kTextHeight = 13;

uint32_t OpaquePixel(Colour c) {
  return 0xFF000000u | (ColourRed(c) << 16) | (ColourGreen(c) << 8) | ColourBlue(c);
}

// Each character a cell of kAdvance x kTextHeight with one stroke of ink, rows 2 to 10 of its
// second column, and for an opaque text the rest of the cell white.
std::shared_ptr<const RenderedText> BlockText(std::string_view text, Colour colour, bool opaque) {
  auto rendered = std::make_shared<RenderedText>();
  rendered->width = int(text.size()) * kAdvance;
  rendered->height = kTextHeight;
  if (opaque) rendered->cell = {0, 0, rendered->width, kTextHeight};
  rendered->pixels.assign(size_t(rendered->width) * kTextHeight, opaque ? 0xFFFFFFFFu : 0u);
  for (size_t c = 0; c < text.size(); ++c) {
    for (int y = 2; y <= 10; ++y) {
      rendered->pixels[size_t(y) * size_t(rendered->width) + c * kAdvance + 1] =
          OpaquePixel(colour);
    }
  }
  FindTextInk(rendered.get());
  return rendered;
}

struct MemoryPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::shared_ptr<const RenderedText> text;  // the last one asked for
  std::unique_ptr<MemorySurface> surface;
};

MemoryPicture& Of(void* self) {
  return *static_cast<MemoryPicture*>(self);
}

PixelTarget Pixels(void* self) {
  MemoryPicture& p = Of(self);
  return {p.pixels.data(), 0, p.width, p.width, 0, p.height};
}

const std::shared_ptr<const RenderedText>* Text(void* self, std::string_view text, Colour colour,
                                                bool opaque) {
  MemoryPicture& p = Of(self);
  p.text = BlockText(text, colour, opaque);
  return &p.text;
}

DrawingSurface* Begin(void* self, int width, int height, Colour background) {
  MemoryPicture& p = Of(self);
  if (width > 0 && height > 0) {
    p.width = width;
    p.height = height;
    p.pixels.assign(size_t(width) * size_t(height), OpaquePixel(background));
  }
  p.surface = std::make_unique<MemorySurface>(p.width, p.height, MemoryCanvas{self, Pixels, Text});
  return p.surface->surface();
}

void End(void* self) {
  Of(self).surface.reset();  // the picture is complete once the surface is gone
}

Colour Pixel(void* self, int x, int y) {
  const uint32_t p = Of(self).pixels[size_t(y) * size_t(Of(self).width) + size_t(x)];
  return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void TextCell(void*, const char*, int length, int* width, int* height) {
  *width = length * kAdvance;
  *height = kTextHeight;
}

class MemorySurfaceRuleTest : public testing::TestWithParam<SurfaceRule> {};

TEST_P(MemorySurfaceRuleTest, Holds) {
  MemoryPicture picture;
  RulePicture under_test = {&picture, Begin, End, Pixel, TextCell};
  EXPECT_EQ("", GetParam().check(under_test));
}

INSTANTIATE_TEST_SUITE_P(Rules, MemorySurfaceRuleTest,
                         testing::ValuesIn(kSurfaceRules, kSurfaceRules + kSurfaceRuleCount),
                         [](const testing::TestParamInfo<SurfaceRule>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
