#include "tools/model_check.h"

#include <bit>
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

// One bit for each point that differs between the two outlines, point 0 in the lowest.
uint32_t ChangedPoints(const Outline& before, const Outline& after) {
  static_assert(sizeof(OutlinePoint) == sizeof(uint64_t));
  uint32_t changed = 0;
  for (int i = 0; i < kOutlinePointCount; ++i) {
    uint64_t a = 0;
    uint64_t b = 0;
    std::memcpy(&a, &before[i], sizeof a);  // x and y compared at once
    std::memcpy(&b, &after[i], sizeof b);
    changed |= uint32_t(a != b) << i;
  }
  return changed;
}

// Releases each editable point where it stands, through the editor's own rules, and puts
// the outline back after each that moved something.
void CheckOutline(CheckReport& report) {
  Outline saved;
  std::memcpy(saved, outline, sizeof saved);
  const OutlineBounds bounds = CurrentOutlineBounds();
  for (int n = 0; n < kEditablePointCount; ++n) {
    ApplyOutlineConstraints(n, bounds);
    if (std::memcmp(saved, outline, sizeof saved) == 0) continue;  // most releases move nothing
    uint32_t changed = ChangedPoints(saved, outline);
    if (report.outline.empty()) report.outline.reserve(kEditablePointCount);
    OutlineFinding& finding = report.outline.emplace_back();
    finding.released = n;
    int count = 0;
    for (; changed != 0; changed &= changed - 1) {
      const int i = std::countr_zero(changed);
      finding.changes[count++] = {i, saved[i], outline[i]};
    }
    finding.change_count = count;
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
