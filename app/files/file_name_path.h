// A file name of the editor's as a std::filesystem path. The editor's names are the bytes the
// user chose: plain bytes on POSIX, UTF-8 on Windows, whose code page the program's manifest
// makes UTF-8. A path made from a char string would take them in the C library's code page on
// Windows and give them back as UTF-8, so a name in Cyrillic would not survive the round trip.
#pragma once

#include <filesystem>

#include "document/document.h"

// The path of the name. On POSIX the bytes as they are; on Windows the UTF-8 read as such, or,
// for a name that is not UTF-8 (which no file of the disk has then), the bytes one by one.
std::filesystem::path PathOfName(const char* name);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates, up to U+10FFFF).
bool IsUtf8(const char* text);

// Splits a file argument into its folder (absolute, links and dots resolved, with one
// separator at the end) and its name as given. Returns 0 when the argument names no file (it
// ends in a separator) or when either part would not fit 255 characters.
int SplitFileArgument(const char* file, char (&folder)[kPathBufferSize],
                      char (&name)[kPathBufferSize]);
