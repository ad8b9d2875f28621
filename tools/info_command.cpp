/*
 * Reports what the editor holds after opening a model file, as text or as one JSON object.
 * RunFileCommand is given InfoTask, which opens one file, estimates its speeds and fills the
 * result's output text. The writers take the model from the globals document, flight_model and
 * outline, so the open must have succeeded before either of them runs.
 */
#include "tools/info_command.h"

#include <cstdio>
#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/speed_texts.h"
#include "tools/command_common.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"
#include "tools/parameter_fields.h"

namespace {

constexpr int kInfoPointCount = kDefaultOutlineCount;  // as many as a version-2 file stores

struct Speeds {
  int32_t max_speed;
  int32_t min_speed;
};

// In the order the editor's paint asks for them: the maximum first.
Speeds EstimateSpeeds() {
  const int32_t max_speed = EstimateMaxSpeed();
  return {max_speed, EstimateMinSpeed()};
}

// The editor's own text: "Max speed = 244", or "Max speed = --" when undefined.
void AppendSpeedText(std::string& out, const char* label, int32_t speed) {
  char text[kSpeedTextBufferSize];
  out.append(text, FormatSpeedText(text, label, speed));
  out += '\n';
}

void WriteInfoText(const char* file, const Speeds& speeds, std::string& out) {
  out += "file: " + OneLine(file) + "\nformat_version: ";
  AppendInt(out, document.format_version);
  // An empty entry name means that the file held all its entries, and the line is left out.
  if (MissingModelEntry()[0] != '\0') {
    out += "\nends_early: before " + std::string(MissingModelEntry());
  }
  out += "\nparameters:\n";
  for (const ParameterField& field : kParameterFields) {
    char key[40];
    // Keys are padded to 24 columns so that the values line up. Two spaces and 24 characters fit
    // easily in the 40; a key too long for it would be cut, not overrun the buffer.
    std::snprintf(key, sizeof key, "  %-24s", field.key);
    out += key;
    AppendParameterValue(out, flight_model, field);
    out += '\n';
  }
  out += "outline:\n";
  for (int i = 0; i < kInfoPointCount; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "  %2d %7d %7d\n", EditorPointNumber(i), outline[i].x,
                  outline[i].y);
    out += line;
  }
  AppendSpeedText(out, "Max", speeds.max_speed);
  AppendSpeedText(out, "Min", speeds.min_speed);
}

void JsonSpeed(JsonWriter& w, const char* key, int32_t speed) {
  JsonKey(w, key);
  // The marker for an undefined speed must not reach a reader as if it were a real number.
  if (speed == kSpeedUndefined) {
    JsonNull(w);
  } else {
    JsonInt(w, speed);
  }
}

void WriteInfoJson(const char* file, const Speeds& speeds, std::string& out) {
  JsonWriter w;
  JsonBeginObject(w);
  JsonKey(w, "file");
  JsonString(w, file);
  JsonKey(w, "format_version");
  JsonInt(w, document.format_version);
  JsonKey(w, "ends_early");
  JsonEndsEarly(w);
  JsonKey(w, "parameters");
  JsonBeginObject(w);
  for (const ParameterField& field : kParameterFields) {
    JsonKey(w, field.key);
    JsonParameterValue(w, flight_model, field);
  }
  JsonEndObject(w);
  JsonKey(w, "outline");
  JsonBeginArray(w);
  for (int i = 0; i < kInfoPointCount; ++i) JsonPoint(w, outline[i].x, outline[i].y);
  JsonEndArray(w);
  JsonSpeed(w, "max_speed", speeds.max_speed);
  JsonSpeed(w, "min_speed", speeds.min_speed);
  JsonEndObject(w);
  // This replaces the contents of out, whereas the text form appends to it.
  out = w.text;
}

void InfoTask(const char* file, FileResult& result) {
  // Stops on a failed open, since the globals would not hold this file's model.
  if (!OpenForTask(file, result)) return;
  const Speeds speeds = EstimateSpeeds();
  if (tool_options.json) {
    WriteInfoJson(file, speeds, result.out);
  } else {
    WriteInfoText(file, speeds, result.out);
  }
}

}  // namespace

int RunInfoCommand() {
  return RunFileCommand(InfoTask, "\n");
}
