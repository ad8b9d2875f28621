// What the editor would change in the open model: the parameters its limits would move when a
// parameter dialog closes, and the outline points its rules would move when the user releases
// a point where it stands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/flight_model.h"
#include "model/outline.h"
#include "tools/parameter_fields.h"

enum class LimitSide { kMinimum, kMaximum };

struct LimitFinding {
  int field;  // index into kParameterFields
  LimitSide side;
};

enum class ThrustRule {
  kThrustAtLeastIdle,    // thrust is raised to idle_thrust
  kThrustAtMostMaximum,  // thrust is capped at its table maximum
  kReheatAtLeastThrust,  // reheat_thrust is raised to thrust
  kReheatAtMostOneHalf,  // reheat_thrust is capped at thrust x 3 / 2
};

struct ThrustFinding {
  ThrustRule rule;
  int32_t value;   // as loaded
  int32_t result;  // what the rule gives: the bound itself
};

struct PointChange {
  int point;
  OutlinePoint from;
  OutlinePoint to;
};

struct OutlineFinding {
  int released;      // the point the user would release, 0..18
  int change_count;  // the point and/or its mirror partner: changes[0, change_count)
  PointChange changes[kMostPointsMovedByRelease];
};

// Findings of one kind, at most `N`: a check of many files makes one report for each, so the
// findings stand in the report itself rather than on the heap. The constructor sets the count
// alone; the entries past it are never read, so they are left as they are, not cleared.
template <typename T, int N>
struct FindingList {
  T items[N];
  int count;

  FindingList() : count(0) {}
  T& Add() { return items[count++]; }
  const T* begin() const { return items; }
  const T* end() const { return items + count; }
  size_t size() const { return size_t(count); }
  bool empty() const { return count == 0; }
};

struct CheckReport {
  FlightModel loaded;
  FlightModel clamped;  // what ClampModel makes of it
  FindingList<LimitFinding, kParameterCount> limits;
  FindingList<ThrustFinding, 2> thrust_rules;  // thrust, reheat_thrust
  FindingList<OutlineFinding, kEditablePointCount> outline;
};

// Examines flight_model and outline with the current layout; leaves both as they were.
CheckReport CheckOpenModel();

size_t FindingCount(const CheckReport& report);
