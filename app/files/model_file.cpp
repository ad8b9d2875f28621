/*
 * Moves a model between a file on the disk and the program's global records. A load puts the
 * project folder in front of the name, parses the file piece by piece into a local
 * ModelFileContent and copies that into the records only when the parse has succeeded. A save goes
 * the other way: it gathers the records, formats them in memory and hands the finished text to
 * ReplaceFileContents. Paths and read results live in file-wide buffers without a lock, so callers
 * get pointers whose text later calls change, and two threads must not work here at once.
 */
#include "app/files/model_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "boundary/file_access.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/shown_text.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "view/view_state.h"

namespace {

// Scratch: ResolveProjectPath's answer, valid until its next call.
char resolved_path[kPathBufferSize];
// What the last read found (ModelReadFailureReason, MissingModelEntry, ModelHeaderWord); every
// read writes them, ForgetModelFileReads (from ResetProgramRecords) empties them.
char read_failure[320];
// Both sizes come from the struct's own arrays, so the whole-array copies in LoadModelFile stay
// right when those arrays change.
char missing_entry[sizeof ModelFileContent{}.missing_entry];
char header_word[sizeof ModelFileContent{}.header_word];

// Scratch while a file is read: a model file is read in pieces of this buffer, whatever its
// length.
struct FileText {
  RegularFile file;
  // ReadModelFileAt sets this to 0 before each parse. A total still 0 after a failed parse is what
  // tells an empty file from one that is no model file.
  uint64_t read;
  char piece[65536];
};
FileText file_text;

// The callback behind ReadModelFileAt's TextSource. Each call overwrites the buffer that *piece
// points at, so the bytes of one piece last only until the next. A negative result goes back to
// the parser unchanged and is not counted.
long NextFilePiece(void* context, const char** piece) {
  FileText& text = *static_cast<FileText*>(context);
  *piece = text.piece;
  const long got = ReadRegularFile(&text.file, text.piece, sizeof text.piece);
  if (got > 0) text.read += uint64_t(got);
  return got;
}

// Why a load failed, from what the file functions met when it did; a file they read whole
// that still gave no model is empty or no model file.
void NoteReadFailure(uint64_t bytes_read) {
  const char* system = LastSystemReason();
  switch (LastReadFailure()) {
    case ReadFailure::kCannotOpen:
      std::snprintf(read_failure, sizeof read_failure, "cannot open: %s", system);
      break;
    case ReadFailure::kCannotRead:
      std::snprintf(read_failure, sizeof read_failure, "cannot read: %s", system);
      break;
    case ReadFailure::kNotRegularFile:
      std::snprintf(read_failure, sizeof read_failure, "not a regular file");
      break;
    case ReadFailure::kTooLarge:
      std::snprintf(read_failure, sizeof read_failure, "too large: %llu bytes",
                    static_cast<unsigned long long>(RefusedFileSize()));
      break;
    case ReadFailure::kNone:
      std::snprintf(read_failure, sizeof read_failure, "%s",
                    bytes_read == 0 ? "empty file"
                                    : "not a model file: its header gives no version number");
      break;
  }
}

}  // namespace

void ApplyModelFileContent(const ModelFileContent& content) {
  flight_model = content.model;
  // The size is that of content.points, so outline must have the same layout and at least as much
  // room.
  std::memcpy(outline, content.points, sizeof content.points);
  document.format_version = content.version;
  view_state.grid_space = kInitialViewState.grid_space;
  view_state.units_per_meter = kInitialViewState.units_per_meter;
  PlaceOriginByLayout();
}

ModelFileContent CurrentModelFileContent() {
  // Zeroed first, so that what the records do not hold, such as missing_entry and header_word, is
  // empty.
  ModelFileContent content{};
  content.version = document.format_version;
  content.model = flight_model;
  std::memcpy(content.points, outline, sizeof content.points);
  content.units_per_meter = view_state.units_per_meter;
  content.grid_space = view_state.grid_space;
  content.x_centre = view_state.x_centre;
  return content;
}

const char* ResolveProjectPath(const char* name) {
  const size_t directory = std::strlen(document.project_dir);
  const size_t length = std::strlen(name);
  // The >= keeps a byte for the terminator: a folder of 200 bytes and a name of 55 make 255 and
  // fit, while a name of 56 is refused.
  if (directory + length >= kPathBufferSize) {
    resolved_path[0] = '\0';
    return resolved_path;
  }
  // The name goes to its final place before the folder is written over the front. In the other
  // order a name held in this buffer would be overwritten before it was copied, and memmove is
  // needed because the two ranges may then overlap.
  std::memmove(resolved_path + directory, name, length + 1);  // name may be this very buffer
  std::memcpy(resolved_path, document.project_dir, directory);
  return resolved_path;
}

int ReadModelFileAt(const char* path, ModelFileContent* content) {
  read_failure[0] = '\0';
  if (!OpenRegularFile(path, &file_text.file)) {
    NoteReadFailure(0);
    return 0;
  }
  file_text.read = 0;
  const int parsed =
      ParseModelSource(TextSource{NextFilePiece, &file_text}, view_state.units_per_meter, content);
  // Closed before the result is looked at, so a refused file is released as well as a parsed one.
  CloseRegularFile(&file_text.file);
  if (!parsed) NoteReadFailure(file_text.read);
  return parsed;
}

int LoadModelFile(const char* name) {
  read_failure[0] = '\0';
  if (IsUntitled(name)) return 0;
  const char* path = ResolveProjectPath(name);
  if (path[0] == '\0') {
    std::snprintf(read_failure, sizeof read_failure,
                  "the name and the project folder together are longer than %d characters",
                  kPathBufferSize - 1);
    return 0;
  }
  ModelFileContent content;
  if (!ReadModelFileAt(path, &content)) return 0;
  ApplyModelFileContent(content);
  // Reached only after a successful load: a failed one leaves both texts as the last successful
  // load set them, and ReadModelFileAt called by itself changes neither.
  std::memcpy(missing_entry, content.missing_entry, sizeof missing_entry);
  std::memcpy(header_word, content.header_word, sizeof header_word);
  return 1;
}

const char* ModelReadFailureReason() {
  return read_failure;
}

int SaveModelFile(const char* name) {
  if (IsUntitled(name)) return 0;
  char text[kModelFileTextSize];
  const size_t size = FormatModelFile(CurrentModelFileContent(), text, sizeof text);
  // Without a formatted text the function leaves before the disk is touched, so the old file is
  // not replaced by an empty one.
  if (size == 0) return 0;
  return ReplaceFileContents(ResolveProjectPath(name), text, size);
}

void WarnCouldNotRead(const char* name, const char* reason) {
  std::string text = "Could not read model file '";
  AppendOneLine(text, name);
  text += "'";
  if (reason[0] != '\0') text += std::string("\n") + reason;
  ShowWarning(text.c_str());
}

const char* MissingModelEntry() {
  return missing_entry;
}

const char* ModelHeaderWord() {
  return header_word;
}

void ForgetModelFileReads() {
  read_failure[0] = '\0';
  missing_entry[0] = '\0';
  header_word[0] = '\0';
}
