/*
 * Compares two models by running one index across the parameter lines of two tables, then another
 * across the outline points. CompareModelContents appends each mismatch to the caller's list, with
 * -1 in whichever of the two indexes does not apply.
 */
#include "model/model_differences.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr int kCommonCount = int(std::size(kCommonBlock));
static_assert(kCommonCount + int(std::size(kFullEngineBlock)) == kComparedFieldCount);

bool SameField(const FlightModel& a, const FlightModel& b, const ParameterLine& line) {
  if (line.int_field != nullptr) return a.*line.int_field == b.*line.int_field;
  const float x = a.*line.float_field;
  const float y = b.*line.float_field;
  // A comparison of bits also makes 0.0 and -0.0 count as different.
  return std::memcmp(&x, &y, sizeof x) == 0;
}

bool SamePoint(OutlinePoint p, OutlinePoint q) {
  return p.x == q.x && p.y == q.y;
}

}  // namespace

const ParameterLine& ComparedField(int field) {
  // The common block holds 17 lines, so field 17 is the first full-engine line, autopilot.
  return field < kCommonCount ? kCommonBlock[field] : kFullEngineBlock[field - kCommonCount];
}

int CopyFieldKey(int field, char* buffer, int size) {
  const char* key = ComparedField(field).key;
  const char* pad = std::strchr(key, ' ');
  const int length = pad ? int(pad - key) : int(std::strlen(key));
  // snprintf returns the key's full length even when size cuts the text short.
  return std::snprintf(buffer, size_t(size), "%.*s", length, key);
}

OutlinePoint ComparedPoint(const ModelFileContent& content, int point) {
  if (point == kComparedPointCount - 1) return TailConeCornerOf(content.points, content.model);
  return content.points[point];
}

int CompareModelContents(const ModelFileContent& a, const ModelFileContent& b,
                         ModelDifferences* out) {
  // items has room for every field and point at once, so the appends below cannot overrun it.
  out->count = 0;
  for (int field = 0; field < kComparedFieldCount; ++field) {
    if (!SameField(a.model, b.model, ComparedField(field))) out->items[out->count++] = {field, -1};
  }
  for (int point = 0; point < kComparedPointCount; ++point) {
    if (!SamePoint(ComparedPoint(a, point), ComparedPoint(b, point))) {
      out->items[out->count++] = {-1, point};
    }
  }
  return out->count;
}
