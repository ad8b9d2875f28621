/*
 * Puts into words why a save failed, or that it succeeded but left a copy behind; both ask
 * KeptCopyPath, so they belong right after the save.
 */
#include "tools/file_failure.h"

#include <sys/stat.h>

#include <cstring>

#include "boundary/file_access.h"
#include "tools/json_text.h"

namespace {

std::string SystemReason(const char* what, int error) {
  // An error of 0 gives the bare phrase, without strerror's text for no error.
  if (error == 0) return what;
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

// The error comes in as an argument because the stat call here can overwrite errno.
std::string WriteFailureReason(const char* name, int saved_errno) {
  struct stat info;
  if (stat(name, &info) == 0 && !S_ISREG(info.st_mode)) {
    return "not a regular file, which is never replaced";
  }
  std::string reason = SystemReason("cannot write", saved_errno);
  if (const char* copy = KeptCopyPath(); copy[0] != '\0') {
    reason += "; its previous contents are kept in '" + OneLine(copy) + "'";
  }
  return reason;
}

std::string KeptCopyWarning() {
  const char* copy = KeptCopyPath();
  if (copy[0] == '\0') return "";
  return "the copy of its previous contents '" + OneLine(copy) +
         "' could not be removed: " + LastSystemReason();
}
