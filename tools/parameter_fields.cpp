#include "tools/parameter_fields.h"

#include <cstring>

#include "tools/json_text.h"

#define INT_FIELD(name) \
  { #name, false, true, offsetof(FlightModel, name) }
#define FLOAT_FIELD(name) \
  { #name, true, true, offsetof(FlightModel, name) }
#define NEW_FIELD(name) \
  { #name, false, false, offsetof(FlightModel, name) }

const ParameterField kParameterFields[kParameterCount] = {
    INT_FIELD(airframe_weight),
    FLOAT_FIELD(airframe_drag),
    FLOAT_FIELD(uc_drag),
    FLOAT_FIELD(airbrake_drag),
    FLOAT_FIELD(dihedral),
    FLOAT_FIELD(incidence),
    FLOAT_FIELD(stall_angle),
    FLOAT_FIELD(wing_efficiency),
    FLOAT_FIELD(control_power),
    FLOAT_FIELD(roll_inertia),
    FLOAT_FIELD(pitch_inertia),
    INT_FIELD(retracts),
    INT_FIELD(flaps),
    INT_FIELD(airbrakes),
    INT_FIELD(biplane),
    INT_FIELD(tail_dragger),
    INT_FIELD(ejector),
    NEW_FIELD(autopilot),
    INT_FIELD(fuel_weight),
    NEW_FIELD(fuel_consumption),
    INT_FIELD(num_engines),
    INT_FIELD(jet_engine),
    NEW_FIELD(reheat),
    NEW_FIELD(vectored_thrust),
    NEW_FIELD(idle_thrust),
    INT_FIELD(thrust),
    NEW_FIELD(reheat_thrust),
    NEW_FIELD(max_vector_thrust_angle),
    NEW_FIELD(restart_alt),
    NEW_FIELD(max_ceiling),
    NEW_FIELD(fast_shape_speed),
    NEW_FIELD(cargo_load),
};

#undef INT_FIELD
#undef FLOAT_FIELD
#undef NEW_FIELD

namespace {

const unsigned char* FieldBytes(const FlightModel& model, const ParameterField& field) {
  return reinterpret_cast<const unsigned char*>(&model) + field.offset;
}

}  // namespace

int32_t ParameterInt(const FlightModel& model, const ParameterField& field) {
  int32_t value;
  std::memcpy(&value, FieldBytes(model, field), sizeof value);
  return value;
}

float ParameterFloat(const FlightModel& model, const ParameterField& field) {
  float value;
  std::memcpy(&value, FieldBytes(model, field), sizeof value);
  return value;
}

bool ParameterSame(const FlightModel& a, const FlightModel& b, const ParameterField& field) {
  return std::memcmp(FieldBytes(a, field), FieldBytes(b, field), 4) == 0;
}

void AppendParameterValue(std::string& out, const FlightModel& model, const ParameterField& field) {
  if (field.is_float) {
    AppendFloat(out, ParameterFloat(model, field));
  } else {
    AppendInt(out, ParameterInt(model, field));
  }
}

void JsonParameterValue(JsonWriter& w, const FlightModel& model, const ParameterField& field) {
  if (field.is_float) {
    JsonFloat(w, ParameterFloat(model, field));
  } else {
    JsonInt(w, ParameterInt(model, field));
  }
}
