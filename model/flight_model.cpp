#include "model/flight_model.h"

#include <cstring>

#include "app/document.h"
#include "view/outline.h"
#include "view/view_state.h"

FlightModel flight_model{};

const FlightModel kModelDefaults = {
    5000, 2.0f,  0.5f,  1.0f, 0.0f, 2.0f, 15.0f, 1.5f, 2.0f, 1.5f, 1.5f,  //
    1,    1,     1,     0,    0,    1,    0,                              //
    1000, 1,     1,     0,    0,    100,  1000,  750,  3000, 3750,        //
    300,  64000, 50000, 0};

const FlightModel kModelMinimum = {500,  0.2f, 0.2f, 0.2f, -20.0f, -10.0f, 10.0f, 0.3f, 0.1f, 0.1f,
                                   0.1f,                                                          //
                                   0,    0,    0,    0,    0,      0,      0,                     //
                                   50,   1,    0,    0,    0,      0,      0,     0,    0,    0,  //
                                   0,    0,    0,    0};

const FlightModel kModelMaximum = {
    100000, 10.0f, 10.0f, 10.0f, 20.0f, 10.0f, 45.0f, 5.0f,   10.0f,  10.0f,  10.0f,  //
    1,      1,     1,     1,     1,     1,     1,                                     //
    60000,  4,     1,     1,     1,     120,   60000, 500000, 500000, 500000,         //
    10000,  90000, 90000, 100000};

namespace {

void ClampInt(int32_t& value, int32_t lo, int32_t hi) {
  if (value <= lo) {
    value = lo;
  } else if (value >= hi) {
    value = hi;
  }
}

// "Not greater than lo" rather than "less or equal", so that a NaN also becomes lo.
void ClampFloat(float& value, float lo, float hi) {
  if (!(value > lo)) {
    value = lo;
  } else if (value >= hi) {
    value = hi;
  }
}

#define CLAMP_INT(field) ClampInt(m.field, kModelMinimum.field, kModelMaximum.field)
#define CLAMP_FLOAT(field) ClampFloat(m.field, kModelMinimum.field, kModelMaximum.field)

void ClampAirframe(FlightModel& m) {
  CLAMP_INT(airframe_weight);
  CLAMP_FLOAT(airframe_drag);
  CLAMP_FLOAT(uc_drag);
  CLAMP_FLOAT(airbrake_drag);
  CLAMP_FLOAT(dihedral);
  CLAMP_FLOAT(incidence);
  CLAMP_FLOAT(stall_angle);
  CLAMP_FLOAT(wing_efficiency);
  CLAMP_FLOAT(control_power);
  CLAMP_FLOAT(roll_inertia);
  CLAMP_FLOAT(pitch_inertia);
  CLAMP_INT(retracts);
  CLAMP_INT(flaps);
  CLAMP_INT(airbrakes);
  CLAMP_INT(biplane);
  CLAMP_INT(tail_dragger);
  CLAMP_INT(ejector);
}

void ClampEngineAndMisc(FlightModel& m) {
  CLAMP_INT(fuel_weight);
  CLAMP_INT(num_engines);
  CLAMP_INT(jet_engine);
  CLAMP_INT(fast_shape_speed);
  CLAMP_INT(max_ceiling);
  CLAMP_INT(restart_alt);
  CLAMP_INT(cargo_load);
  CLAMP_INT(autopilot);
  CLAMP_INT(reheat);
  CLAMP_INT(vectored_thrust);
  CLAMP_INT(max_vector_thrust_angle);
  CLAMP_INT(fuel_consumption);
  CLAMP_INT(idle_thrust);
}

#undef CLAMP_INT
#undef CLAMP_FLOAT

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

void ClampModel() {
  ClampAirframe(flight_model);
  ClampEngineAndMisc(flight_model);
  ClampCoupledThrust(flight_model);
}

void ResetModel() {
  view_state.pan_x = 0;
  view_state.pan_y = 0;
  view_state.zoom = 1.0f;
  document.dirty = 0;
  flight_model = kModelDefaults;
  std::memcpy(outline, kDefaultOutline, sizeof(kDefaultOutline));
}
