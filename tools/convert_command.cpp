#include "tools/convert_command.h"

#include <cstdio>
#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "model/version1_losses.h"
#include "tools/command_common.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"
#include "tools/same_file.h"
#include "tools/tool_options.h"

namespace {

int Fail(const char* file, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", OneLine(file).c_str(), reason.c_str());
  return 2;
}

// Opens the file; one that ends early is opened as the editor opens it, with the defaults
// for what it lacks, and OUT will hold those defaults: said on standard error, as check says it.
int Open(const char* file) {
  StartEditorSession(SessionClientWidth(), SessionClientHeight());
  std::string reason;
  if (!OpenModelFile(file, reason)) return Fail(file, reason);
  if (MissingModelEntry()[0] != '\0') {
    std::fprintf(stderr, "%s: warning: %s\n", OneLine(file).c_str(), EndsEarlyText().c_str());
  }
  return 0;
}

int Save(const char* file, int32_t version) {
  std::string reason;
  if (!SaveModelFileAs(file, version, reason)) return Fail(file, reason);
  // After a successful save a reason is only a warning: the file is written, so the status stays
  // 0.
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: warning: %s\n", OneLine(file).c_str(), reason.c_str());
  }
  return 0;
}

// Names what the version-1 file lost against the model as it was read.
void WarnAboutVersion1Losses(const char* in, const Version1Loss* losses, int count) {
  for (int i = 0; i < count; ++i) {
    std::fprintf(stderr, "%s: warning: version 1 drops %s (it reads back as %s)\n",
                 OneLine(in).c_str(), losses[i].what, losses[i].read_back);
  }
}

// OUT in IN's own place would leave no copy of the values it loses: refused unless --force.
int RefuseToReplaceInput(const char* in, const Version1Loss* losses, int count) {
  std::string lost;
  for (int i = 0; i < count; ++i) {
    if (i > 0) lost += ", ";
    lost += losses[i].what;
  }
  return Fail(in, "not replaced: OUT is this file itself, and version 1 would lose " +
                      std::to_string(count) + (count == 1 ? " value (" : " values (") + lost +
                      "); write OUT elsewhere, or give --force to replace it all the same");
}

int ConvertToVersion1(const char* in, const char* out) {
  Version1Loss losses[kMostVersion1Losses];
  const int count = ListVersion1Losses(CurrentModelFileContent(), losses);
  if (count > 0 && !tool_options.force && IsSameFile(in, out)) {
    return RefuseToReplaceInput(in, losses, count);
  }
  if (int status = Save(out, 1)) return status;
  WarnAboutVersion1Losses(in, losses, count);
  return 0;
}

}  // namespace

int RunConvertCommand() {
  // A to_version of 0 means that no target was chosen; this is settled before any file is opened.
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
  // OpenModelFile derived the corners from the engine type as loaded, so they must be derived
  // again in case ClampModel changed it.
  DeriveTailConeCorners();
  return Save(tool_options.files[1], document.format_version);
}
