// Replacing a file's contents so that a failure at any step leaves the old file as it was.
#pragma once

#include <cstddef>

// Writes data to a new file in path's directory, flushes it to the disk and renames it over
// path. Returns 1 when done. Returns 0 when any step fails (no directory, no permission, a full
// disk, path naming something other than a regular file): path is then untouched and the new
// file removed. The new file takes the old file's permissions, or a new file's usual ones.
int ReplaceFileContents(const char* path, const char* data, size_t size);
