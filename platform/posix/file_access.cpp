#include "platform/posix/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Hidden, and short so that it fits beside any name the directory can hold.
constexpr char kTempName[] = ".kvn-save-XXXXXX";
constexpr size_t kLongestPath = 4096;

// The new file's name: path's directory (up to its last '/') and kTempName.
bool MakeTempTemplate(const char* path, char (&temp)[kLongestPath + sizeof kTempName]) {
  const char* slash = std::strrchr(path, '/');
  const size_t directory = slash != nullptr ? size_t(slash - path) + 1 : 0;
  if (directory > kLongestPath) return false;
  std::memcpy(temp, path, directory);
  std::memcpy(temp + directory, kTempName, sizeof kTempName);
  return true;
}

// The old file's permissions, or those that creating the file would give (0666 less the umask;
// reading the umask means setting it, which is safe in this single-threaded program). False when
// path is not a regular file: a device, a pipe or a directory must not be replaced.
bool TargetMode(const char* path, mode_t* mode) {
  struct stat status;
  if (stat(path, &status) == 0) {
    *mode = status.st_mode & 07777;
    return S_ISREG(status.st_mode);
  }
  if (errno != ENOENT) return false;
  const mode_t mask = umask(0);
  umask(mask);
  *mode = 0666 & ~mask;
  return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= size_t(written);
  }
  return true;
}

// Writes, flushes to the disk and closes; true only when every step succeeded.
bool FillAndClose(int fd, const char* data, size_t size, mode_t mode) {
  // A file system without permissions refuses fchmod; the contents matter more than the mode.
  (void)fchmod(fd, mode);
  const bool written = WriteAll(fd, data, size) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  return written && closed;
}

}  // namespace

int ReadRegularFile(const char* path, char* buffer, size_t capacity, size_t* size) {
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat status;
  bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  *size = 0;
  while (ok && *size < capacity) {
    const ssize_t got = read(fd, buffer + *size, capacity - *size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    *size += size_t(got);
  }
  close(fd);
  return ok ? 1 : 0;
}

int ReplaceFileContents(const char* path, const char* data, size_t size) {
  mode_t mode = 0;
  char temp[kLongestPath + sizeof kTempName];
  if (path[0] == '\0' || !TargetMode(path, &mode) || !MakeTempTemplate(path, temp)) return 0;
  const int fd = mkstemp(temp);
  if (fd < 0) return 0;
  if (FillAndClose(fd, data, size, mode) && std::rename(temp, path) == 0) return 1;
  unlink(temp);
  return 0;
}
