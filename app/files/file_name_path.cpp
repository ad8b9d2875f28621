#include "app/files/file_name_path.h"

#include <string_view>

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
