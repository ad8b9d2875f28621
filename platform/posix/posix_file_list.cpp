#include "boundary/file_list.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsOrdinaryFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Case-blind first, so that "B.fmd" sits between "a.fmd" and "c.fmd"; exact order breaks ties.
bool NameBefore(const std::string& a, const std::string& b) {
  const int blind = strcasecmp(a.c_str(), b.c_str());
  return blind != 0 ? blind < 0 : a < b;
}

}  // namespace

// Read with the C library rather than QDir, so that names come back as the bytes the file
// system holds, whatever their encoding: the chosen name must open the same file.
std::vector<std::string> ListMatchingFiles(const char* pattern) {
  const char* slash = std::strrchr(pattern, '/');
  const std::string directory = slash ? std::string(pattern, size_t(slash - pattern + 1)) : "";
  const char* wildcard = slash ? slash + 1 : pattern;
  std::vector<std::string> names;
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    if (*wildcard && fnmatch(wildcard, entry->d_name, FNM_PERIOD) != 0) continue;
    if (!*wildcard && entry->d_name[0] == '.') continue;
    if (IsOrdinaryFile(directory + entry->d_name)) names.push_back(entry->d_name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}
