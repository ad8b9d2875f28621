// Model files on the disk: reading one in pieces, and replacing one's contents so that a failure
// at any step leaves the old contents or the new ones complete on the disk. Only regular files
// are read or replaced.
#pragma once

#include <cstddef>
#include <cstdint>

// A model file has about a kilobyte; a file beyond this size is no model file but a mistake (a
// disk image, a log), and is refused rather than read for minutes.
constexpr uint64_t kLargestReadableFile = uint64_t{64} << 20;

// A regular file open for reading, and how much more of it may still be read. `unread` is what
// its size when it was opened leaves to read, -1 where that size says nothing (0 is also the
// size of a file of the system's that is made as it is read).
struct RegularFile {
  int fd;
  uint64_t allowed;
  int64_t unread;
};

// Opens the file for reading. Returns 1 when done; 0 when it cannot be opened, is not a regular
// file (a pipe would block, a device may never end, a directory cannot be read) or is larger
// than kLargestReadableFile (RefusedFileSize then tells its size).
int OpenRegularFile(const char* path, RegularFile* file);

// Reads the next bytes, at most capacity. Returns their number, 0 at the end of the file, or -1
// when reading fails or the file has grown beyond kLargestReadableFile while it was read. The
// file ends where its size said when it was opened (or earlier, should it shrink): once that
// much has been read, the end is known without asking the system again.
long ReadRegularFile(RegularFile* file, char* buffer, size_t capacity);

void CloseRegularFile(RegularFile* file);

// The size of the file that the last OpenRegularFile refused as too large; 0 when it refused
// none.
uint64_t RefusedFileSize();

// What the last OpenRegularFile or ReadRegularFile that failed met, found at that moment (a
// second look could find another reason, or none, where the first was passing).
enum class ReadFailure { kNone, kCannotOpen, kNotRegularFile, kTooLarge, kCannotRead };
ReadFailure LastReadFailure();

// The system's own words for the last step of a file function that failed ("Permission
// denied"); empty when none failed since the start or the failure was no system's.
const char* LastSystemReason();
// For the file functions: keeps the system's words for the error (an errno on POSIX, a
// GetLastError code on Windows), or the words given; notes a read's failure (with the error,
// 0 for none) and returns 0.
void NoteSystemError(int error);
void KeepSystemReason(const char* words);
int NoteReadFailure(ReadFailure failure, int error);

// Writes data over the contents of the file that path names, following symbolic links (a link
// to nothing makes its target). The file keeps its owner, group and permissions (a new one gets
// a new file's usual ones). Returns 1 when done; 0 when any step fails (no directory, no
// permission, a file the user may not write, a full disk, path naming something other than a
// regular file).
//
// Normally a new file in the same directory is written, flushed to the disk and renamed over
// the old one: a failure leaves the old file untouched. Where that would lose what the file is
// (other hard links to it, an owner or group the user cannot give a new file), the file is
// written in place instead, holding the file's exclusive lock so that saves at the same moment
// follow one another, after a copy of its contents has been flushed beside it: a failure writes
// the old contents back. Should that fail as well, the copy stays and KeptCopyPath names it.
// A file without any write permission is refused whoever saves it, root too.
int ReplaceFileContents(const char* path, const char* data, size_t size);

// 1 when something (a file, a directory, ...) exists at the path, 0 when nothing does or the
// path cannot be looked at.
int PathExists(const char* path);

// The longest path the file functions handle, with its terminator.
constexpr size_t kLongestFilePath = 4096;

// After a ReplaceFileContents that returned 0: the path of the copy of the old contents it had
// to leave, since the file itself may be left half written. After one that returned 1: the
// path of that copy when it could not be removed (LastSystemReason says why). Empty otherwise.
const char* KeptCopyPath();
