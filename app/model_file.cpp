#include "app/model_file.h"

#include <cstring>

#include "app/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "platform/posix/file_access.h"
#include "view/view_state.h"

namespace {

char resolved_path[kPathBufferSize];
char missing_entry[sizeof ModelFileContent{}.missing_entry];

// A model file is read in pieces of this buffer, whatever its length.
struct FileText {
  RegularFile file;
  char piece[65536];
};
FileText file_text;

long NextFilePiece(void* context, const char** piece) {
  FileText& text = *static_cast<FileText*>(context);
  *piece = text.piece;
  return ReadRegularFile(&text.file, text.piece, sizeof text.piece);
}

// Puts a read file into the program's records, all at once. The view ends as the program always
// has it (its own scale and grid, the origin where the layout puts it), whatever the file said.
void ApplyModelFileContent(const ModelFileContent& content) {
  flight_model = content.model;
  std::memcpy(outline, content.points, sizeof content.points);
  document.format_version = content.version;
  view_state.grid_space = kInitialViewState.grid_space;
  view_state.units_per_meter = kInitialViewState.units_per_meter;
  view_state.x_centre = (view_state.plan_width * 6) / 10;
  view_state.y_centre = (view_state.plan_height * 4) / 10;
}

}  // namespace

ModelFileContent CurrentModelFileContent() {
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
  if (directory + length >= kPathBufferSize) {
    resolved_path[0] = '\0';
    return resolved_path;
  }
  std::memmove(resolved_path + directory, name, length + 1);  // name may be this very buffer
  std::memcpy(resolved_path, document.project_dir, directory);
  return resolved_path;
}

int LoadModelFile(const char* name) {
  if (IsUntitled(name)) return 0;
  if (!OpenRegularFile(ResolveProjectPath(name), &file_text.file)) return 0;
  ModelFileContent content;
  const int parsed =
      ParseModelSource(TextSource{NextFilePiece, &file_text}, view_state.units_per_meter, &content);
  CloseRegularFile(&file_text.file);
  if (!parsed) return 0;
  ApplyModelFileContent(content);
  std::memcpy(missing_entry, content.missing_entry, sizeof missing_entry);
  return 1;
}

int SaveModelFile(const char* name) {
  if (IsUntitled(name)) return 0;
  char text[kModelFileTextSize];
  const size_t size = FormatModelFile(CurrentModelFileContent(), text, sizeof text);
  if (size == 0) return 0;
  return ReplaceFileContents(ResolveProjectPath(name), text, size);
}

const char* MissingModelEntry() {
  return missing_entry;
}
