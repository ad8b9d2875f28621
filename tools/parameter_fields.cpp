/*
 * Fills one table of field descriptions from kParameters when the program starts, then reads model
 * values through the member pointers it holds. The static initializers of other source files must
 * not rely on the table, since their order against this one is not fixed.
 */
#include "tools/parameter_fields.h"

#include "model/parameter_table.h"
#include "tools/json_text.h"

namespace {

struct FieldTable {
  ParameterField fields[kParameterCount];
  FieldTable() {
    for (int i = 0; i < kParameterCount; ++i) {
      ParameterField& field = fields[i];
      CopyParameterKey(i, field.key, sizeof field.key);
      field.int_field = kParameters[i].int_field;
      field.float_field = kParameters[i].float_field;
      // The float pointer alone decides the kind; when it is null, readers go through int_field.
      field.is_float = field.float_field != nullptr;
      field.in_version1 = HeldByVersion1(i);
    }
  }
};

const FieldTable kFieldTable;

}  // namespace

const ParameterField (&kParameterFields)[kParameterCount] = kFieldTable.fields;

int32_t ParameterInt(const FlightModel& model, const ParameterField& field) {
  // The caller checks is_float first, since using a null member pointer is undefined.
  return model.*field.int_field;
}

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
