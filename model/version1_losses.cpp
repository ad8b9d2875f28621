/*
 * Finds what a model loses in version 1 by writing it as text in both versions, parsing each text
 * back and comparing the two results field by field. The version-2 copy stands in for the content
 * itself, so a change that both round trips make alike is not listed. Parameters come first, then
 * points, in one array filled through a shared count.
 */
#include "model/version1_losses.h"

#include <cstdio>

#include "model/decimal_text.h"
#include "model/parameter_table.h"

namespace {

void ValueText(char* out, size_t size, const FlightModel& model, const Parameter& line) {
  if (line.int_field != nullptr) {
    std::snprintf(out, size, "%d", int(model.*line.int_field));
    return;
  }
  char digits[kFixed2TextSize];
  FormatFixed2(digits, sizeof digits, model.*line.float_field);
  std::snprintf(out, size, "%s", digits);
}

// Appends from losses[count] on and leaves count one past the last entry, so the points can
// follow; the array needs room for a row per differing parameter.
void ListParameters(const ModelFileContent& kept, const ModelFileContent& old,
                    Version1Loss* losses, int& count) {
  for (int field = 0; field < kParameterCount; ++field) {
    const Parameter& line = kParameters[field];
    if (SameParameterValue(kept.model, old.model, line)) continue;
    Version1Loss& loss = losses[count++];
    char key[32], value[kFixed2TextSize];
    CopyParameterKey(field, key, sizeof key);
    ValueText(value, sizeof value, kept.model, line);
    std::snprintf(loss.what, sizeof loss.what, "%s %s", key, value);
    ValueText(loss.read_back, sizeof loss.read_back, old.model, line);
    loss.field = field;
    // One of field and point is an index and the other -1, which tells a parameter's row from a
    // point's.
    loss.point = -1;
  }
}

}  // namespace

ModelFileContent ReadBackAsVersion(const ModelFileContent& content, int32_t version) {
  ModelFileContent written = content;
  written.version = version;
  char text[kModelFileTextSize];
  const size_t size = FormatModelFile(written, text, sizeof text);
  ModelFileContent back{};
  ParseModelFile(text, size, content.units_per_meter, &back);
  return back;
}

int ListVersion1Losses(const ModelFileContent& content,
                       Version1Loss (&losses)[kMostVersion1Losses]) {
  const ModelFileContent kept = ReadBackAsVersion(content, 2);
  const ModelFileContent old = ReadBackAsVersion(content, 1);
  int count = 0;
  ListParameters(kept, old, losses, count);
  // The last point a file carries is a tail-cone corner, which every paint derives anew from the
  // points and the engine both versions keep: it is never lost.
  for (int i = 0; i < kDefaultOutlineCount - 1; ++i) {
    const OutlinePoint a = kept.points[i], b = old.points[i];
    if (a.x == b.x && a.y == b.y) continue;
    Version1Loss& loss = losses[count++];
    // The text numbers points from 1 while loss.point keeps the index: i = 0 is shown as "point
    // 1".
    std::snprintf(loss.what, sizeof loss.what, "point %d (%d, %d)", i + 1, int(a.x), int(a.y));
    std::snprintf(loss.read_back, sizeof loss.read_back, "(%d, %d)", int(b.x), int(b.y));
    loss.field = -1;
    loss.point = i;
  }
  return count;
}
