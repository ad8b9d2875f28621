#include "tools/file_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/file_access.h"

namespace {

std::string SystemReason(const char* what, int error) {
  if (error == 0) return what;
  return std::string(what) + ": " + std::strerror(error);
}

// The first byte of a regular file, opened without waiting: the file may have been swapped
// for a pipe since it was looked at.
std::string FirstByteReason(const char* name) {
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SystemReason("cannot open", errno);
  struct stat info;
  std::string reason;
  char first;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = "not a regular file";
  } else {
    ssize_t got;
    do {
      got = read(fd, &first, 1);
    } while (got < 0 && errno == EINTR);
    reason = got < 0    ? SystemReason("cannot read", errno)
             : got == 0 ? "empty file"
                        : "not a model file: its header gives no version number";
  }
  close(fd);
  return reason;
}

}  // namespace

std::string ReadFailureReason(const char* name) {
  if (const uint64_t size = RefusedFileSize()) {
    return "too large: " + std::to_string(size) + " bytes";
  }
  struct stat info;
  if (stat(name, &info) != 0) return SystemReason("cannot open", errno);
  if (S_ISDIR(info.st_mode)) return SystemReason("cannot read", EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return FirstByteReason(name);
}

std::string WriteFailureReason(const char* name, int saved_errno) {
  struct stat info;
  if (stat(name, &info) == 0 && !S_ISREG(info.st_mode)) {
    return "not a regular file, which is never replaced";
  }
  std::string reason = SystemReason("cannot write", saved_errno);
  if (const char* copy = KeptCopyPath(); copy[0] != '\0') {
    reason += std::string("; its previous contents are kept in '") + copy + "'";
  }
  return reason;
}
