#include "app/files/file_name_path.h"

#include <string>
#include <string_view>
#include <system_error>

namespace {

// How many continuation bytes follow a lead byte, and the range the first of them must lie in
// (which rules out the overlong forms, the surrogates and what lies beyond U+10FFFF); -1 for a
// byte that cannot lead.
struct LeadRule {
  int continuations;
  unsigned char first_low;
  unsigned char first_high;
};

LeadRule RuleOf(unsigned char lead) {
  if (lead < 0x80) return {0, 0, 0};
  if (lead < 0xC2) return {-1, 0, 0};
  if (lead < 0xE0) return {1, 0x80, 0xBF};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead < 0xF0) return {2, 0x80, 0xBF};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead < 0xF4) return {3, 0x80, 0xBF};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

}  // namespace

bool IsUtf8(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    const LeadRule rule = RuleOf(*p++);
    if (rule.continuations < 0) return false;
    for (int i = 0; i < rule.continuations; ++i, ++p) {
      const unsigned char low = i == 0 ? rule.first_low : 0x80;
      const unsigned char high = i == 0 ? rule.first_high : 0xBF;
      if (*p < low || *p > high) return false;  // the terminator ends here too
    }
  }
  return true;
}

std::filesystem::path PathOfName(const char* name) {
  if (!IsUtf8(name)) return std::filesystem::path(name);
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(name)));
}

int SplitFileArgument(const char* file, char (&folder)[kPathBufferSize],
                      char (&name)[kPathBufferSize]) {
  std::error_code error;
  const std::filesystem::path given = PathOfName(file);
  const std::filesystem::path file_name = given.filename();
  if (file_name.empty()) return 0;
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  if (error) return 0;
  // The name stays as given, so a link is shown by its own name; only the folder is resolved.
  const std::filesystem::path directory =
      std::filesystem::weakly_canonical(absolute.parent_path(), error);
  if (error) return 0;
  std::string folder_text = directory.string();
  constexpr char kSeparator = char(std::filesystem::path::preferred_separator);
  if (folder_text.empty() || folder_text.back() != kSeparator) folder_text += kSeparator;
  const std::string name_text = file_name.string();
  if (folder_text.size() >= kPathBufferSize || name_text.size() >= kPathBufferSize) return 0;
  CopyPath(folder, folder_text.c_str());
  CopyPath(name, name_text.c_str());
  return 1;
}
