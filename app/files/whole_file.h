// A small file of the editor's read whole into memory: a blueprint's picture or side file, a
// recovery file.
#pragma once

#include <cstddef>
#include <vector>

// The whole file, at most limit bytes. Returns 0 with *reason set when it cannot be read
// ("there is no such file", "it cannot be read", or too_large when it holds more than limit).
int ReadWholeFile(const char* path, size_t limit, const char* too_large,
                  std::vector<unsigned char>* bytes, const char** reason);
