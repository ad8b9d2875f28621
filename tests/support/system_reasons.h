// The system's own words for a failed open, which the second line of a read warning quotes.
#pragma once

#ifdef _WIN32
constexpr const char* kNoSuchFile = "cannot open: File not found";
constexpr const char* kFolder = "cannot open: Access denied";
constexpr const char* kNoSuchFolder = "Path not found";
constexpr const char* kNoPermission = "Access denied";
#else
constexpr const char* kNoSuchFile = "cannot open: No such file or directory";
constexpr const char* kFolder = "cannot read: Is a directory";
constexpr const char* kNoSuchFolder = "No such file or directory";
constexpr const char* kNoPermission = "Permission denied";
#endif
