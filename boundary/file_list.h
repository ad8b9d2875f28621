// The names a dialog's file list shows for a pattern.
#pragma once

#include <string>
#include <vector>

// The ordinary files (or links to them) in the pattern's directory whose names match its
// wildcard part, bare, sorted by name without regard to case. The pattern is a directory text
// (empty: the current directory) followed by a wildcard name such as "*.fmd"; an empty
// wildcard matches every name. Hidden names (a leading '.') match only a pattern that starts
// with '.'. A directory that cannot be read gives no names.
std::vector<std::string> ListMatchingFiles(const char* pattern);
