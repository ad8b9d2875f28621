#include "app/compare/difference_rows.h"

#include <charconv>
#include <cstdio>

#include "estimate/speed_estimates.h"
#include "model/decimal_text.h"
#include "render/point_text.h"
#include "render/speed_texts.h"
#include "view/view_state.h"

namespace {

// As the dialogs show it: decimal, a float with `decimals` decimals, a check box ticked at 1 or
// more, a choice of Prop or Jet. A flag or engine type out of its range also shows its number,
// so that two different values never read alike.
void FormatValue(const Parameter& parameter, const FlightModel& model, int decimals, char* out) {
  if (parameter.float_field != nullptr) {
    FormatFixed(out, kFieldValueTextSize, model.*parameter.float_field, decimals);
    return;
  }
  const int32_t value = model.*parameter.int_field;
  const bool plain = value == 0 || value == 1;
  if (parameter.kind == ParameterKind::kFlag) {
    std::snprintf(out, kFieldValueTextSize, plain ? "%s" : "%s (%d)", value >= 1 ? "Yes" : "No",
                  int(value));
  } else if (parameter.kind == ParameterKind::kEngineType && plain) {
    std::snprintf(out, kFieldValueTextSize, "%s", value == 1 ? "Jet" : "Prop");
  } else {
    *std::to_chars(out, out + kFieldValueTextSize - 1, value).ptr = '\0';
  }
}

// Claims a row and counts it in one step, without checking for room. The capacity rests on
// kMostDifferenceRows, so raise that when adding another kind of row.
char* NextRow(DifferenceRows* rows) {
  return rows->text[rows->count++];
}

void AddFieldRow(int field, const ModelFileContent& here, const ModelFileContent& other,
                 DifferenceRows* rows) {
  char a[kFieldValueTextSize];
  char b[kFieldValueTextSize];
  FormatFieldValues(field, here.model, other.model, a, b);
  std::snprintf(NextRow(rows), kDifferenceRowSize, "%s: this %s, other %s", FieldLabel(field), a,
                b);
}

void AddPointRow(int point, const ModelFileContent& here, const ModelFileContent& other,
                 DifferenceRows* rows) {
  char a[kPointTextBufferSize];
  char b[kPointTextBufferSize];
  FormatPositionText(a, sizeof a, ComparedPoint(here, point));
  FormatPositionText(b, sizeof b, ComparedPoint(other, point));
  // Points are indexed from 0 but shown from 1: index 7 reads "Vertex 8".
  std::snprintf(NextRow(rows), kDifferenceRowSize, "Vertex %d: this %s; other %s", point + 1, a,
                b);
}

struct Speeds {
  int32_t max_speed;
  int32_t min_speed;
};

// As the paint estimates them: the points read (at the view's scale, to which the reader brought
// them) with the tail-cone corner derived.
Speeds SpeedsOf(const ModelFileContent& content) {
  // Gathers the points into one array because MeasureOutline takes the outline as a whole.
  OutlinePoint points[kComparedPointCount];
  for (int i = 0; i < kComparedPointCount; ++i) points[i] = ComparedPoint(content, i);
  const AirframeFigures figures = MeasureOutline(points, view_state.units_per_meter);
  return {MaxSpeedOf(content.model, figures), MinSpeedOf(content.model, figures)};
}

// Each speed as the plan panel ends its text: the number, "--" when the estimate has none.
void AddSpeedRow(const char* label, int32_t here, int32_t other, DifferenceRows* rows) {
  char a[kSpeedTextBufferSize];
  char b[kSpeedTextBufferSize];
  FormatSpeedValue(a, sizeof a, here);
  FormatSpeedValue(b, sizeof b, other);
  std::snprintf(NextRow(rows), kDifferenceRowSize, "%s speed: this %s, other %s", label, a, b);
}

}  // namespace

const char* FieldLabel(int field) {
  return kParameters[field].label;
}

void FormatFieldValues(int field, const FlightModel& a, const FlightModel& b, char* a_text,
                       char* b_text) {
  const Parameter& parameter = kParameters[field];
  const auto float_field = parameter.float_field;
  const int decimals = float_field ? DecimalsToTellApart(a.*float_field, b.*float_field) : 0;
  FormatValue(parameter, a, decimals, a_text);
  FormatValue(parameter, b, decimals, b_text);
}

void FormatDifferenceRows(const ModelFileContent& here, const ModelFileContent& other,
                          DifferenceRows* rows) {
  rows->count = 0;
  ModelDifferences differences;
  CompareModelContents(here, other, &differences);
  for (int i = 0; i < differences.count; ++i) {
    const ModelDifference& d = differences.items[i];
    // A negative field marks a difference in a point, and d.point then holds its index.
    if (d.field >= 0) {
      AddFieldRow(d.field, here, other, rows);
    } else {
      AddPointRow(d.point, here, other, rows);
    }
  }
  if (differences.count == 0) {
    std::snprintf(NextRow(rows), kDifferenceRowSize, "No differences in the parameters or the outline");
  }
  // Speeds are added even when they are equal or nothing else differs, so the list is never empty.
  const Speeds a = SpeedsOf(here);
  const Speeds b = SpeedsOf(other);
  AddSpeedRow("Max", a.max_speed, b.max_speed, rows);
  AddSpeedRow("Min", a.min_speed, b.min_speed, rows);
}
