/*
 * Appends report text to a caller's string, as plain numbers or as JSON through a JsonWriter. The
 * writer's state is its text and a stack with one flag per open bracket, true until something is
 * written at that level. Values, keys and opening brackets pass through one separator step that
 * reads and clears the top flag. The caller must close brackets in nesting order and give a key
 * before each value in an object.
 */
#include "tools/json_text.h"

#include <charconv>
#include <cmath>

#include "document/shown_text.h"

void AppendInt(std::string& out, int64_t value) {
  char buffer[kIntTextSize];
  out.append(buffer, static_cast<size_t>(WriteInt(buffer, value) - buffer));
}

void AppendFloat(std::string& out, float value) {
  // Tested before the sign is looked at, so a NaN with its sign bit set also reads "nan".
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
  // Outside all brackets there is no flag to read, and back() on an empty vector is undefined.
  if (w.first_in_level.empty()) return;
  if (!w.first_in_level.back()) w.text += ',';
  w.first_in_level.back() = false;
}

void Open(JsonWriter& w, char bracket) {
  // Must come before the push: the comma belongs to the enclosing level, not the new one.
  Separate(w);
  w.text += bracket;
  w.first_in_level.push_back(true);
}

void Close(JsonWriter& w, char bracket) {
  w.first_in_level.pop_back();
  w.text += bracket;
}

constexpr char kHex[] = "0123456789abcdef";

void AppendHexByte(std::string& out, const char* prefix, unsigned char c) {
  out += prefix;
  // The unsigned type keeps both indexes in 0..15: 0x1F gives '1', then 'f'.
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// JSON's escapes: a report's, the quote's, and "\u0007" for the other control characters.
void AppendEscapedCharacter(std::string& out, unsigned char c) {
  if (c == '"') {
    out += "\\\"";
  } else if (!AppendLineEscape(out, c)) {
    if (c < 0x20 || c == 0x7F) {
      AppendHexByte(out, "\\u00", c);
    } else {
      out += static_cast<char>(c);
    }
  }
}

}  // namespace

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
      // Only one byte is dropped, so valid text right after a stray byte is kept.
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
    // JsonNull separates for itself; separating before the test would write two commas.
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
