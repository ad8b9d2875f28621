#include "tools/model_check.h"

#include <cstddef>
#include <cstring>

#include "tools/parameter_fields.h"
#include "view/view_state.h"

namespace {

bool IsCoupledThrustField(const ParameterField& field) {
  return field.int_field == &FlightModel::thrust || field.int_field == &FlightModel::reheat_thrust;
}

// A field that ClampModel moves was outside its limits; which one it broke shows in the
// result, since a value is only ever set to one of its two limits.
void FindLimitBreaks(CheckReport& report) {
  for (int i = 0; i < kParameterCount; ++i) {
    const ParameterField& field = kParameterFields[i];
    if (IsCoupledThrustField(field)) continue;
    if (ParameterSame(report.loaded, report.clamped, field)) continue;
    const bool at_minimum = ParameterSame(report.clamped, kModelMinimum, field);
    report.limits.push_back({i, at_minimum ? LimitSide::kMinimum : LimitSide::kMaximum});
  }
}

// The coupled rules run on the values clamped before them, so a rule is broken when
// ClampModel moved its field; the direction of the move tells which bound applied.
void FindThrustBreaks(CheckReport& report) {
  const FlightModel& before = report.loaded;
  const FlightModel& after = report.clamped;
  if (before.thrust != after.thrust) {
    const ThrustRule rule = after.thrust > before.thrust ? ThrustRule::kThrustAtLeastIdle
                                                         : ThrustRule::kThrustAtMostMaximum;
    report.thrust_rules.push_back({rule, before.thrust, after.thrust});
  }
  if (before.reheat_thrust != after.reheat_thrust) {
    const ThrustRule rule = after.reheat_thrust > before.reheat_thrust
                                ? ThrustRule::kReheatAtLeastThrust
                                : ThrustRule::kReheatAtMostOneHalf;
    report.thrust_rules.push_back({rule, before.reheat_thrust, after.reheat_thrust});
  }
}

void CheckParameters(CheckReport& report) {
  report.loaded = flight_model;
  ClampModel();
  report.clamped = flight_model;
  flight_model = report.loaded;
  FindLimitBreaks(report);
  FindThrustBreaks(report);
}

// Releases each editable point where it stands, through the editor's own rules, and puts
// the outline back after each.
void CheckOutline(CheckReport& report) {
  Outline saved;
  std::memcpy(saved, outline, sizeof saved);
  for (int n = 0; n < kEditablePointCount; ++n) {
    ApplyOutlineConstraints(n, CurrentOutlineBounds());
    OutlineFinding finding{n, {}};
    for (int i = 0; i < kOutlinePointCount; ++i) {
      if (outline[i].x != saved[i].x || outline[i].y != saved[i].y) {
        finding.changes.push_back({i, saved[i], outline[i]});
      }
    }
    if (!finding.changes.empty()) report.outline.push_back(finding);
    std::memcpy(outline, saved, sizeof saved);
  }
}

}  // namespace

CheckReport CheckOpenModel() {
  CheckReport report{};
  CheckParameters(report);
  CheckOutline(report);
  return report;
}

size_t FindingCount(const CheckReport& report) {
  return report.limits.size() + report.thrust_rules.size() + report.outline.size();
}
