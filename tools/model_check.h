// What the editor would change in the open model: the parameters its limits would move when a
// parameter dialog closes, and the outline points its rules would move when the user releases
// a point where it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/flight_model.h"
#include "model/outline.h"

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
  PointChange changes[kOutlinePointCount];
};

struct CheckReport {
  FlightModel loaded;
  FlightModel clamped;  // what ClampModel makes of it
  std::vector<LimitFinding> limits;
  std::vector<ThrustFinding> thrust_rules;
  std::vector<OutlineFinding> outline;
};

// Examines flight_model and outline with the current layout; leaves both as they were.
CheckReport CheckOpenModel();

size_t FindingCount(const CheckReport& report);
