// A picture large enough that its rows are scaled many pixels at a time (and past the row's
// end of the picture's pixels), kept from paint to paint while the view pans and zooms, some
// paints drawing only part of its rows: every pixel drawn is the rule's, worked out here pixel
// by pixel, for the memory surface's kept picture and for the scaled picture the Windows
// surface draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/memory/pixel_image.h"
#include "render/scaled_picture.h"

namespace {

constexpr int32_t kWidth = 1000, kHeight = 700;  // the picture
constexpr int32_t kImageWidth = 480, kImageHeight = 360;
constexpr ClientRect kClip = {7, 5, 461, 343};  // a panel
constexpr uint32_t kUntouched = 0x12345678u;

struct Picture {
  std::vector<uint32_t> pixels;
  SurfaceImage image;
};

// Pixels of no pattern a scaling could hide a fault in; grey ones have equal channels.
Picture MakePicture(bool grey, uint32_t id) {
  Picture p;
  p.pixels.resize(size_t(kWidth) * kHeight);
  uint32_t state = 12345u + id;
  for (uint32_t& pixel : p.pixels) {
    state = state * 1664525u + 1013904223u;
    pixel = grey ? (state >> 24) * 0x010101u : (state >> 8) | (state << 24);
  }
  p.image = {p.pixels.data(), kWidth, kHeight, id, grey};
  return p;
}

uint32_t RulePixel(const SurfaceImage& picture, const ClientRect& t, int opacity, int x, int y) {
  const int64_t u =
      ((2 * int64_t(x - t.left) + 1) * picture.width) / (2 * int64_t(t.right - t.left));
  const int64_t v =
      ((2 * int64_t(y - t.top) + 1) * picture.height) / (2 * int64_t(t.bottom - t.top));
  const uint32_t c = picture.pixels[size_t(v * picture.width + u)];
  const auto blend = [opacity](uint32_t channel) {
    return uint32_t(255 - ((255 - int(channel)) * opacity + 50) / 100);
  };
  return 0xFF000000u | blend((c >> 16) & 0xFF) << 16 | blend((c >> 8) & 0xFF) << 8 |
         blend(c & 0xFF);
}

// The first pixel of the image that is not the rule's inside the area (or a column's, where
// one passes), or left alone outside.
std::string FirstWrong(const std::vector<uint32_t>& image, const SurfaceImage& picture,
                       const ClientRect& t, const ClientRect& area, int opacity,
                       int image_width = kImageWidth, const std::vector<PixelColumn>& columns = {}) {
  const int image_height = int(image.size() / size_t(image_width));
  for (int y = 0; y < image_height; ++y) {
    for (int x = 0; x < image_width; ++x) {
      const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
      uint32_t want = inside ? RulePixel(picture, t, opacity, x, y) : kUntouched;
      for (const PixelColumn& c : columns) {
        if (c.x == x && c.top <= y && y < c.bottom) want = c.value;
      }
      if (image[size_t(y) * size_t(image_width) + x] != want) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

// Sizes on the screen from a third of the picture's to more than twice it, each panned by a
// pixel, by a strip, by more than the panel, with the picture's right and bottom edges in view.
struct View {
  int32_t width, height, left, top;
};
const View kViews[] = {
    {333, 233, 20, 15},     {333, 233, 21, 15},     {455, 318, 3, -2},     {488, 341, -9, 4},     {574, 402, -40, -30},  {574, 402, -39, -29},
    {574, 402, -1, -61},    {574, 402, -140, -90},  {574, 402, -700, -30}, {870, 609, -300, -200},
    {870, 609, -301, -201}, {870, 609, -480, -300}, {1000, 700, -123, -77}, {1000, 700, -560, -370},
    {1237, 866, -400, -300}, {1237, 866, -413, -300}, {2500, 1750, -1000, -700},
    {2500, 1750, -2080, -1400}, {2500, 1750, -2079, -1399},
};

class KeptPictureTest : public ::testing::TestWithParam<bool> {};

TEST_P(KeptPictureTest, PansAndZoomsGiveTheRulesPixels) {
  const bool grey = GetParam();
  const Picture picture = MakePicture(grey, grey ? 501 : 502);
  for (const int opacity : {100, 37}) {
    KeptPicture kept;
    ScaledPicture scaled;
    int drawn_views = 0;
    for (const View& view : kViews) {
      const ClientRect t = {view.left, view.top, view.left + view.width, view.top + view.height};
      const ClientRect area = DrawnPictureArea(t, kClip, kImageWidth, kImageHeight);
      if (area.left >= area.right || area.top >= area.bottom) continue;
      const std::string name = std::to_string(view.width) + " wide at (" +
                               std::to_string(view.left) + ", " + std::to_string(view.top) +
                               "), opacity " + std::to_string(opacity);
      // The room as the memory surface makes it: what the clip can show of the target.
      PlaceKeptPicture(&kept, picture.image, t, area, opacity,
                       std::min(view.width, kClip.right - kClip.left),
                       std::min(view.height, kClip.bottom - kClip.top));
      std::vector<uint32_t> image(size_t(kImageWidth) * kImageHeight, kUntouched);
      if (++drawn_views % 3 == 0) {
        // A paint that draws only the upper rows: the next placing finds the rest unscaled.
        DrawKeptPicture({image.data(), 0, kImageWidth, kImageWidth, 0, kImageHeight / 2}, &kept,
                        nullptr, 0);
        continue;
      }
      DrawKeptPicture({image.data(), 0, kImageWidth, kImageWidth, 0, kImageHeight}, &kept,
                      nullptr, 0);
      EXPECT_EQ(FirstWrong(image, picture.image, t, area, opacity), "") << "kept, " << name;

      ScalePicture(&scaled, picture.image, t, area, opacity);
      std::vector<uint32_t> drawn(size_t(kImageWidth) * kImageHeight, kUntouched);
      const int32_t across = area.right - area.left;
      for (int32_t y = area.top; y < area.bottom; ++y) {
        std::copy_n(scaled.pixels.data() + size_t(y - area.top) * size_t(across), across,
                    drawn.data() + size_t(y) * kImageWidth + area.left);
      }
      EXPECT_EQ(FirstWrong(drawn, picture.image, t, area, opacity), "") << "scaled, " << name;
    }
  }
}

// A drawn part larger than the cache goes out past it: the same pixels, with a grid's lines
// over every row, and with one over some rows only.
TEST_P(KeptPictureTest, RowsPastTheCacheAreTheRulesToo) {
  const bool grey = GetParam();
  const Picture picture = MakePicture(grey, grey ? 503 : 504);
  constexpr int32_t kWide = 2400, kHigh = 1800;  // 17 MB of pixels drawn
  const ClientRect t = {-100, -10, 2500, 1810};
  const ClientRect area = DrawnPictureArea(t, {0, 0, kWide, kHigh}, kWide, kHigh);
  const uint32_t pale = 0xFFC0C0C0u, dark = 0xFF808080u;
  std::vector<PixelColumn> grid = {{16, 0, kHigh, pale}, {17, 0, kHigh, dark},
                                  {1333, 0, kHigh, pale}, {2399, 0, kHigh, dark}};
  std::vector<PixelColumn> part_way = grid;
  part_way.push_back({700, 300, 900, dark});
  KeptPicture kept;
  for (const std::vector<PixelColumn>* columns : {&grid, &part_way}) {
    PlaceKeptPicture(&kept, picture.image, t, area, 60, kWide, kHigh);
    std::vector<uint32_t> image(size_t(kWide) * kHigh, kUntouched);
    DrawKeptPicture({image.data(), 0, kWide, kWide, 0, kHigh}, &kept, columns->data(),
                    columns->size());
    EXPECT_EQ(FirstWrong(image, picture.image, t, area, 60, kWide, *columns), "")
        << columns->size() << " columns";
  }
}

INSTANTIATE_TEST_SUITE_P(GreyAndColour, KeptPictureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Grey" : "Colour"; });

}  // namespace
