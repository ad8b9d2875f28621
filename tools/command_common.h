// What fmdtool's per-file commands share: opening a file in a fresh editor session, the
// per-file error report, and the framing of many files' output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/batch_runner.h"
#include "tools/tool_options.h"

// The client area of the editor's session: --size WxH, or the reference 464 x 496.
int32_t SessionClientWidth();
int32_t SessionClientHeight();

// Starts an editor session with the SessionClient size and opens `file`. When it cannot
// be read, reports it with ReportFileFailure and returns 0.
int OpenForTask(const char* file, FileResult& result);

struct JsonWriter;
// The value of "ends_early" for the file just opened: the first entry it lacks, or null when
// it is whole.
void JsonEndsEarly(JsonWriter& w);

// For the file just opened, when it ends early: "ends early: KEY and everything after it are
// missing and take their defaults", KEY being the first entry it lacks.
std::string EndsEarlyText();

// Sets status 2 and the "file: reason" line.
void ReportFileError(const char* file, const std::string& reason, FileResult& result);

// ReportFileError and, with tool_options' --json, an object {"file": ..., "error": ...} for
// standard output, so that the array keeps one entry per file. A Batch's failure.
void ReportFileFailure(const char* file, const std::string& reason, FileResult& result);

// With `json`, one object (the tasks write each without a line end), or for several files a
// JSON array of one object per line; otherwise the files' texts separated by `text_between`.
OutputFraming FramingFor(bool json, size_t file_count, const char* text_between);

// Runs the task over tool_options' files with its --jobs and --json, the texts of the files
// separated by `text_between` when not JSON. Returns the exit status.
int RunFileCommand(FileTask task, const char* text_between);

// The workers for the options' --jobs, or one per available processor.
int JobsFor(const ToolOptions& options);
