// Whether two names reach one file: by the file's identity, so that a link, "./" or another
// spelling of the path is caught as well as the same name.
#pragma once

// True when both names exist and are one file (same device, same inode); false when either
// cannot be looked at, as a file that does not exist yet cannot be the other.
bool IsSameFile(const char* a, const char* b);
