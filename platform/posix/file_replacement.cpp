#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boundary/file_access.h"

namespace {

constexpr size_t kLongestPath = kLongestFilePath;
// Symbolic links followed before giving up, as the system itself does.
constexpr int kMostLinks = 40;
// Hidden, and short so that it fits beside any name the directory can hold.
constexpr char kTempName[] = ".kvn-save-XXXXXX";
// The copy of the old contents is named after the file, so that whoever finds it knows what it
// is; beside a name too long for that, it takes a short hidden name.
constexpr char kCopySuffix[] = ".old-XXXXXX";
constexpr char kShortCopyName[] = ".kvn-old-XXXXXX";

using PathBuffer = char[kLongestPath];

// Scratch while a file is replaced: the name of the old contents' copy.
char kept_copy[kLongestPath];

bool CopyText(PathBuffer& buffer, const char* first, size_t length, const char* rest) {
  const size_t rest_length = std::strlen(rest);
  if (length + rest_length >= kLongestPath) return false;
  std::memmove(buffer, first, length);  // first may lie in buffer itself
  std::memcpy(buffer + length, rest, rest_length + 1);
  return true;
}

// The length of path's directory part, up to and with its last '/' (0 for a bare name).
size_t DirectoryLength(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? size_t(slash - path) + 1 : 0;
}

// The file a save through path writes: path itself, or what its chain of symbolic links ends at
// (which need not exist yet). False when a link cannot be read or the chain does not end.
bool FollowLinks(const char* path, PathBuffer& target) {
  if (!CopyText(target, path, std::strlen(path), "")) return false;
  for (int links = 0; links < kMostLinks; ++links) {
    PathBuffer link;
    const ssize_t length = readlink(target, link, sizeof link);
    if (length < 0) return errno == EINVAL || errno == ENOENT;  // not a link, or nothing there
    if (size_t(length) >= sizeof link) return false;
    link[length] = '\0';
    // A relative link is relative to the directory that holds it.
    const size_t directory = link[0] == '/' ? 0 : DirectoryLength(target);
    PathBuffer joined;
    if (!CopyText(joined, target, directory, link)) return false;
    std::memcpy(target, joined, sizeof joined);
  }
  errno = ELOOP;
  return false;
}

// A new file beside path, named path's directory and then name_template; -1 when none can be
// made.
int CreateBeside(const char* path, const char* name_template, PathBuffer& made) {
  if (!CopyText(made, path, DirectoryLength(path), name_template)) return -1;
  return mkstemp(made);
}

bool WriteAllAt(int fd, const char* data, size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = pwrite(fd, data, size, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= size_t(written);
    offset += written;
  }
  return true;
}

// Makes to's contents data, and flushes them to the disk.
bool OverwriteWith(int to, const char* data, size_t size) {
  return WriteAllAt(to, data, size, 0) && ftruncate(to, off_t(size)) == 0 && fsync(to) == 0;
}

// Makes to's contents data, old_size bytes long until then, so that at every step the file
// holds a whole model: the new text first, padded with blanks to the old length (the reader
// skips blanks after the last field), flushed, and only then cut to the new length. A save
// stopped between the two leaves the new model followed by blanks, never the old one's tail.
bool OverwriteInSteps(int to, const char* data, size_t size, off_t old_size) {
  if (!WriteAllAt(to, data, size, 0)) return false;
  char blanks[4096];
  std::memset(blanks, ' ', sizeof blanks);
  for (off_t at = off_t(size); at < old_size;) {
    const size_t count = size_t(old_size - at) < sizeof blanks ? size_t(old_size - at)
                                                               : sizeof blanks;
    if (!WriteAllAt(to, blanks, count, at)) return false;
    at += off_t(count);
  }
  if (fsync(to) != 0) return false;
  if (off_t(size) >= old_size) return true;
  return ftruncate(to, off_t(size)) == 0 && fsync(to) == 0;
}

// Waits for the file's exclusive lock: every save of it in place, by this editor or fmdtool,
// takes it, so that two saves at once follow one another instead of mixing their texts.
bool LockFile(int fd) {
  int locked;
  do {
    locked = flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

// Makes to's contents those of from, and flushes them to the disk.
bool OverwriteWithFile(int to, int from) {
  char piece[65536];
  off_t offset = 0;
  for (;;) {
    const ssize_t got = pread(from, piece, sizeof piece, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    if (!WriteAllAt(to, piece, size_t(got), offset)) return false;
    offset += got;
  }
  return ftruncate(to, offset) == 0 && fsync(to) == 0;
}

// So that the copy's name is on the disk before the file it stands for is touched.
bool FlushDirectoryOf(const char* path) {
  PathBuffer directory;
  const size_t length = DirectoryLength(path);
  if (!CopyText(directory, length > 0 ? path : ".", length > 0 ? length : 1, "")) return false;
  const int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}

// A flushed copy of the file's contents beside it; -1 when none could be made.
int KeepCopy(const char* target, int file, PathBuffer& copy) {
  PathBuffer name_template;
  const char* name = target + DirectoryLength(target);
  int fd = -1;
  if (CopyText(name_template, name, std::strlen(name), kCopySuffix)) {
    fd = CreateBeside(target, name_template, copy);
  }
  if (fd < 0 && errno == ENAMETOOLONG) fd = CreateBeside(target, kShortCopyName, copy);
  if (fd < 0) return -1;
  if (OverwriteWithFile(fd, file) && FlushDirectoryOf(copy)) return fd;
  close(fd);
  unlink(copy);
  return -1;
}

// Why a file is written in place rather than replaced by a new one.
enum class InPlaceFor { kOtherNames, kAttributes };
// What came of the try: written (or failed), or the file's state at the lock asks for another
// decision (another save renamed a new file over it, or its other names went).
enum class InPlace { kWritten, kFailed, kDecideAgain };

// True when the file open and locked is no longer the one to be written in place: another save
// has put a new file in its place, or, written for its other names, it now has only one.
bool DecideAgain(const char* target, const struct stat& locked, InPlaceFor reason) {
  struct stat named;
  if (lstat(target, &named) != 0 || named.st_dev != locked.st_dev ||
      named.st_ino != locked.st_ino || locked.st_nlink == 0) {
    return true;
  }
  return reason == InPlaceFor::kOtherNames && locked.st_nlink == 1;
}

// Writes the file where it is, with a copy of its old contents to fall back on.
InPlace WriteInPlace(const char* target, const char* data, size_t size, InPlaceFor reason) {
  const int file = open(target, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return InPlace::kFailed;
  struct stat locked;
  // The size and the names count once the lock is held: a save before this one may have
  // changed them.
  if (!LockFile(file) || fstat(file, &locked) != 0) {
    close(file);
    return InPlace::kFailed;
  }
  if (DecideAgain(target, locked, reason)) {
    close(file);
    return InPlace::kDecideAgain;
  }
  PathBuffer copy;
  const int copy_fd = KeepCopy(target, file, copy);
  if (copy_fd < 0) {
    close(file);
    return InPlace::kFailed;
  }
  const bool written = OverwriteInSteps(file, data, size, locked.st_size);
  const int write_error = errno;
  // Once the old contents are back in the file, the copy is no longer needed.
  const bool whole = written || OverwriteWithFile(file, copy_fd);
  close(copy_fd);
  // Removed while the lock is held, so that the next save finds no copy of this one.
  const bool removed = whole && unlink(copy) == 0;
  if (!removed) {
    NoteSystemError(whole ? errno : write_error);
    CopyText(kept_copy, copy, std::strlen(copy), "");
  }
  const bool closed = close(file) == 0;
  if (!written) errno = write_error;
  return written && closed ? InPlace::kWritten : InPlace::kFailed;
}

enum class Replaced { kDone, kFailed, kAttributesNotKept };

// Gives the new file the old one's owner, group and permissions (old null: a new file's usual
// ones, which mkstemp's 0600 is not). False when the owner, group or permissions cannot be
// given.
bool TakeOver(int fd, const struct stat* old) {
  if (old == nullptr) {
    const mode_t mask = umask(0);  // reading the umask means setting it; one thread only
    umask(mask);
    (void)fchmod(fd, 0666 & ~mask);
    return true;
  }
  struct stat made;
  if (fstat(fd, &made) != 0) return false;
  if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
      fchown(fd, old->st_uid, old->st_gid) != 0) {
    return false;
  }
  // After fchown, which clears the set-id bits.
  return fchmod(fd, old->st_mode & 07777) == 0;
}

// A new file beside target, written, flushed and renamed over it.
Replaced ReplaceByRename(const char* target, const struct stat* old, const char* data,
                         size_t size) {
  PathBuffer temp;
  const int fd = CreateBeside(target, kTempName, temp);
  if (fd < 0) return Replaced::kFailed;
  if (!TakeOver(fd, old)) {
    close(fd);
    unlink(temp);
    return Replaced::kAttributesNotKept;
  }
  const bool written = OverwriteWith(fd, data, size);
  const bool closed = close(fd) == 0;
  if (written && closed && std::rename(temp, target) == 0) return Replaced::kDone;
  unlink(temp);
  return Replaced::kFailed;
}

// Saves to target once; kDecideAgain when the file changed under the lock. Each failure leaves
// errno saying why.
InPlace SaveOnce(const char* target, const char* data, size_t size) {
  struct stat old;
  if (lstat(target, &old) != 0) {
    if (errno != ENOENT) return InPlace::kFailed;
    return ReplaceByRename(target, nullptr, data, size) == Replaced::kDone ? InPlace::kWritten
                                                                            : InPlace::kFailed;
  }
  // A device, a pipe or a directory is never replaced. A file the user may not write is not
  // written either, as writing it in place would fail; nor is a file that nobody may write,
  // even when root saves it, for its owner made it read-only on purpose.
  if (!S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return InPlace::kFailed;
  }
  if ((old.st_mode & 0222) == 0 || faccessat(AT_FDCWD, target, W_OK, AT_EACCESS) != 0) {
    errno = EACCES;
    return InPlace::kFailed;
  }
  // Only a file with other names is written in place, so that they all keep it, or one whose
  // owner, group or permissions a new file could not take. While another save renames a new
  // file over this one, the old file may show no name at all: it is still replaced whole.
  if (old.st_nlink > 1) return WriteInPlace(target, data, size, InPlaceFor::kOtherNames);
  const Replaced replaced = ReplaceByRename(target, &old, data, size);
  if (replaced != Replaced::kAttributesNotKept) {
    return replaced == Replaced::kDone ? InPlace::kWritten : InPlace::kFailed;
  }
  return WriteInPlace(target, data, size, InPlaceFor::kAttributes);
}

// Saves at the same moment can each change the file under another; a few more tries settle it.
constexpr int kMostDecisions = 16;

// ReplaceFileContents' steps; each failure leaves errno saying why.
int Replace(const char* path, const char* data, size_t size) {
  PathBuffer target;
  if (path[0] == '\0') {
    errno = ENAMETOOLONG;  // the core gives an empty path for one that did not fit
    return 0;
  }
  if (!FollowLinks(path, target)) return 0;
  for (int decision = 0; decision < kMostDecisions; ++decision) {
    const InPlace saved = SaveOnce(target, data, size);
    if (saved != InPlace::kDecideAgain) return saved == InPlace::kWritten ? 1 : 0;
  }
  errno = EBUSY;
  return 0;
}

}  // namespace

// A failed save is reported with the system's words for its last step ("Permission denied").
int ReplaceFileContents(const char* path, const char* data, size_t size) {
  kept_copy[0] = '\0';
  errno = 0;
  if (Replace(path, data, size)) return 1;
  if (errno != 0) {
    NoteSystemError(errno);
  } else {
    KeepSystemReason("");
  }
  return 0;
}

const char* KeptCopyPath() {
  return kept_copy;
}
