/*
 * Compares two loaded models in two passes, parameters and then outline points, appending each
 * mismatch to one list whose count is both write position and result.
 */
#include "model/model_differences.h"

namespace {

bool SamePoint(OutlinePoint p, OutlinePoint q) {
  return p.x == q.x && p.y == q.y;
}

}  // namespace

OutlinePoint ComparedPoint(const ModelFileContent& content, int point) {
  // Index 20 is computed, not read straight from the stored points, so two files are compared by
  // the corner each one yields.
  if (point == kComparedPointCount - 1) return TailConeCornerOf(content.points, content.model);
  return content.points[point];
}

int CompareModelContents(const ModelFileContent& a, const ModelFileContent& b,
                         ModelDifferences* out) {
  // Only the count is reset: entries past it keep what the caller's struct held. The array cannot
  // overflow, as each parameter and point adds at most one entry.
  out->count = 0;
  for (int field = 0; field < kParameterCount; ++field) {
    if (!SameParameterValue(a.model, b.model, kParameters[field])) out->items[out->count++] = {field, -1};
  }
  for (int point = 0; point < kComparedPointCount; ++point) {
    if (!SamePoint(ComparedPoint(a, point), ComparedPoint(b, point))) {
      out->items[out->count++] = {-1, point};
    }
  }
  return out->count;
}
