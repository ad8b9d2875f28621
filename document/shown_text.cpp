/*
 * Turns text of arbitrary bytes into text that stays on one line. AppendOneLine eats its input
 * from the front: a run of plain ASCII is copied whole, otherwise Utf8SequenceLength measures one
 * sequence, which is copied or replaced by an escape. OneLine wraps it for a new string, and
 * ShownPath applies that to each name of a path, leaving the separators unescaped.
 */
#include "document/shown_text.h"

#include <cstdint>
#include <filesystem>

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, const char* prefix, uint32_t value, int digits) {
  out += prefix;
  // The highest hex digit goes first: with 4 digits the shifts are 12, 8, 4 and 0, so 0x202E gives
  // "202e".
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// The code point of a UTF-8 sequence of the given length, already checked.
uint32_t CodePoint(std::string_view s, size_t length) {
  // Indexed by the sequence length; the mask strips the lead byte's length bits. For C3 A9, 0xC3 &
  // 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t code = static_cast<unsigned char>(s[0]) & kLeadBits[length];
  for (size_t i = 1; i < length; ++i)
    code = (code << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return code;
}

// Characters that change what the text around them looks like: C1 controls, the bidirectional
// controls that reorder it, and the separators that break it into lines.
bool IsHiddenControl(uint32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void AppendShownByte(std::string& out, unsigned char c) {
  if (AppendLineEscape(out, c)) return;
  if (c < 0x20 || c == 0x7F) {
    AppendHex(out, "\\x", c, 2);
  } else {
    out += static_cast<char>(c);
  }
}

// A byte that is its own text: printable ASCII other than the backslash.
bool ShownAsItIs(char c) {
  return c >= 0x20 && c < 0x7F && c != '\\';
}

}  // namespace

bool AppendLineEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '\\':
      out += "\\\\";
      return true;
    case '\n':
      out += "\\n";
      return true;
    case '\r':
      out += "\\r";
      return true;
    case '\t':
      out += "\\t";
      return true;
    default:
      return false;
  }
}

size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  // Read before the size is checked, so s must not be empty.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  // C0 and C1 could only begin overlong forms, and F5 upwards only values beyond U+10FFFF, so none
  // of them is accepted as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // The lead byte cannot rule these out alone: E0 80 AF has a valid shape but decodes to 0x2F,
  // below 0x800, so it is overlong.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

void AppendOneLine(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // Most names are plain ASCII: a run of such bytes goes in whole.
    size_t plain = 0;
    while (plain < text.size() && ShownAsItIs(text[plain])) ++plain;
    if (plain > 0) {
      out.append(text.substr(0, plain));
      text.remove_prefix(plain);
      continue;
    }
    const size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      AppendHex(out, "\\x", static_cast<unsigned char>(text[0]), 2);
      // Only the one byte is dropped, so a valid sequence right after it is still recognised.
      text.remove_prefix(1);
      continue;
    }
    const uint32_t code = CodePoint(text, length);
    if (length == 1) {
      AppendShownByte(out, static_cast<unsigned char>(code));
    } else if (IsHiddenControl(code)) {
      // Four digits are enough: the highest code IsHiddenControl accepts is 0x2069.
      AppendHex(out, "\\u", code, 4);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

std::string OneLine(std::string_view text) {
  std::string out;
  AppendOneLine(out, text);
  return out;
}

std::string ShownPath(const std::string& path) {
  constexpr char kSeparator = char(std::filesystem::path::preferred_separator);
  // Where '/' is the preferred separator, a backslash belongs to the name and OneLine doubles it.
  const char* separators = kSeparator == '/' ? "/" : "/\\";
  std::string shown;
  size_t start = 0;
  for (size_t end; (end = path.find_first_of(separators, start)) != std::string::npos;
       start = end + 1) {
    shown += OneLine(std::string_view(path).substr(start, end - start)) + path[end];
  }
  return shown + OneLine(std::string_view(path).substr(start));
}
