/*
 * RunFileCommand packs the task, the file list, the worker count and the framing into one Batch
 * and returns the status RunBatch gives. OpenForTask resets the session before it loads, so that
 * nothing of the previous file shows through. What a file yields travels in its FileResult: the
 * error reporters set the status, add to err and, for JSON, fill out.
 */
#include "tools/command_common.h"

#include <string>

#include "app/files/model_file.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"

void JsonEndsEarly(JsonWriter& w) {
  if (MissingModelEntry()[0] == '\0') {
    JsonNull(w);
  } else {
    JsonString(w, MissingModelEntry());
  }
}

std::string EndsEarlyText() {
  return std::string("ends early: ") + MissingModelEntry() +
         " and everything after it are missing and take their defaults";
}

void ReportFileError(const char* file, const std::string& reason, FileResult& result) {
  result.status = 2;
  result.err += OneLine(file) + ": " + reason + "\n";
}

void ReportFileFailure(const char* file, const std::string& reason, FileResult& result) {
  // The error line is added with or without --json; the object below replaces whatever out held,
  // so the file gives one complete entry.
  ReportFileError(file, reason, result);
  if (!tool_options.json) return;
  JsonWriter w;
  JsonBeginObject(w);
  JsonKey(w, "file");
  JsonString(w, file);
  JsonKey(w, "error");
  JsonString(w, reason);
  JsonEndObject(w);
  result.out = w.text;
}

int32_t SessionClientWidth() {
  return tool_options.width != 0 ? tool_options.width : kReferenceClientWidth;
}

int32_t SessionClientHeight() {
  return tool_options.height != 0 ? tool_options.height : kReferenceClientHeight;
}

int OpenForTask(const char* file, FileResult& result) {
  StartEditorSession(SessionClientWidth(), SessionClientHeight());
  std::string reason;
  if (OpenModelFile(file, reason)) return 1;
  ReportFileFailure(file, reason, result);
  return 0;
}

OutputFraming FramingFor(bool json, size_t file_count, const char* text_between) {
  if (!json) return {"", text_between, ""};
  // Two files come out as "[\n", object, ",\n", object, "\n]\n"; a single one stays a bare object.
  if (file_count > 1) return {"[\n", ",\n", "\n]\n"};
  return {"", "", "\n"};
}

int JobsFor(const ToolOptions& options) {
  return options.jobs > 0 ? options.jobs : AvailableProcessors();
}

int RunFileCommand(FileTask task, const char* text_between) {
  Batch batch;
  batch.files = tool_options.files;
  batch.task = task;
  batch.failure = ReportFileFailure;
  batch.jobs = JobsFor(tool_options);
  batch.framing = FramingFor(tool_options.json, batch.files.size(), text_between);
  return RunBatch(batch);
}
