#include "app/editing/grid_snap.h"

#include <cmath>

#include "document/document.h"
#include "model/numeric.h"
#include "render/plan_panel.h"
#include "view/view_state.h"

namespace {

// The line of one family nearest to pixel `at`, counted from the origin line at pixel
// `origin`, in model units. The origin line stands where the model's 0 maps, so line k is
// k * spacing pixels, k * spacing / zoom units, from it.
int32_t NearestLine(int32_t at, int32_t origin) {
  const double spacing = GridSpacing() > 0 ? GridSpacing() : 1;
  const double line = std::round(double(int64_t{at} - origin) / spacing);
  return TruncateToInt32(std::round(line * spacing / double(view_state.zoom)));
}

}  // namespace

OutlinePoint NearestGridCrossing(int32_t x, int32_t y) {
  return {NearestLine(x, ModelToScreenX(0)), NearestLine(y, ModelToScreenY(0))};
}

void SetPointOnGrid(int index, int32_t x, int32_t y) {
  outline[index] = NearestGridCrossing(x, y);
  MarkDocumentChanged();
}
