#include "model/flight_model.h"

#include "model/parameter_table.h"

FlightModel flight_model{};

// What New gives, and what a parameter a file cannot give keeps.
const FlightModel kModelDefaults = {
    .airframe_weight = 5000,
    .airframe_drag = 2.0f,
    .uc_drag = 0.5f,
    .airbrake_drag = 1.0f,
    .dihedral = 0.0f,
    .incidence = 2.0f,
    .stall_angle = 15.0f,
    .wing_efficiency = 1.5f,
    .control_power = 2.0f,
    .roll_inertia = 1.5f,
    .pitch_inertia = 1.5f,
    .retracts = 1,
    .flaps = 1,
    .airbrakes = 1,
    .biplane = 0,
    .tail_dragger = 0,
    .ejector = 1,
    .autopilot = 0,
    .fuel_weight = 1000,
    .num_engines = 1,
    .jet_engine = 1,
    .reheat = 0,
    .vectored_thrust = 0,
    .max_vector_thrust_angle = 100,
    .fuel_consumption = 1000,
    .idle_thrust = 750,
    .thrust = 3000,
    .reheat_thrust = 3750,
    .fast_shape_speed = 300,
    .max_ceiling = 64000,
    .restart_alt = 50000,
    .cargo_load = 0,
};

const FlightModel kModelMinimum = {
    .airframe_weight = 500,
    .airframe_drag = 0.2f,
    .uc_drag = 0.2f,
    .airbrake_drag = 0.2f,
    .dihedral = -20.0f,
    .incidence = -10.0f,
    .stall_angle = 10.0f,
    .wing_efficiency = 0.3f,
    .control_power = 0.1f,
    .roll_inertia = 0.1f,
    .pitch_inertia = 0.1f,
    .retracts = 0,
    .flaps = 0,
    .airbrakes = 0,
    .biplane = 0,
    .tail_dragger = 0,
    .ejector = 0,
    .autopilot = 0,
    .fuel_weight = 50,
    .num_engines = 1,
    .jet_engine = 0,
    .reheat = 0,
    .vectored_thrust = 0,
    .max_vector_thrust_angle = 0,
    .fuel_consumption = 0,
    .idle_thrust = 0,
    .thrust = 0,
    .reheat_thrust = 0,
    .fast_shape_speed = 0,
    .max_ceiling = 0,
    .restart_alt = 0,
    .cargo_load = 0,
};

const FlightModel kModelMaximum = {
    .airframe_weight = 100000,
    .airframe_drag = 10.0f,
    .uc_drag = 10.0f,
    .airbrake_drag = 10.0f,
    .dihedral = 20.0f,
    .incidence = 10.0f,
    .stall_angle = 45.0f,
    .wing_efficiency = 5.0f,
    .control_power = 10.0f,
    .roll_inertia = 10.0f,
    .pitch_inertia = 10.0f,
    .retracts = 1,
    .flaps = 1,
    .airbrakes = 1,
    .biplane = 1,
    .tail_dragger = 1,
    .ejector = 1,
    .autopilot = 1,
    .fuel_weight = 60000,
    .num_engines = 4,
    .jet_engine = 1,
    .reheat = 1,
    .vectored_thrust = 1,
    .max_vector_thrust_angle = 120,
    .fuel_consumption = 60000,
    .idle_thrust = 500000,
    .thrust = 500000,
    .reheat_thrust = 500000,
    .fast_shape_speed = 10000,
    .max_ceiling = 90000,
    .restart_alt = 90000,
    .cargo_load = 100000,
};

namespace {

// Written without a branch on the value (every limit is at most its maximum): which fields a
// file has out of range differs from file to file, and a check of many files clamps each.
void ClampInt(int32_t& value, int32_t lo, int32_t hi) {
  const int32_t raised = value <= lo ? lo : value;
  value = raised >= hi ? hi : raised;
}

// "Not greater than lo" rather than "less or equal", so that a NaN also becomes lo.
void ClampFloat(float& value, float lo, float hi) {
  const float raised = value > lo ? value : lo;
  value = raised >= hi ? hi : raised;
}

// Maximum and afterburner thrust have no limits of their own: the coupled rules bound them.
bool IsCoupledThrust(const Parameter& line) {
  return line.int_field == &FlightModel::thrust || line.int_field == &FlightModel::reheat_thrust;
}

void ClampFields(FlightModel& m) {
  for (const Parameter& line : kParameters) {
    if (line.float_field != nullptr) {
      ClampFloat(m.*line.float_field, kModelMinimum.*line.float_field,
                 kModelMaximum.*line.float_field);
    } else if (!IsCoupledThrust(line)) {
      ClampInt(m.*line.int_field, kModelMinimum.*line.int_field, kModelMaximum.*line.int_field);
    }
  }
}

// Maximum thrust never below idle; afterburner thrust between maximum and 1.5 x maximum.
void ClampCoupledThrust(FlightModel& m) {
  if (m.idle_thrust >= m.thrust) {
    m.thrust = m.idle_thrust;
  } else if (m.thrust >= kModelMaximum.thrust) {
    m.thrust = kModelMaximum.thrust;
  }
  if (m.thrust >= m.reheat_thrust) {
    m.reheat_thrust = m.thrust;
  } else {
    // thrust is at most 500000 here, so the product fits 32 bits.
    const int32_t cap = m.thrust * 3 / 2;
    if (cap <= m.reheat_thrust) m.reheat_thrust = cap;
  }
}

}  // namespace

// Each field is bounded on its own, so the order of the lines does not matter.
void ClampModel() {
  ClampFlightModel(flight_model);
}

void ClampFlightModel(FlightModel& model) {
  ClampFields(model);
  ClampCoupledThrust(model);
}
