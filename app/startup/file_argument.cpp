/*
 * Takes a file named at startup through two steps that share document.project_dir and dialog_path:
 * the first fills them, the second opens the file or warns. A separate check compares files on
 * disk.
 */
#include "app/startup/file_argument.h"

#include <filesystem>

#include "app/document/document_life.h"
#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "app/startup/project_directory.h"
#include "view/view_state.h"

int EnterFileArgumentFolder(const char* file) {
  if (!SplitFileArgument(file, document.project_dir, dialog_path)) {
    ReadProjectDirectory();
    return 0;
  }
  ResetModel();
  return 1;
}

void OpenFileArgument(const char* file, int entered) {
  if (entered) {
    OpenChosenFile();
  } else {
    WarnCouldNotRead(file, "it names no file, or its folder or name is longer than 255 characters");
  }
  RequestRepaint();
}

bool FileArgumentIsTheDocument(const char* file) {
  if (IsUntitled(document.current_path)) return false;
  // With error passed in, equivalent reports a failed lookup there instead of throwing, and a
  // failure counts as a different file.
  std::error_code error;
  const bool same = std::filesystem::equivalent(
      PathOfName(file), PathOfName(ResolveProjectPath(document.current_path)), error);
  return same && !error;
}
