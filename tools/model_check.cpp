#include "tools/model_check.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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

#if !defined(__SSE2__) && !defined(_M_X64)
bool SamePoint(const OutlinePoint& a, const OutlinePoint& b) {
  return a.x == b.x && a.y == b.y;
}
#endif

// One bit for each point that differs between the two outlines, point 0 in the lowest. It runs
// after every release of every file, so two points are compared at once (with SSE2, one
// byte-wise compare of their 16 bytes, whose mask has point i's bytes in its low 8 bits), in
// eleven steps written out without a loop counter.
uint32_t ChangedPoints(const Outline& before, const Outline& after) {
  static_assert(kOutlinePointCount % 2 == 0 && sizeof(OutlinePoint) == 8);
  uint32_t changed = 0;
#pragma GCC unroll 11
  for (int i = 0; i < kOutlinePointCount; i += 2) {
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&before[i]));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&after[i]));
    const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(a, b));
    if (same == 0xFFFF) continue;
    changed |= uint32_t((same & 0xFF) != 0xFF) << i;
    changed |= uint32_t((same >> 8) != 0xFF) << (i + 1);
#else
    changed |= uint32_t(!SamePoint(before[i], after[i])) << i;
    changed |= uint32_t(!SamePoint(before[i + 1], after[i + 1])) << (i + 1);
#endif
  }
  return changed;
}

// Releases each editable point where it stands, through the editor's own rules, and puts
// back the points that moved after each.
void CheckOutline(CheckReport& report) {
  Outline saved;
  std::copy(outline, outline + kOutlinePointCount, saved);
  const OutlineBounds bounds = CurrentOutlineBounds();
  for (int n = 0; n < kEditablePointCount; ++n) {
    ApplyOutlineConstraints(n, bounds);
    uint32_t changed = ChangedPoints(saved, outline);
    if (changed == 0) continue;  // most releases move nothing
    OutlineFinding& finding = report.outline.Add();
    finding.released = n;
    int count = 0;
    for (; changed != 0; changed &= changed - 1) {
      const int i = std::countr_zero(changed);
      finding.changes[count++] = {i, saved[i], outline[i]};
      outline[i] = saved[i];
    }
    finding.change_count = count;
  }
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
