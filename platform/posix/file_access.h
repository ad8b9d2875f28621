// Model files on the disk: reading one whole, and replacing one's contents so that a failure at
// any step leaves the old file as it was. Only regular files are read or replaced.
#pragma once

#include <cstddef>

// Reads up to capacity bytes of the file into buffer (the rest counts as not there) and sets
// *size. Returns 1 when done; 0 when the file cannot be opened or read, or is not a regular file
// (a pipe would block, a device may never end, a directory cannot be read).
int ReadRegularFile(const char* path, char* buffer, size_t capacity, size_t* size);

// Writes data to a new file in path's directory, flushes it to the disk and renames it over
// path. Returns 1 when done. Returns 0 when any step fails (no directory, no permission, a full
// disk, path naming something other than a regular file): path is then untouched and the new
// file removed. The new file takes the old file's permissions, or a new file's usual ones.
int ReplaceFileContents(const char* path, const char* data, size_t size);
