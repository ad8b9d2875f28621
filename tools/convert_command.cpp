#include "tools/convert_command.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "document/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"
#include "tools/parameter_fields.h"
#include "tools/tool_options.h"

namespace {

// Points that a version-1 file does not hold: the spare point and the tail-cone corner.
constexpr int kFirstPointNotInVersion1 = kEditablePointCount;

int Fail(const char* file, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", OneLine(file).c_str(), reason.c_str());
  return 2;
}

int Open(const char* file) {
  StartEditorSession(kReferenceClientWidth, kReferenceClientHeight);
  std::string reason;
  return OpenModelFile(file, reason) ? 0 : Fail(file, reason);
}

int Save(const char* file, int32_t version) {
  std::string reason;
  if (!SaveModelFileAs(file, version, reason)) return Fail(file, reason);
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: warning: %s\n", OneLine(file).c_str(), reason.c_str());
  }
  return 0;
}

void WarnDropped(const char* file, const std::string& what, const std::string& read_back) {
  std::fprintf(stderr, "%s: warning: version 1 drops %s (it reads back as %s)\n",
               OneLine(file).c_str(), what.c_str(), read_back.c_str());
}

std::string PointText(int index, const OutlinePoint& p) {
  std::string text = "point ";
  AppendInt(text, EditorPointNumber(index));
  text += " (";
  AppendInt(text, p.x);
  text += ", ";
  AppendInt(text, p.y);
  return text + ")";
}

// Compares what was written with what the version-1 file gives when the editor opens it, for
// the values that version 1 does not hold.
void WarnAboutVersion1Losses(const char* in, const FlightModel& model, const Outline& points) {
  for (const ParameterField& field : kParameterFields) {
    if (field.in_version1 || ParameterSame(model, flight_model, field)) continue;
    std::string what = std::string(field.key) + " ", read_back;
    AppendParameterValue(what, model, field);
    AppendParameterValue(read_back, flight_model, field);
    WarnDropped(in, what, read_back);
  }
  for (int i = kFirstPointNotInVersion1; i < kDefaultOutlineCount; ++i) {
    if (points[i].x == outline[i].x && points[i].y == outline[i].y) continue;
    const std::string read_back = PointText(i, outline[i]);
    WarnDropped(in, PointText(i, points[i]), read_back.substr(read_back.find('(')));
  }
}

int ConvertToVersion1(const char* in, const char* out) {
  const FlightModel model = flight_model;
  Outline points;
  std::copy(outline, outline + kOutlinePointCount, points);
  if (int status = Save(out, 1)) return status;
  if (int status = Open(out)) return status;
  WarnAboutVersion1Losses(in, model, points);
  return 0;
}

}  // namespace

int RunConvertCommand() {
  if (tool_options.to_version == 0) return UsageError("convert", "--to 1 or --to 2 is needed");
  const char* in = tool_options.files[0];
  const char* out = tool_options.files[1];
  if (int status = Open(in)) return status;
  if (tool_options.to_version == 1) return ConvertToVersion1(in, out);
  return Save(out, tool_options.to_version);
}

int RunClampCommand() {
  const char* in = tool_options.files[0];
  if (int status = Open(in)) return status;
  // As at the end of a parameter dialog: the limits, then the repaint, whose outline drawing
  // derives the tail-cone corners from the clamped engine type.
  ClampModel();
  DeriveTailConeCorners();
  return Save(tool_options.files[1], document.format_version);
}
