#include "tools/model_check.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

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
    if (ParameterSame(report.loaded, report.clamped, field)) continue;  // most fields
    if (IsCoupledThrustField(field)) continue;
    const bool at_minimum = ParameterSame(report.clamped, kModelMinimum, field);
    report.limits.Add() = {i, at_minimum ? LimitSide::kMinimum : LimitSide::kMaximum};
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
    report.thrust_rules.Add() = {rule, before.thrust, after.thrust};
  }
  if (before.reheat_thrust != after.reheat_thrust) {
    const ThrustRule rule = after.reheat_thrust > before.reheat_thrust
                                ? ThrustRule::kReheatAtLeastThrust
                                : ThrustRule::kReheatAtMostOneHalf;
    report.thrust_rules.Add() = {rule, before.reheat_thrust, after.reheat_thrust};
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

// True when point i differs between the two outlines, compared coordinate by coordinate: as
// the rules store them, so that each load takes what the store before it wrote.
bool Moved(const Outline& before, int i) {
  return (outline[i].x != before[i].x) | (outline[i].y != before[i].y);
}

// Where the finding that first named point i keeps its change, or null.
PointChange* NamedChange(CheckReport& report, int i) {
  for (int f = 0; f < report.outline.count; ++f) {
    OutlineFinding& finding = report.outline.items[f];
    for (int k = 0; k < finding.change_count; ++k) {
      if (finding.changes[k].point == i) return &finding.changes[k];
    }
  }
  return nullptr;
}

// Notes the points of release n that moved (a bit each in `changed`): a point named before
// gets its new place there, the others are named by a finding of release n.
void NoteRelease(CheckReport& report, int n, uint32_t changed, const Outline& loaded) {
  OutlineFinding finding{n, 0, {}};
  for (; changed != 0; changed &= changed - 1) {
    const int i = std::countr_zero(changed);
    if (PointChange* named = NamedChange(report, i)) {
      named->to = outline[i];
    } else {
      finding.changes[finding.change_count++] = {i, loaded[i], outline[i]};
    }
  }
  if (finding.change_count > 0) report.outline.Add() = finding;
}

// Releases each editable point in turn where it stands, through the editor's own rules, as a
// user who picks up every point and lets it go would: a release starts from what the releases
// before it left. A release can move only the point and its mirror partner, so only those are
// compared. Each point that moves is named once, from where the file has it to where the last
// release leaves it, so that two findings never give one point two places. The outline is
// put back at the end.
void CheckOutline(CheckReport& report) {
  Outline loaded;
  std::copy(outline, outline + kOutlinePointCount, loaded);
  const OutlineBounds bounds = CurrentOutlineBounds();
  for (int n = 0; n < kEditablePointCount; ++n) {
    const int partner = MirrorPartner(n);
    Outline before;
    before[n] = outline[n];
    if (partner >= 0) before[partner] = outline[partner];
    ApplyOutlineConstraints(n, bounds);
    uint32_t changed = uint32_t{Moved(before, n)} << n;
    if (partner >= 0) changed |= uint32_t{Moved(before, partner)} << partner;
    if (changed != 0) NoteRelease(report, n, changed, loaded);  // most releases move nothing
  }
  std::copy(loaded, loaded + kOutlinePointCount, outline);
}

}  // namespace

CheckReport CheckOpenModel() {
  CheckReport report;
  CheckParameters(report);
  CheckOutline(report);
  return report;
}

size_t FindingCount(const CheckReport& report) {
  return report.limits.size() + report.thrust_rules.size() + report.outline.size();
}
