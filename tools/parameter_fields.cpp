/*
 * Joins the model file's line tables into one array, common block first, full engine block after,
 * and reads or prints a model's value through the member pointers each entry holds. The array is
 * filled during static initialization, so initializers in other source files must not count on it.
 */
#include "tools/parameter_fields.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "model/model_file_layout.h"
#include "tools/json_text.h"

namespace {

// Compares the integer member alone, so differences in key text or padding do not matter.
bool InVersion1(const ParameterLine& line) {
  for (const ParameterLine& old : kShortEngineBlock) {
    if (old.int_field == line.int_field) return true;
  }
  return false;
}

ParameterField FieldOf(const ParameterLine& line, bool common) {
  ParameterField field{};
  std::snprintf(field.key, sizeof field.key, "%s", line.key);
  // The first space ends the key: "thrust  " becomes "thrust".
  if (char* pad = std::strchr(field.key, ' ')) *pad = '\0';
  field.int_field = line.int_field;
  field.float_field = line.float_field;
  field.is_float = line.float_field != nullptr;
  field.in_version1 = common || InVersion1(line);
  return field;
}

struct FieldTable {
  ParameterField fields[kParameterCount];
  FieldTable() {
    int n = 0;
    for (const ParameterLine& line : kCommonBlock) fields[n++] = FieldOf(line, true);
    for (const ParameterLine& line : kFullEngineBlock) fields[n++] = FieldOf(line, false);
  }
};

const FieldTable kFieldTable;

}  // namespace

const ParameterField (&kParameterFields)[kParameterCount] = kFieldTable.fields;

// Keeps the constructor from running past the array or leaving entries blank.
static_assert(std::size(kCommonBlock) + std::size(kFullEngineBlock) == kParameterCount);

int32_t ParameterInt(const FlightModel& model, const ParameterField& field) {
  return model.*field.int_field;
}

// Only for entries with is_float set; the others hold a null float_field.
float ParameterFloat(const FlightModel& model, const ParameterField& field) {
  return model.*field.float_field;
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
