#include "app/startup/models_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/document/model_reset.h"
#include "app/files/file_name_path.h"
#include "app/startup/project_directory.h"
#include "boundary/window_services.h"
#include "document/document.h"

namespace fs = std::filesystem;

namespace {

// Why EnterModelsFolder returned 0: the reason alone while it looks, then the warning's first
// line.
std::string not_entered;

fs::path UserFolderPath(UserFolder folder) {
  char path[kPathBufferSize];
  if (!PlatformGetUserFolder(folder, path, sizeof path)) return {};
  return PathOfName(path);
}

// The example aircraft into a folder just made. A file of the same name already there (made
// by someone in the meantime) is kept; an example that cannot be copied is left out, as the
// folder is the user's all the same.
void CopyExamples(const fs::path& folder) {
  const fs::path examples = UserFolderPath(UserFolder::kExamples);
  std::error_code error;
  if (examples.empty() || !fs::is_directory(examples, error)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples, error)) {
    if (entry.path().extension() != ".fmd" || !entry.is_regular_file(error)) continue;
    fs::copy_file(entry.path(), folder / entry.path().filename(),
                  fs::copy_options::skip_existing, error);
  }
}

// The folder made (with the documents folder, should that be missing) on the first start.
// Returns false with not_entered filled when it is not a folder the editor can work in.
bool MakeModelsFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (fs::exists(folder, error)) {
    not_entered = "a file has its name";
    return false;
  }
  if (!fs::create_directories(folder, error)) {
    not_entered = error ? error.message() : "it cannot be made";
    return false;
  }
  CopyExamples(folder);
  return true;
}

// The folder, with one separator at its end, as the project directory. False when it is too
// long to be one.
bool UseAsProjectDirectory(const fs::path& folder) {
  std::string text = folder.string();
  constexpr char kSeparator = char(fs::path::preferred_separator);
  if (text.empty() || text.back() != kSeparator) text += kSeparator;
  if (text.size() >= kPathBufferSize) {
    not_entered = "its path is longer than 255 characters";
    return false;
  }
  CopyPath(document.project_dir, text.c_str());
  return true;
}

}  // namespace

int EnterModelsFolder() {
  not_entered.clear();
  const fs::path documents = UserFolderPath(UserFolder::kDocuments);
  if (documents.empty()) {
    not_entered = "Could not use the models folder: there is no documents folder";
  } else {
    const fs::path folder = documents / kModelsFolderName;
    if (MakeModelsFolder(folder) && UseAsProjectDirectory(folder)) {
      ResetModel();
      return 1;
    }
    not_entered = "Could not use the models folder '" + folder.string() + "': " + not_entered;
  }
  ReadProjectDirectory();
  return 0;
}

void ReportModelsFolder(int entered) {
  if (entered) return;
  const std::string text = not_entered + ".\nModel files are opened and saved in " +
                           (document.project_dir[0] != '\0' ? document.project_dir
                                                             : "the current folder") +
                           ".";
  ShowWarning(text.c_str());
}
