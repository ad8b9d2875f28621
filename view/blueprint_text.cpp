/*
 * Reads and writes a blueprint's settings as text: a header line, then one "key value" line for
 * each setting. The parser fills the caller's BlueprintSettings line by line, while a Reader
 * carries the buffer for the reason and a record of the keys already met. CheckComplete comes
 * last, because missing keys and the combined placement can be judged only once all lines are
 * read. A failed parse may leave the settings partly filled. The formatter writes the same keys in
 * a fixed order.
 */
#include "view/blueprint_text.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kHeader = "KVN_Blueprint 1";

// These values index both kKeys and Reader::seen, so the two lists must stay in the same order,
// with kSettingCount last.
enum Setting { kImage, kScale, kCentreX, kCentreY, kOpacity, kShown, kSettingCount };
constexpr std::string_view kKeys[kSettingCount] = {"image",    "scale",   "centre_x",
                                                   "centre_y", "opacity", "shown"};

struct Reader {
  BlueprintSettings* settings;
  char* reason;
  size_t reason_size;
  bool seen[kSettingCount];
};

// Each "%.*s" in a format takes a length and a pointer, since a string_view has no terminator; a
// format without one ignores both. Returns 0 so that callers can return the failure directly.
int Fail(Reader& r, const char* format, std::string_view what = {}) {
  std::snprintf(r.reason, r.reason_size, format, int(what.size()), what.empty() ? "" : what.data());
  return 0;
}

// from_chars also accepts "inf" and "nan"; BlueprintPlacementValid refuses them in CheckComplete.
bool ReadDouble(std::string_view text, double* value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), *value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ReadInt(std::string_view text, int32_t* value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), *value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The value of one setting, checked on its own; the placement is checked once all are read.
bool ReadValue(Setting setting, std::string_view value, BlueprintSettings* s) {
  switch (setting) {
    case kImage:
      // The size test leaves room for the terminator, and a zero byte is refused because it would
      // silently shorten the path.
      if (value.empty() || value.size() >= sizeof s->image || value.find('\0') != value.npos) {
        return false;
      }
      std::memcpy(s->image, value.data(), value.size());
      s->image[value.size()] = '\0';
      return true;
    case kScale:
      return ReadDouble(value, &s->scale);
    case kCentreX:
      return ReadDouble(value, &s->centre_x);
    case kCentreY:
      return ReadDouble(value, &s->centre_y);
    case kOpacity:
      return ReadInt(value, &s->opacity) && BlueprintOpacityValid(s->opacity);
    case kShown:
      return ReadInt(value, &s->shown) && (s->shown == 0 || s->shown == 1);
    default:
      return false;
  }
}

// "key value": the key, one space, the value to the end of the line.
int ReadLine(Reader& r, std::string_view line) {
  // Only the first space divides the line, so "image My Plans/a.png" keeps the path "My
  // Plans/a.png". A line without a space gets an empty value, which ReadValue refuses for every
  // setting.
  const size_t space = line.find(' ');
  const std::string_view key = line.substr(0, space);
  const std::string_view value = space == line.npos ? std::string_view() : line.substr(space + 1);
  for (int i = 0; i < kSettingCount; ++i) {
    if (key != kKeys[i]) continue;
    if (r.seen[i]) return Fail(r, "the setting '%.*s' is given twice", key);
    r.seen[i] = true;
    if (!ReadValue(Setting(i), value, r.settings)) {
      return Fail(r, "the setting '%.*s' has no usable value", key);
    }
    return 1;
  }
  // Cut to 40 characters, since an unknown key can be as long as its line.
  return Fail(r, "'%.*s' is no blueprint setting", key.substr(0, 40));
}

// The next line without its line end; CR LF and LF alike.
std::string_view NextLine(std::string_view* rest) {
  // A last line without a line end is returned whole, and the rest becomes empty, which ends the
  // parser's loop.
  const size_t end = rest->find('\n');
  std::string_view line = rest->substr(0, end);
  *rest = end == rest->npos ? std::string_view() : rest->substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

int CheckComplete(Reader& r) {
  for (int i = 0; i < kSettingCount; ++i) {
    if (!r.seen[i]) return Fail(r, "the setting '%.*s' is missing", kKeys[i]);
  }
  const BlueprintSettings& s = *r.settings;
  if (!BlueprintPlacementValid(s.scale, s.centre_x, s.centre_y)) {
    return Fail(r, "its scale or position is beyond what the editor can show");
  }
  return 1;
}

int AppendNumber(char* buffer, size_t size, size_t* at, const char* key, double value) {
  char number[64];
  // to_chars without a format writes the shortest digits that read back as the same double, so
  // saving and reopening does not shift the picture. Like from_chars, it ignores the locale.
  const auto result = std::to_chars(number, number + sizeof number, value);
  if (result.ec != std::errc()) return 0;
  const int n =
      std::snprintf(buffer + *at, size - *at, "%s %.*s\r\n", key, int(result.ptr - number), number);
  // snprintf returns the length it needed, without the terminator, so a length equal to the room
  // left already means the text was cut.
  if (n < 0 || size_t(n) >= size - *at) return 0;
  *at += size_t(n);
  return 1;
}

}  // namespace

// The whole first line must match: "KVN_Blueprint 10" is refused.
int BeginsAsBlueprintText(const char* text, size_t size) {
  std::string_view rest(text, size);
  return NextLine(&rest) == kHeader ? 1 : 0;
}

int ParseBlueprintText(const char* text, size_t size, BlueprintSettings* settings, char* reason,
                       size_t reason_size) {
  Reader r{settings, reason, reason_size, {}};
  *settings = BlueprintSettings{};
  if (size > kLargestBlueprintText) return Fail(r, "it is far longer than a blueprint file is");
  std::string_view rest(text, size);
  if (!BeginsAsBlueprintText(text, size)) {
    return Fail(r, "it does not begin with '%.*s'", kHeader);
  }
  // The header check worked on its own view of the text, so the header line still has to be
  // stepped over here.
  NextLine(&rest);
  while (!rest.empty()) {
    const std::string_view line = NextLine(&rest);
    // Blank lines are skipped wherever they stand after the header.
    if (!line.empty() && !ReadLine(r, line)) return 0;
  }
  return CheckComplete(r);
}

size_t FormatBlueprintText(const BlueprintSettings& s, char* buffer, size_t size) {
  // A line break in the path would make its remainder read as another setting, and the parser
  // refuses an empty path, so neither is written.
  if (std::strpbrk(s.image, "\r\n") != nullptr || s.image[0] == '\0') return 0;
  int n = std::snprintf(buffer, size, "%.*s\r\nimage %s\r\n", int(kHeader.size()), kHeader.data(),
                        s.image);
  if (n < 0 || size_t(n) >= size) return 0;
  size_t at = size_t(n);
  if (!AppendNumber(buffer, size, &at, "scale", s.scale) ||
      !AppendNumber(buffer, size, &at, "centre_x", s.centre_x) ||
      !AppendNumber(buffer, size, &at, "centre_y", s.centre_y)) {
    return 0;
  }
  n = std::snprintf(buffer + at, size - at, "opacity %d\r\nshown %d\r\n", s.opacity, s.shown);
  if (n < 0 || size_t(n) >= size - at) return 0;
  // The length leaves out the terminator; 0 is free to mean failure because the header alone makes
  // any written text longer.
  return at + size_t(n);
}
