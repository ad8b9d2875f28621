#include "boundary/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// What the last open found (too large a file's size); every open writes it.
uint64_t refused_size = 0;

}  // namespace

void NoteSystemError(int error) {
  KeepSystemReason(std::strerror(error));
}

int OpenRegularFile(const char* path, RegularFile* file) {
  refused_size = 0;
  NoteReadFailure(ReadFailure::kNone, 0);
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A socket cannot be opened at all: it is named for what it is, not for the errno.
    const int error = errno;
    struct stat status;
    if (stat(path, &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
      return NoteReadFailure(ReadFailure::kNotRegularFile, 0);
    }
    return NoteReadFailure(ReadFailure::kCannotOpen, error);
  }
  struct stat status;
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    return NoteReadFailure(ReadFailure::kCannotRead, error);
  }
  if (!S_ISREG(status.st_mode)) {
    close(fd);
    // A directory opens but cannot be read; the system has words for that.
    if (S_ISDIR(status.st_mode)) return NoteReadFailure(ReadFailure::kCannotRead, EISDIR);
    return NoteReadFailure(ReadFailure::kNotRegularFile, 0);
  }
  if (uint64_t(status.st_size) > kLargestReadableFile) {
    refused_size = uint64_t(status.st_size);
    close(fd);
    return NoteReadFailure(ReadFailure::kTooLarge, 0);
  }
  *file = RegularFile{fd, kLargestReadableFile, status.st_size > 0 ? int64_t{status.st_size} : -1};
  return 1;
}

long ReadRegularFile(RegularFile* file, char* buffer, size_t capacity) {
  if (file->unread == 0) return 0;
  // One byte more than allowed tells a file that grew beyond the limit from one that ends there.
  uint64_t wanted = file->allowed + 1 < capacity ? file->allowed + 1 : capacity;
  if (file->unread > 0 && uint64_t(file->unread) < wanted) wanted = uint64_t(file->unread);
  ssize_t got;
  do {
    got = read(file->fd, buffer, size_t(wanted));
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    NoteReadFailure(ReadFailure::kCannotRead, errno);
    return -1;
  }
  if (uint64_t(got) > file->allowed) {
    refused_size = kLargestReadableFile + 1;  // at least; it is still growing
    NoteReadFailure(ReadFailure::kTooLarge, 0);
    return -1;
  }
  file->allowed -= uint64_t(got);
  if (file->unread > 0) file->unread = got == 0 ? 0 : file->unread - got;
  return long(got);
}

void CloseRegularFile(RegularFile* file) {
  close(file->fd);
  file->fd = -1;
}

uint64_t RefusedFileSize() {
  return refused_size;
}

int PathExists(const char* path) {
  struct stat info;
  return path[0] != '\0' && stat(path, &info) == 0;
}
