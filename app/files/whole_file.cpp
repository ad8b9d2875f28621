/*
 * Reads a regular file piece by piece into a vector and stops when it would grow past the caller's
 * limit; after a failure the vector may hold only a part.
 */
#include "app/files/whole_file.h"

#include <filesystem>
#include <system_error>

#include "app/files/file_name_path.h"
#include "boundary/file_access.h"

int ReadWholeFile(const char* path, size_t limit, const char* too_large,
                  std::vector<unsigned char>* bytes, const char** reason) {
  std::error_code error;
  RegularFile file;
  if (!OpenRegularFile(path, &file)) {
    *reason = std::filesystem::exists(PathOfName(path), error) ? "it cannot be read"
                                                               : "there is no such file";
    return 0;
  }
  bytes->clear();
  unsigned char piece[65536];
  long got;
  while ((got = ReadRegularFile(&file, reinterpret_cast<char*>(piece), sizeof piece)) > 0) {
    // Tested before the piece is added, so a file of exactly limit bytes passes and one byte more
    // is refused.
    if (bytes->size() + size_t(got) > limit) {
      CloseRegularFile(&file);
      *reason = too_large;
      return 0;
    }
    bytes->insert(bytes->end(), piece, piece + got);
  }
  CloseRegularFile(&file);
  if (got < 0) *reason = "it cannot be read";
  return got == 0;
}
