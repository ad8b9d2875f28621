// What the last failed step of the file functions met, kept alike on every platform; only the
// system's words for an error (NoteSystemError) are each platform's own.
#include <cstdio>

#include "boundary/file_access.h"

namespace {

// What the last failing step of a read found; every read writes them.
ReadFailure read_failure = ReadFailure::kNone;
char system_reason[256];

}  // namespace

int NoteReadFailure(ReadFailure failure, int error) {
  read_failure = failure;
  if (error != 0) NoteSystemError(error);
  return 0;
}

ReadFailure LastReadFailure() {
  return read_failure;
}

void KeepSystemReason(const char* words) {
  std::snprintf(system_reason, sizeof system_reason, "%s", words);
}

const char* LastSystemReason() {
  return system_reason;
}
