// Text of fmdtool's reports: numbers written the same whatever the user's locale, file names
// that keep a text record on one line, and a small JSON writer that keeps the commas and the
// escaping right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/files/shown_text.h"

// Room for the decimal text of any int64_t: a sign and 19 digits.
constexpr size_t kIntTextSize = 20;

// Beyond -1000..1000, to_chars.
char* WriteLongInt(char* at, int64_t value);

// Decimal, no locale, the same text as std::to_chars: WriteInt writes it at `at`, which has
// room for kIntTextSize characters, and returns its end.
//
// A check of many files writes a few numbers for every outline point that moves, nearly all
// of them below 1000 in size: those are written here, in line, from a table of digit pairs,
// which takes a third of the steps of to_chars's general path. No leading zero is written,
// so the text is to_chars's.
inline char* WriteInt(char* at, int64_t value) {
  static constexpr char kDigitPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  if (value <= -1000 || value >= 1000) return WriteLongInt(at, value);
  if (value < 0) *at++ = '-';
  const unsigned magnitude = unsigned(value < 0 ? -value : value);
  if (magnitude < 10) {
    *at = char('0' + magnitude);
    return at + 1;
  }
  if (magnitude >= 100) *at++ = char('0' + magnitude / 100);
  std::memcpy(at, kDigitPairs + 2 * (magnitude % 100), 2);
  return at + 2;
}

void AppendInt(std::string& out, int64_t value);
// The shortest text that reads back as the same single-precision value ("0.2", "12.345",
// "2.0"); "nan", "inf" or "-inf" for the values that are not numbers.
void AppendFloat(std::string& out, float value);

// OneLine, the text of a file name in a report, is app/files/shown_text.h's.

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
