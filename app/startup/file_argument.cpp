/*
 * Turns a file argument into a project folder and a file name, then opens that file once the
 * window is up. EnterFileArgumentFolder must run first, because it fills the records that
 * OpenFileArgument relies on, and its result must be passed on as entered.
 */
#include "app/startup/file_argument.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/document/document_life.h"
#include "app/document/model_reset.h"
#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "app/startup/project_directory.h"
#include "view/view_state.h"

namespace fs = std::filesystem;

int SplitFileArgument(const char* file, char (&folder)[kPathBufferSize],
                      char (&name)[kPathBufferSize]) {
  std::error_code error;
  const fs::path given = PathOfName(file);
  const fs::path file_name = given.filename();
  if (file_name.empty()) return 0;
  // A bare name has an empty parent path, so it is made absolute before its folder is taken.
  const fs::path absolute = fs::absolute(given, error);
  if (error) return 0;
  // The name stays as given, so a link is shown by its own name; only the folder is resolved.
  const fs::path directory = fs::weakly_canonical(absolute.parent_path(), error);
  if (error) return 0;
  std::string folder_text = directory.string();
  constexpr char kSeparator = char(fs::path::preferred_separator);
  // The root folder already ends in a separator and gets no second one.
  if (folder_text.empty() || folder_text.back() != kSeparator) folder_text += kSeparator;
  const std::string name_text = file_name.string();
  // Both lengths are checked before either copy, so a refusal leaves both buffers untouched.
  if (folder_text.size() >= kPathBufferSize || name_text.size() >= kPathBufferSize) return 0;
  CopyPath(folder, folder_text.c_str());
  CopyPath(name, name_text.c_str());
  return 1;
}

int EnterFileArgumentFolder(const char* file) {
  if (!SplitFileArgument(file, document.project_dir, dialog_path)) {
    ReadProjectDirectory();
    return 0;
  }
  // Needed only here, as ReadProjectDirectory resets the model itself on the other path.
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
