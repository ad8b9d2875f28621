// The one rule that places logical pixels on a scaled screen's device pixels, and its way back
// for a click.
#include "render/device_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(DeviceScaleTest, PositionsRoundHalvesUpAndWidthsFollowTheScale) {
  const struct {
    double scale;
    int32_t logical, device, line_width;
  } rows[] = {
      {1.0, 7, 7, 1},    {1.25, 2, 3, 1},  {1.25, 1, 1, 1}, {1.5, 1, 2, 2},  {1.5, 3, 5, 2},
      {1.5, -1, -1, 2},  {2.0, 5, 10, 2},  {3.0, -4, -12, 3}, {4.0, 9, 36, 4}, {9.0, 9, 36, 4},
      {0.5, 9, 9, 1},    {NAN, 9, 9, 1},   {4.0, INT32_MAX, INT32_MAX, 4},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(DevicePosition(r.logical, r.scale), r.device) << r.scale << " " << r.logical;
    EXPECT_EQ(DeviceLineWidth(r.scale), r.line_width) << r.scale;
  }
}

// Every device pixel points back at the logical pixel whose span holds it, so a click on any
// pixel of a drawn handle lands on the handle's own logical pixels.
TEST(DeviceScaleTest, EveryDevicePixelPointsBackAtItsLogicalPixel) {
  for (const double s : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
    for (int32_t p = -50; p < 50; ++p) {
      for (int32_t d = DevicePosition(p, s); d < DevicePosition(p + 1, s); ++d) {
        ASSERT_EQ(LogicalPosition(d, s), p) << s << " " << d;
      }
    }
  }
  EXPECT_EQ(LogicalPosition(INT32_MAX, 2.0), INT32_MAX / 2);
  EXPECT_EQ(LogicalPosition(INT32_MIN, 2.0), INT32_MIN / 2);
}

// At 100 % the core draws on the device surface itself, so every pixel is as it always was.
TEST(DeviceScaleTest, AtOneTheDeviceSurfaceIsDrawnOnDirectly) {
  DrawingSurface device{nullptr, nullptr};
  DeviceScaledSurface holder;
  EXPECT_EQ(ScaleSurface(&holder, &device, 1.0), &device);
  EXPECT_EQ(ScaleSurface(&holder, nullptr, 2.0), nullptr);
  EXPECT_EQ(ScaleSurface(&holder, &device, 2.0), &holder.surface);
}

}  // namespace
