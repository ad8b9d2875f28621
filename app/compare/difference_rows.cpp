#include "app/compare/difference_rows.h"

#include <charconv>
#include <cstdio>

#include "estimate/speed_estimates.h"
#include "model/decimal_text.h"
#include "render/point_text.h"
#include "render/speed_texts.h"
#include "view/view_state.h"

namespace {

enum class ValueKind { kNumber, kFlag, kEngineType };

struct FieldName {
  int32_t FlightModel::*int_field;
  float FlightModel::*float_field;
  const char* label;
  ValueKind kind;
};

#define INT_NAME(field, label) {&FlightModel::field, nullptr, label, ValueKind::kNumber}
#define FLAG_NAME(field, label) {&FlightModel::field, nullptr, label, ValueKind::kFlag}
#define FLOAT_NAME(field, label) {nullptr, &FlightModel::field, label, ValueKind::kNumber}

// The labels of Aircraft Properties and Power Plant, without their colons.
const FieldName kFieldNames[] = {
    INT_NAME(airframe_weight, "Dry Weight"),
    FLOAT_NAME(airframe_drag, "Airframe Drag"),
    FLOAT_NAME(uc_drag, "U/C Drag"),
    FLOAT_NAME(airbrake_drag, "Airbrake Drag"),
    FLOAT_NAME(dihedral, "Dihedral"),
    FLOAT_NAME(incidence, "Incidence"),
    FLOAT_NAME(stall_angle, "Stall Angle"),
    FLOAT_NAME(wing_efficiency, "Efficiency"),
    FLOAT_NAME(control_power, "Control Power"),
    FLOAT_NAME(roll_inertia, "Roll Inertia"),
    FLOAT_NAME(pitch_inertia, "Pitch Inertia"),
    FLAG_NAME(retracts, "U/C Retracts"),
    FLAG_NAME(flaps, "Flaps"),
    FLAG_NAME(airbrakes, "Airbrakes"),
    FLAG_NAME(biplane, "Biplane"),
    FLAG_NAME(tail_dragger, "Taildragger"),
    FLAG_NAME(ejector, "Ejector"),
    FLAG_NAME(autopilot, "Autopilot"),
    INT_NAME(fuel_weight, "Fuel Weight"),
    INT_NAME(fuel_consumption, "Fuel Consumption"),
    INT_NAME(num_engines, "Number of Engines"),
    {&FlightModel::jet_engine, nullptr, "Engine Type", ValueKind::kEngineType},
    FLAG_NAME(reheat, "Afterburner"),
    FLAG_NAME(vectored_thrust, "Vectored thrust"),
    INT_NAME(idle_thrust, "Thrust Produced: Idle"),
    INT_NAME(thrust, "Thrust Produced: Maximum"),
    INT_NAME(reheat_thrust, "Thrust Produced: Afterburner"),
    INT_NAME(max_vector_thrust_angle, "Vectored thrust: Max"),
    INT_NAME(restart_alt, "Restart Height"),
    INT_NAME(max_ceiling, "Max Ceiling"),
    INT_NAME(fast_shape_speed, "High Speed"),
    INT_NAME(cargo_load, "Cargo"),
};

#undef INT_NAME
#undef FLAG_NAME
#undef FLOAT_NAME

const FieldName& NameOf(int field) {
  const ParameterLine& line = ComparedField(field);
  for (const FieldName& name : kFieldNames) {
    if (name.int_field == line.int_field && name.float_field == line.float_field) return name;
  }
  return kFieldNames[0];  // every field has its name: the tests go through them all
}

// As the dialogs show it: decimal, a float with `decimals` decimals, a check box ticked at 1 or
// more, a choice of Prop or Jet. A flag or engine type out of its range also shows its number,
// so that two different values never read alike.
void FormatValue(const FieldName& name, const FlightModel& model, int decimals, char* out) {
  if (name.float_field != nullptr) {
    FormatFixed(out, kFieldValueTextSize, model.*name.float_field, decimals);
    return;
  }
  const int32_t value = model.*name.int_field;
  const bool plain = value == 0 || value == 1;
  if (name.kind == ValueKind::kFlag) {
    std::snprintf(out, kFieldValueTextSize, plain ? "%s" : "%s (%d)", value >= 1 ? "Yes" : "No",
                  int(value));
  } else if (name.kind == ValueKind::kEngineType && plain) {
    std::snprintf(out, kFieldValueTextSize, "%s", value == 1 ? "Jet" : "Prop");
  } else {
    *std::to_chars(out, out + kFieldValueTextSize - 1, value).ptr = '\0';
  }
}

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
  OutlinePoint points[kComparedPointCount];
  for (int i = 0; i < kComparedPointCount; ++i) points[i] = ComparedPoint(content, i);
  const AirframeFigures figures = MeasureOutline(points, view_state.units_per_meter);
  return {MaxSpeedOf(content.model, figures), MinSpeedOf(content.model, figures)};
}

// "Max speed = 244" gives the number's text, "--" when the estimate has none.
void AddSpeedRow(const char* label, int32_t here, int32_t other, DifferenceRows* rows) {
  char a[kSpeedTextBufferSize];
  char b[kSpeedTextBufferSize];
  const int skip = std::snprintf(a, sizeof a, "%s speed = ", label);
  FormatSpeedText(a, label, here);
  FormatSpeedText(b, label, other);
  std::snprintf(NextRow(rows), kDifferenceRowSize, "%s speed: this %s, other %s", label, a + skip,
                b + skip);
}

}  // namespace

const char* FieldLabel(int field) {
  return NameOf(field).label;
}

void FormatFieldValues(int field, const FlightModel& a, const FlightModel& b, char* a_text,
                       char* b_text) {
  const FieldName& name = NameOf(field);
  const int decimals =
      name.float_field ? DecimalsToTellApart(a.*name.float_field, b.*name.float_field) : 0;
  FormatValue(name, a, decimals, a_text);
  FormatValue(name, b, decimals, b_text);
}

void FormatDifferenceRows(const ModelFileContent& here, const ModelFileContent& other,
                          DifferenceRows* rows) {
  rows->count = 0;
  ModelDifferences differences;
  CompareModelContents(here, other, &differences);
  for (int i = 0; i < differences.count; ++i) {
    const ModelDifference& d = differences.items[i];
    if (d.field >= 0) {
      AddFieldRow(d.field, here, other, rows);
    } else {
      AddPointRow(d.point, here, other, rows);
    }
  }
  if (differences.count == 0) {
    std::snprintf(NextRow(rows), kDifferenceRowSize, "No differences in the parameters or the outline");
  }
  const Speeds a = SpeedsOf(here);
  const Speeds b = SpeedsOf(other);
  AddSpeedRow("Max", a.max_speed, b.max_speed, rows);
  AddSpeedRow("Min", a.min_speed, b.min_speed, rows);
}
