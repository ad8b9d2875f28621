// Model files on a Windows disk, with the same promises as the POSIX version: only ordinary
// files are read, and a replacement either completes or leaves the old file as it was (or,
// written in place for a file with hard links, a copy of it beside it).
// Names are the bytes the user chose, in the ANSI code page, so every call is an A call.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "boundary/file_access.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a file carries besides its bytes that a save keeps.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// An open handle on an ordinary file on a disk: not a directory, a device, a pipe or a
// console, which the DOS device names ("COM1", "NUL", "CON.fmd") would otherwise open.
bool IsOrdinaryFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What the replacement writes over: the file itself, or for a link the file it leads to, so
// that the link stays a link. *attributes are the old file's, 0 for a new name; *links the
// number of its names (hard links). False when the name is neither a new name nor an ordinary
// file the user may write.
bool ResolveTarget(const char* path, char (&target)[MAX_PATH], DWORD* attributes, DWORD* links) {
  *attributes = 0;
  *links = 1;
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND || std::strlen(path) >= MAX_PATH) return false;
    std::strcpy(target, path);
    return true;
  }
  HANDLE file = CreateFileA(path, 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const DWORD length = IsOrdinaryFile(file) && GetFileInformationByHandle(file, &info)
                           ? GetFinalPathNameByHandleA(file, target, MAX_PATH, 0)
                           : 0;
  CloseHandle(file);
  if (length == 0 || length >= MAX_PATH) return false;
  *links = info.nNumberOfLinks;
  *attributes = GetFileAttributesA(target);
  if (*attributes != INVALID_FILE_ATTRIBUTES && (*attributes & FILE_ATTRIBUTE_READONLY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return *attributes != INVALID_FILE_ATTRIBUTES && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A new, empty file beside the target, in the same folder so that the rename cannot cross
// volumes. False when the folder takes no new file.
bool CreateTempBeside(const char* target, char (&temp)[MAX_PATH]) {
  char folder[MAX_PATH];
  std::strcpy(folder, target);
  char* end = std::strrchr(folder, '\\');
  char* slash = std::strrchr(folder, '/');
  if (slash && (!end || slash > end)) end = slash;
  if (end) {
    end[1] = '\0';
  } else {
    std::strcpy(folder, ".");
  }
  return GetTempFileNameA(folder, "kvn", 0, temp) != 0;
}

bool WriteAll(HANDLE file, const char* data, size_t size) {
  while (size > 0) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : DWORD(size);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool WriteAllAt(HANDLE file, const char* data, size_t size, uint64_t offset) {
  LARGE_INTEGER at;
  at.QuadPart = LONGLONG(offset);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && WriteAll(file, data, size);
}

// Ends the file at size bytes.
bool CutAt(HANDLE file, uint64_t size) {
  LARGE_INTEGER at;
  at.QuadPart = LONGLONG(size);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// Makes to's contents those of from, both read and written from their start, and flushes them.
bool CopyContents(HANDLE to, HANDLE from) {
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(from, start, nullptr, FILE_BEGIN) ||
      !SetFilePointerEx(to, start, nullptr, FILE_BEGIN)) {
    return false;
  }
  char piece[65536];
  uint64_t total = 0;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, piece, sizeof piece, &got, nullptr)) return false;
    if (got == 0) break;
    if (!WriteAll(to, piece, got)) return false;
    total += got;
  }
  return CutAt(to, total) && FlushFileBuffers(to);
}

// As on POSIX: the new text, padded with blanks to the old length (the reader skips blanks
// after the last field), flushed, and only then cut to the new length, so that at every step
// the file holds a whole model.
bool OverwriteInSteps(HANDLE file, const char* data, size_t size, uint64_t old_size) {
  if (!WriteAllAt(file, data, size, 0)) return false;
  char blanks[4096];
  std::memset(blanks, ' ', sizeof blanks);
  for (uint64_t at = size; at < old_size;) {
    const size_t count = old_size - at < sizeof blanks ? size_t(old_size - at) : sizeof blanks;
    if (!WriteAll(file, blanks, count)) return false;
    at += count;
  }
  if (!FlushFileBuffers(file)) return false;
  return size >= old_size || (CutAt(file, size) && FlushFileBuffers(file));
}

char kept_copy[MAX_PATH];

// A new file beside target named after it ("jet.fmd.old-XXXXXX"), holding a flushed copy of
// file's contents; INVALID_HANDLE_VALUE when none could be made.
HANDLE KeepCopy(const char* target, HANDLE file, char (&copy)[MAX_PATH]) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const unsigned tag = (GetTickCount() + attempt * 7919u + GetCurrentProcessId()) % 1000000u;
    if (std::snprintf(copy, MAX_PATH, "%s.old-%06u", target, tag) >= MAX_PATH) return INVALID_HANDLE_VALUE;
    HANDLE made = CreateFileA(copy, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return INVALID_HANDLE_VALUE;
    }
    if (CopyContents(made, file)) return made;
    CloseHandle(made);
    DeleteFileA(copy);
    return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

// What came of writing in place: written, failed, or the file had only one name left once its
// lock was held (another program removed the others), so it is replaced whole instead.
enum class InPlace { kWritten, kFailed, kOneName };

// True when the file open and locked has one name (or none) left.
bool OneNameLeft(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(file, &info) && info.nNumberOfLinks <= 1;
}

// Writes the file where it is, keeping its other names, while holding its exclusive lock (so
// that saves at the same moment follow one another), with a flushed copy of its contents
// beside it until the new ones are flushed. Its names are counted again under the lock.
InPlace WriteInPlace(const char* target, const char* data, size_t size) {
  HANDLE file = CreateFileA(target, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return InPlace::kFailed;
  OVERLAPPED whole{};
  LARGE_INTEGER old_size{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) ||
      !GetFileSizeEx(file, &old_size)) {
    CloseHandle(file);
    return InPlace::kFailed;
  }
  if (OneNameLeft(file)) {
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    return InPlace::kOneName;
  }
  char copy[MAX_PATH];
  HANDLE copy_file = KeepCopy(target, file, copy);
  if (copy_file == INVALID_HANDLE_VALUE) {
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    return InPlace::kFailed;
  }
  const bool written = OverwriteInSteps(file, data, size, uint64_t(old_size.QuadPart));
  const DWORD write_error = GetLastError();
  const bool restored = written || CopyContents(file, copy_file);
  CloseHandle(copy_file);
  const bool removed = restored && DeleteFileA(copy);
  if (!removed) {
    NoteSystemError(int(restored ? GetLastError() : write_error));
    std::strcpy(kept_copy, copy);
  }
  UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  const bool closed = CloseHandle(file) != 0;
  return written && closed ? InPlace::kWritten : InPlace::kFailed;
}

// Writes, flushes to the disk and closes; true only when every step succeeded.
bool FillTemp(const char* temp, const char* data, size_t size) {
  HANDLE file = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, data, size) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file) != 0;
  return written && closed;
}

// The new file takes the old one's attributes, then its place in one rename.
bool MoveIntoPlace(const char* temp, const char* target, DWORD attributes) {
  if (attributes != 0) SetFileAttributesA(temp, attributes & kKeptAttributes);
  return MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

namespace {
uint64_t refused_size = 0;

int Fail(ReadFailure failure, DWORD error) {
  return NoteReadFailure(failure, int(error));
}

// Windows handles fit in 32 bits, so that 32-bit and 64-bit programs can share them.
HANDLE HandleOf(const RegularFile* file) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(file->fd));
}
}  // namespace

// The system's words, without the line end FormatMessage puts after them.
void NoteSystemError(int error) {
  char words[256];
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, DWORD(error), 0, words, sizeof words, nullptr);
  if (length == 0) {
    std::snprintf(words, sizeof words, "error %d", error);
  } else {
    for (DWORD end = length; end > 0 && std::strchr("\r\n .", words[end - 1]); --end) {
      words[end - 1] = '\0';
    }
  }
  KeepSystemReason(words);
}

int OpenRegularFile(const char* path, RegularFile* file) {
  refused_size = 0;
  NoteReadFailure(ReadFailure::kNone, 0);
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Fail(ReadFailure::kCannotOpen, GetLastError());
  LARGE_INTEGER size;
  if (!IsOrdinaryFile(handle)) {
    CloseHandle(handle);
    return Fail(ReadFailure::kNotRegularFile, 0);
  }
  if (!GetFileSizeEx(handle, &size)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return Fail(ReadFailure::kCannotRead, error);
  }
  if (uint64_t(size.QuadPart) > kLargestReadableFile) {
    refused_size = uint64_t(size.QuadPart);
    CloseHandle(handle);
    return Fail(ReadFailure::kTooLarge, 0);
  }
  file->fd = int(reinterpret_cast<intptr_t>(handle));
  file->allowed = kLargestReadableFile;
  file->unread = size.QuadPart > 0 ? int64_t{size.QuadPart} : -1;
  return 1;
}

long ReadRegularFile(RegularFile* file, char* buffer, size_t capacity) {
  if (file->unread == 0) return 0;
  size_t wanted = capacity > 0x40000000 ? 0x40000000 : capacity;
  if (file->unread > 0 && uint64_t(file->unread) < wanted) wanted = size_t(file->unread);
  DWORD got = 0;
  if (!ReadFile(HandleOf(file), buffer, DWORD(wanted), &got, nullptr)) {
    Fail(ReadFailure::kCannotRead, GetLastError());
    return -1;
  }
  if (got > file->allowed) {  // grown beyond what a model file may be
    refused_size = kLargestReadableFile + 1;
    Fail(ReadFailure::kTooLarge, 0);
    return -1;
  }
  file->allowed -= got;
  if (file->unread > 0) file->unread = got == 0 ? 0 : file->unread - got;
  return long(got);
}

void CloseRegularFile(RegularFile* file) {
  CloseHandle(HandleOf(file));
  file->fd = -1;
}

uint64_t RefusedFileSize() {
  return refused_size;
}

const char* KeptCopyPath() {
  return kept_copy;
}

// A file with other names (hard links) is written in place, so that all of them keep it;
// any other is replaced by a complete new file renamed over it.
namespace {

// ReplaceFileContents' steps; each failure leaves the last error saying why.
int Replace(const char* path, const char* data, size_t size) {
  char target[MAX_PATH];
  char temp[MAX_PATH];
  DWORD attributes = 0;
  DWORD links = 1;
  if (path[0] == '\0') {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);  // the core gives an empty path for one too long
    return 0;
  }
  if (!ResolveTarget(path, target, &attributes, &links)) return 0;
  if (links > 1) {
    const InPlace in_place = WriteInPlace(target, data, size);
    if (in_place != InPlace::kOneName) return in_place == InPlace::kWritten ? 1 : 0;
  }
  if (!CreateTempBeside(target, temp)) return 0;
  if (FillTemp(temp, data, size) && MoveIntoPlace(temp, target, attributes)) return 1;
  const DWORD error = GetLastError();
  DeleteFileA(temp);
  SetLastError(error);
  return 0;
}

}  // namespace

// A failed save is reported with the system's words for its last step ("Access is denied").
int ReplaceFileContents(const char* path, const char* data, size_t size) {
  kept_copy[0] = '\0';
  SetLastError(ERROR_SUCCESS);
  if (Replace(path, data, size)) return 1;
  const DWORD error = GetLastError();
  if (error != ERROR_SUCCESS) {
    NoteSystemError(int(error));
  } else {
    KeepSystemReason("");
  }
  return 0;
}

int PathExists(const char* path) {
  return path[0] != '\0' && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
