// The 32 parameters of the flight model, each written once: its key in the model file, the field
// that carries it, the label its dialog gives it, how the dialogs show its value and where the old
// model file (version 1) keeps it. The file layout, Differences, fmdtool's field names and the
// version-1 question are all derived from this one table.
#pragma once

#include <bit>
#include <cstdint>

#include "model/flight_model.h"

// How the parameter dialogs show a value: a number, a check box, or the Prop/Jet choice.
enum class ParameterKind : uint8_t { kNumber, kFlag, kEngineType };

// Version 1's engine block writes only a few parameters, in an order of its own.
constexpr int8_t kNotInVersion1 = -1;

struct Parameter {
  // The key as written, padded so that the value starts after 16 characters, or after one space
  // for longer keys.
  const char* key;
  int32_t FlightModel::*int_field;  // one of these two is set
  float FlightModel::*float_field;
  const char* label;  // the dialog's label without its colon, with its column's head if it has one
  ParameterKind kind;
  // For the engine block's parameters: the line of version 1's engine block that carries it
  // (from 0), or kNotInVersion1. The common block's are kNotInVersion1 too: version 1 writes
  // them in that block, as version 2 does.
  int8_t version1_engine_line;
};

constexpr int kParameterCount = 32;
static_assert(sizeof(FlightModel) == kParameterCount * sizeof(int32_t), "a row for each field");
// The first parameters form the common block, which both versions write alike; the rest form
// version 2's engine block.
constexpr int kCommonParameterCount = 17;
constexpr int kVersion1EngineCount = 4;

#define INT_PARAMETER(key, field, label, kind, v1) \
  {key, &FlightModel::field, nullptr, label, ParameterKind::kind, v1}
#define FLOAT_PARAMETER(key, field, label) \
  {key, nullptr, &FlightModel::field, label, ParameterKind::kNumber, kNotInVersion1}

// In the order of a version-2 model file.
inline constexpr Parameter kParameters[kParameterCount] = {
    INT_PARAMETER("airframe_weight ", airframe_weight, "Dry Weight", kNumber, kNotInVersion1),
    FLOAT_PARAMETER("airframe_drag   ", airframe_drag, "Airframe Drag"),
    FLOAT_PARAMETER("uc_drag         ", uc_drag, "U/C Drag"),
    FLOAT_PARAMETER("airbrake_drag   ", airbrake_drag, "Airbrake Drag"),
    FLOAT_PARAMETER("dihedral        ", dihedral, "Dihedral"),
    FLOAT_PARAMETER("incidence       ", incidence, "Incidence"),
    FLOAT_PARAMETER("stall_angle     ", stall_angle, "Stall Angle"),
    FLOAT_PARAMETER("wing_efficiency ", wing_efficiency, "Efficiency"),
    FLOAT_PARAMETER("control_power   ", control_power, "Control Power"),
    FLOAT_PARAMETER("roll_inertia    ", roll_inertia, "Roll Inertia"),
    FLOAT_PARAMETER("pitch_inertia   ", pitch_inertia, "Pitch Inertia"),
    INT_PARAMETER("retracts        ", retracts, "U/C Retracts", kFlag, kNotInVersion1),
    INT_PARAMETER("flaps           ", flaps, "Flaps", kFlag, kNotInVersion1),
    INT_PARAMETER("airbrakes       ", airbrakes, "Airbrakes", kFlag, kNotInVersion1),
    INT_PARAMETER("biplane         ", biplane, "Biplane", kFlag, kNotInVersion1),
    INT_PARAMETER("tail_dragger    ", tail_dragger, "Taildragger", kFlag, kNotInVersion1),
    INT_PARAMETER("ejector         ", ejector, "Ejector", kFlag, kNotInVersion1),
    // The engine block of version 2.
    INT_PARAMETER("autopilot       ", autopilot, "Autopilot", kFlag, kNotInVersion1),
    INT_PARAMETER("fuel_weight     ", fuel_weight, "Fuel Weight", kNumber, 1),
    INT_PARAMETER("fuel_consumption ", fuel_consumption, "Fuel Consumption", kNumber,
                  kNotInVersion1),
    INT_PARAMETER("num_engines     ", num_engines, "Number of Engines", kNumber, 2),
    INT_PARAMETER("jet_engine      ", jet_engine, "Engine Type", kEngineType, 3),
    INT_PARAMETER("reheat          ", reheat, "Afterburner", kFlag, kNotInVersion1),
    INT_PARAMETER("vectored_thrust ", vectored_thrust, "Vectored thrust", kFlag, kNotInVersion1),
    INT_PARAMETER("idle_thrust     ", idle_thrust, "Thrust Produced: Idle", kNumber,
                  kNotInVersion1),
    INT_PARAMETER("thrust          ", thrust, "Thrust Produced: Maximum", kNumber, 0),
    INT_PARAMETER("reheat_thrust   ", reheat_thrust, "Thrust Produced: Afterburner", kNumber,
                  kNotInVersion1),
    INT_PARAMETER("max_vector_thrust_angle ", max_vector_thrust_angle, "Vectored thrust: Max",
                  kNumber, kNotInVersion1),
    INT_PARAMETER("restart_alt     ", restart_alt, "Restart Height", kNumber, kNotInVersion1),
    INT_PARAMETER("max_ceiling     ", max_ceiling, "Max Ceiling", kNumber, kNotInVersion1),
    INT_PARAMETER("fast_shape_speed ", fast_shape_speed, "High Speed", kNumber, kNotInVersion1),
    INT_PARAMETER("cargo_load      ", cargo_load, "Cargo", kNumber, kNotInVersion1),
};

#undef INT_PARAMETER
#undef FLOAT_PARAMETER

// Whether a version-1 file holds parameter 0..31 (the others are supplied when it is read).
constexpr bool HeldByVersion1(int parameter) {
  return parameter < kCommonParameterCount ||
         kParameters[parameter].version1_engine_line != kNotInVersion1;
}

// The key of parameter 0..31 without the padding of its line ("airframe_weight"), as snprintf
// writes it into the buffer; returns its length.
int CopyParameterKey(int parameter, char* buffer, int size);

// Whether the parameter holds the same value in both records: integers and flags by value, floats
// by their bits, so that a NaN equals itself.
inline bool SameParameterValue(const FlightModel& a, const FlightModel& b, const Parameter& p) {
  if (p.int_field != nullptr) return a.*p.int_field == b.*p.int_field;
  return std::bit_cast<uint32_t>(a.*p.float_field) == std::bit_cast<uint32_t>(b.*p.float_field);
}
