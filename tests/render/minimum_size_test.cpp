#include "render/minimum_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/renderer.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/blueprint.h"
#include "view/view_state.h"

namespace {

// A text a paint drew, with where it begins and ends as the fake measures it.
struct Placed {
  std::string text;
  int32_t left, right, top, bottom;
};

class MinimumSizeTest : public CoreFixture {
 protected:
  // The texts a paint at the client size draws.
  std::vector<Placed> PaintedTexts(ClientSize size) {
    UpdateLayout(size.width, size.height);
    RecordingSurface painted;
    PaintView(&painted.surface, ClientRect{0, 0, size.width, size.height});
    std::vector<Placed> texts;
    for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kTextOut)) {
      const int32_t x = call.points[0].x, y = call.points[0].y;
      const int32_t width = fake::state.letter_width * int32_t(call.text.size());
      texts.push_back({call.text, x, x + width, y, y + fake::state.text_height});
    }
    return texts;
  }
};

bool Intersect(const Placed& a, const Placed& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// At the minimum client size no two texts meet, and the strip's texts keep the gap from the
// point's widest prompt across and from the minimum speed above, whatever the font's letters
// measure; a pixel less in either direction takes the gap away.
TEST_F(MinimumSizeTest, AtTheMinimumTheStatusTextsKeepTheirGap) {
  CreateDrawingPalette();
  blueprint.present = 1;
  blueprint_edit.scale_clicks = 2;  // "Scale: click the second point"
  for (const int32_t letter : {6, 7, 8}) {
    fake::state.letter_width = letter;
    fake::state.text_height = 2 * letter;
    const ClientSize least = MinimumClientSize();
    for (const ClientSize size : {least, ClientSize{least.width - 1, least.height},
                                  ClientSize{least.width, least.height - 1}}) {
      const std::vector<Placed> texts = PaintedTexts(size);
      ASSERT_EQ(5u, texts.size());  // the two speeds, the point, the units, the zoom
      const Placed& min_speed = texts[1];
      const Placed& point = texts[2];
      const Placed& units = texts[3];
      EXPECT_EQ("Scale: click the second point", point.text);
      const bool at_least = size.width == least.width && size.height == least.height;
      EXPECT_EQ(at_least, units.left - point.right >= kTextGap &&
                              point.top - min_speed.bottom >= kTextGap)
          << letter << ": " << size.width << " x " << size.height;
      if (!at_least) continue;
      for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
          EXPECT_FALSE(Intersect(texts[i], texts[j])) << texts[i].text << " / " << texts[j].text;
        }
      }
    }
  }
}

}  // namespace
