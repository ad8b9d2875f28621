#include "app/startup/project_directory.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/document/model_reset.h"
#include "document/document.h"
#include "model/model_tokens.h"

namespace {

constexpr const char* kProjectFile = "project.dat";

// The file's first token, verbatim. A token of more than 255 characters keeps its first 255:
// no name can then be joined to it (ResolveProjectPath refuses), so loads and saves fail instead
// of reaching some other directory. False when the file cannot be opened or read.
bool ReadFirstToken(const char* file_name, char (&token)[kPathBufferSize]) {
  std::FILE* file = std::fopen(file_name, "r");
  if (file == nullptr) return false;
  int c = std::fgetc(file);
  while (c != EOF && IsBlank(char(c))) c = std::fgetc(file);
  size_t length = 0;
  for (; c != EOF && !IsBlank(char(c)) && length < kPathBufferSize - 1; c = std::fgetc(file)) {
    token[length++] = char(c);
  }
  token[length] = '\0';
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

// The current directory and one separator, or empty when it is unknown or would not fit with its
// separator: names are then taken relative to the current directory, which is the same place.
void UseCurrentDirectory() {
  document.project_dir[0] = '\0';
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) return;
  std::string text = directory.string();
  constexpr char kSeparator = char(std::filesystem::path::preferred_separator);
  if (text.empty() || text.back() != kSeparator) text += kSeparator;  // the root has its own
  if (text.size() >= kPathBufferSize) return;
  CopyPath(document.project_dir, text.c_str());
}

}  // namespace

void ReadProjectDirectory() {
  char token[kPathBufferSize];
  if (ReadFirstToken(kProjectFile, token)) {
    CopyPath(document.project_dir, token);
  } else {
    UseCurrentDirectory();
  }
  ResetModel();
}
