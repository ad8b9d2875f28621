// Text of fmdtool's reports: numbers written the same whatever the user's locale, file names
// that keep a text record on one line, and a small JSON writer that keeps the commas and the
// escaping right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/shown_text.h"
#include "tools/int_text.h"

// Decimal, the text of WriteInt (tools/int_text.h).
void AppendInt(std::string& out, int64_t value);
// The shortest text that reads back as the same single-precision value ("0.2", "12.345",
// "2.0"); "nan", "inf" or "-inf" for the values that are not numbers.
void AppendFloat(std::string& out, float value);

// OneLine, the text of a file name in a report, is document/shown_text.h's.

// JSON text, built from front to back. Values in an object follow their Key; commas are put
// in by the writer.
struct JsonWriter {
  std::string text;
  std::vector<bool> first_in_level;  // one entry per open object or array
};

void JsonBeginObject(JsonWriter& w);
void JsonEndObject(JsonWriter& w);
void JsonBeginArray(JsonWriter& w);
void JsonEndArray(JsonWriter& w);
void JsonKey(JsonWriter& w, std::string_view key);
// Bytes that are not UTF-8 (a file name can hold any) become U+FFFD, so the text stays JSON.
void JsonString(JsonWriter& w, std::string_view value);
void JsonInt(JsonWriter& w, int64_t value);
// JSON has no NaN or infinity: those are written as null.
void JsonFloat(JsonWriter& w, float value);
void JsonNull(JsonWriter& w);
void JsonPoint(JsonWriter& w, int32_t x, int32_t y);  // [x, y]
