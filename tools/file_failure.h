// Why a file could not be read or written, in the system's own words where it gives any.
#pragma once

#include <string>

// Why the editor's reader refused the file at `name`: asked only after it has, so that a
// successful open costs nothing extra. Never blocks: a pipe, socket or device is not opened
// but named "not a regular file".
std::string ReadFailureReason(const char* name);

// Why replacing the file at `name` failed, from the errno the failed write left.
std::string WriteFailureReason(const char* name, int saved_errno);
