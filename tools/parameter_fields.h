// The 32 parameters of the flight model by their file keys, for reports that list them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/parameter_table.h"

struct ParameterField {
  char key[32];  // the file key, without the padding of its line
  int32_t FlightModel::*int_field;
  float FlightModel::*float_field;
  bool is_float;
  bool in_version1;  // a version-1 file holds it (the others are supplied when it is read)
};

// In the order of a version-2 model file, so reports read like the file; taken from the table of
// the parameters (model/parameter_table.h).
extern const ParameterField (&kParameterFields)[kParameterCount];

int32_t ParameterInt(const FlightModel& model, const ParameterField& field);
float ParameterFloat(const FlightModel& model, const ParameterField& field);
// True when the field holds the same bits in both records (a NaN equals itself here). Here
// rather than in the source file, since a check compares every field of every file.
inline bool ParameterSame(const FlightModel& a, const FlightModel& b, const ParameterField& field) {
  if (field.is_float) return std::bit_cast<uint32_t>(a.*field.float_field) ==
                             std::bit_cast<uint32_t>(b.*field.float_field);
  return a.*field.int_field == b.*field.int_field;
}
// The field's value as report text: decimal integer, or the shortest float text.
void AppendParameterValue(std::string& out, const FlightModel& model, const ParameterField& field);

struct JsonWriter;
// The field's value as a JSON number (null for a float that is not a number).
void JsonParameterValue(JsonWriter& w, const FlightModel& model, const ParameterField& field);
