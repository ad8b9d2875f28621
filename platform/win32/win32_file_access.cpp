// Model files on a Windows disk, with the same promises as the POSIX version: only ordinary
// files are read, and a replacement either completes or leaves the old file as it was.
// Names are the bytes the user chose, in the ANSI code page, so every call is an A call.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "platform/posix/file_access.h"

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
// that the link stays a link. *attributes are the old file's, 0 for a new name. False when the
// name is neither a new name nor an ordinary file the user may write.
bool ResolveTarget(const char* path, char (&target)[MAX_PATH], DWORD* attributes) {
  *attributes = 0;
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND || std::strlen(path) >= MAX_PATH) return false;
    std::strcpy(target, path);
    return true;
  }
  HANDLE file = CreateFileA(path, 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD length =
      IsOrdinaryFile(file) ? GetFinalPathNameByHandleA(file, target, MAX_PATH, 0) : 0;
  CloseHandle(file);
  if (length == 0 || length >= MAX_PATH) return false;
  *attributes = GetFileAttributesA(target);
  return *attributes != INVALID_FILE_ATTRIBUTES &&
         !(*attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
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

// Windows handles fit in 32 bits, so that 32-bit and 64-bit programs can share them.
HANDLE HandleOf(const RegularFile* file) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(file->fd));
}
}  // namespace

int OpenRegularFile(const char* path, RegularFile* file) {
  refused_size = 0;
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return 0;
  LARGE_INTEGER size;
  if (!IsOrdinaryFile(handle) || !GetFileSizeEx(handle, &size)) {
    CloseHandle(handle);
    return 0;
  }
  if (uint64_t(size.QuadPart) > kLargestReadableFile) {
    refused_size = uint64_t(size.QuadPart);
    CloseHandle(handle);
    return 0;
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
  if (!ReadFile(HandleOf(file), buffer, DWORD(wanted), &got, nullptr)) return -1;
  if (got > file->allowed) return -1;  // grown beyond what a model file may be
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

// The replacement is always a rename of a complete new file here: no copy is ever left.
const char* KeptCopyPath() {
  return "";
}

int ReplaceFileContents(const char* path, const char* data, size_t size) {
  char target[MAX_PATH];
  char temp[MAX_PATH];
  DWORD attributes = 0;
  if (path[0] == '\0' || !ResolveTarget(path, target, &attributes)) return 0;
  if (!CreateTempBeside(target, temp)) return 0;
  if (FillTemp(temp, data, size) && MoveIntoPlace(temp, target, attributes)) return 1;
  DeleteFileA(temp);
  return 0;
}

int PathExists(const char* path) {
  return path[0] != '\0' && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
