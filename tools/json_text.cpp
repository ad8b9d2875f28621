#include "tools/json_text.h"

#include <charconv>
#include <cmath>

void AppendInt(std::string& out, int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "nan";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
  } else {
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, result.ptr - buffer);
    out += text;
    // A whole number still reads as a decimal: "2.0", not "2".
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
  }
}

namespace {

// Before a value or a key: a comma unless it is the first in its object or array.
void Separate(JsonWriter& w) {
  if (w.first_in_level.empty()) return;
  if (!w.first_in_level.back()) w.text += ',';
  w.first_in_level.back() = false;
}

void Open(JsonWriter& w, char bracket) {
  Separate(w);
  w.text += bracket;
  w.first_in_level.push_back(true);
}

void Close(JsonWriter& w, char bracket) {
  w.first_in_level.pop_back();
  w.text += bracket;
}

// Length of the UTF-8 sequence at the start of s, or 0 when it is not one (overlong forms,
// surrogates and values beyond U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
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
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

constexpr char kHex[] = "0123456789abcdef";

void AppendHexByte(std::string& out, const char* prefix, unsigned char c) {
  out += prefix;
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

void AppendEscapedCharacter(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (IsControl(c)) {
        AppendHexByte(out, "\\u00", c);
      } else {
        out += static_cast<char>(c);
      }
  }
}

// One character of OneLine's text: the same escapes as JSON's, but for the quote, which a
// text report shows as it is, and with "\x" for the other control characters.
void AppendShownCharacter(std::string& out, unsigned char c) {
  if (c == '"') {
    out += '"';
  } else if (IsControl(c) && c != '\n' && c != '\r' && c != '\t') {
    AppendHexByte(out, "\\x", c);
  } else {
    AppendEscapedCharacter(out, c);
  }
}

}  // namespace

std::string OneLine(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const size_t length = Utf8SequenceLength(text);
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (length == 0) {
      AppendHexByte(out, "\\x", lead);
    } else if (length == 1) {
      AppendShownCharacter(out, lead);
    } else if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      AppendHexByte(out, "\\u00", static_cast<unsigned char>(text[1]));  // U+0080..U+009F
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

void JsonBeginObject(JsonWriter& w) {
  Open(w, '{');
}
void JsonEndObject(JsonWriter& w) {
  Close(w, '}');
}
void JsonBeginArray(JsonWriter& w) {
  Open(w, '[');
}
void JsonEndArray(JsonWriter& w) {
  Close(w, ']');
}

void JsonKey(JsonWriter& w, std::string_view key) {
  JsonString(w, key);
  w.text += ':';
  // The value that follows belongs to this key: no comma before it.
  w.first_in_level.back() = true;
}

void JsonString(JsonWriter& w, std::string_view value) {
  Separate(w);
  w.text += '"';
  while (!value.empty()) {
    const size_t length = Utf8SequenceLength(value);
    if (length == 0) {
      w.text += "\xEF\xBF\xBD";
      value.remove_prefix(1);
    } else if (length == 1) {
      AppendEscapedCharacter(w.text, static_cast<unsigned char>(value[0]));
      value.remove_prefix(1);
    } else {
      w.text.append(value.substr(0, length));
      value.remove_prefix(length);
    }
  }
  w.text += '"';
}

void JsonInt(JsonWriter& w, int64_t value) {
  Separate(w);
  AppendInt(w.text, value);
}

void JsonFloat(JsonWriter& w, float value) {
  if (std::isfinite(value)) {
    Separate(w);
    AppendFloat(w.text, value);
  } else {
    JsonNull(w);
  }
}

void JsonNull(JsonWriter& w) {
  Separate(w);
  w.text += "null";
}

void JsonPoint(JsonWriter& w, int32_t x, int32_t y) {
  JsonBeginArray(w);
  JsonInt(w, x);
  JsonInt(w, y);
  JsonEndArray(w);
}
