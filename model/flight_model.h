// The aircraft's 32 physical parameters, their defaults and limits.
#pragma once

#include <cstdint>

// Field names are the model file's keys. Record order, not file order.
struct FlightModel {
  int32_t airframe_weight;
  float airframe_drag;
  float uc_drag;
  float airbrake_drag;
  float dihedral;
  float incidence;
  float stall_angle;
  float wing_efficiency;
  float control_power;
  float roll_inertia;
  float pitch_inertia;
  int32_t retracts;
  int32_t flaps;
  int32_t airbrakes;
  int32_t biplane;
  int32_t tail_dragger;
  int32_t ejector;
  int32_t autopilot;
  int32_t fuel_weight;
  int32_t num_engines;
  int32_t jet_engine;
  int32_t reheat;
  int32_t vectored_thrust;
  int32_t max_vector_thrust_angle;
  int32_t fuel_consumption;
  int32_t idle_thrust;
  int32_t thrust;
  int32_t reheat_thrust;
  int32_t fast_shape_speed;
  int32_t max_ceiling;
  int32_t restart_alt;
  int32_t cargo_load;
};

static_assert(sizeof(FlightModel) == 32 * 4, "32 fields of 32 bits");

extern const FlightModel kModelDefaults;
extern const FlightModel kModelMinimum;
extern const FlightModel kModelMaximum;

// The program's one flight model.
extern FlightModel flight_model;

// Brings every field of flight_model within its limits, with the coupled thrust rules.
void ClampModel();
// The same for any model.
void ClampFlightModel(FlightModel& model);
