// Why a file could not be written, in the system's own words where it gives any.
#pragma once

#include <string>

// Why replacing the file at `name` failed, from the errno the failed write left.
// Names the copy of its previous contents that it kept, on one line.
std::string WriteFailureReason(const char* name, int saved_errno);

// After a replacement that succeeded: a warning naming the copy of the previous contents that
// could not be removed, and why; empty when there is none.
std::string KeptCopyWarning();
