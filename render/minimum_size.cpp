#include "render/minimum_size.h"

#include <algorithm>
#include <cstring>

#include "boundary/window_services.h"
#include "render/speed_texts.h"
#include "render/status_strip.h"
#include "view/view_state.h"

namespace {

// The widest texts the point's place in the strip shows in everyday use: a point ten metres
// (or 32 feet) out in both directions, and the Set Scale prompts.
constexpr const char* kWidestPointTexts[] = {
    "Vertex 19:  -10.00, -10.00", "Vertex 19: -32'10\", -32'10\"",
    "Scale: click the second point", "Scale: click the first point"};

}  // namespace

ClientSize MinimumClientSize() {
  int32_t widest = 0, height = 0;
  for (const char* text : kWidestPointTexts) {
    int32_t w = 0, h = 0;
    PlatformMeasureText(text, int(std::strlen(text)), &w, &h);
    widest = std::max(widest, w);
    height = std::max(height, h);
  }
  // The layout puts panel_right at width - 6 and status_top at height - 30.
  const int32_t point_left = kInitialViewState.panel_left + kPointTextLeft;
  const int32_t width = point_left + widest + kTextGap - kUnitsTextLeft + 6;
  const int32_t status_text_top_from_bottom = 30 - kStatusTextInset;
  return {width, kMinSpeedTop + height + kTextGap + status_text_top_from_bottom};
}
