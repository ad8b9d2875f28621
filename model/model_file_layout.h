// The parameter lines of a model file: each key as written and the field it carries, in file
// order, block by block. The reader, the writer and the command-line tool's reports share them.
#pragma once

#include <cstdint>

#include "model/flight_model.h"

// One parameter line: its key as written (padded so that the value starts after 16 characters,
// or after one space for longer keys) and the field it carries.
struct ParameterLine {
  const char* key;
  int32_t FlightModel::*int_field;
  float FlightModel::*float_field;
};

#define INT_LINE(key, field) \
  { key, &FlightModel::field, nullptr }
#define FLOAT_LINE(key, field) \
  { key, nullptr, &FlightModel::field }

inline constexpr ParameterLine kCommonBlock[] = {
    INT_LINE("airframe_weight ", airframe_weight), FLOAT_LINE("airframe_drag   ", airframe_drag),
    FLOAT_LINE("uc_drag         ", uc_drag),       FLOAT_LINE("airbrake_drag   ", airbrake_drag),
    FLOAT_LINE("dihedral        ", dihedral),      FLOAT_LINE("incidence       ", incidence),
    FLOAT_LINE("stall_angle     ", stall_angle),   FLOAT_LINE("wing_efficiency ", wing_efficiency),
    FLOAT_LINE("control_power   ", control_power), FLOAT_LINE("roll_inertia    ", roll_inertia),
    FLOAT_LINE("pitch_inertia   ", pitch_inertia), INT_LINE("retracts        ", retracts),
    INT_LINE("flaps           ", flaps),           INT_LINE("airbrakes       ", airbrakes),
    INT_LINE("biplane         ", biplane),         INT_LINE("tail_dragger    ", tail_dragger),
    INT_LINE("ejector         ", ejector),
};

inline constexpr ParameterLine kFullEngineBlock[] = {
    INT_LINE("autopilot       ", autopilot),
    INT_LINE("fuel_weight     ", fuel_weight),
    INT_LINE("fuel_consumption ", fuel_consumption),
    INT_LINE("num_engines     ", num_engines),
    INT_LINE("jet_engine      ", jet_engine),
    INT_LINE("reheat          ", reheat),
    INT_LINE("vectored_thrust ", vectored_thrust),
    INT_LINE("idle_thrust     ", idle_thrust),
    INT_LINE("thrust          ", thrust),
    INT_LINE("reheat_thrust   ", reheat_thrust),
    INT_LINE("max_vector_thrust_angle ", max_vector_thrust_angle),
    INT_LINE("restart_alt     ", restart_alt),
    INT_LINE("max_ceiling     ", max_ceiling),
    INT_LINE("fast_shape_speed ", fast_shape_speed),
    INT_LINE("cargo_load      ", cargo_load),
};

inline constexpr ParameterLine kShortEngineBlock[] = {
    INT_LINE("thrust          ", thrust),
    INT_LINE("fuel_weight     ", fuel_weight),
    INT_LINE("num_engines     ", num_engines),
    INT_LINE("jet_engine      ", jet_engine),
};

#undef INT_LINE
#undef FLOAT_LINE
