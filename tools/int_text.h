// Integers as fmdtool's reports write them: decimal, no locale, the same text as std::to_chars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Room for the decimal text of any int64_t: a sign and 19 digits.
constexpr size_t kIntTextSize = 20;

// The text of each of 0..999: its digits, then its length in the last of the four bytes.
struct ShortIntTexts {
  char entry[1000][4];
};

constexpr ShortIntTexts MakeShortIntTexts() {
  ShortIntTexts texts{};
  for (int value = 0; value < 1000; ++value) {
    char* entry = texts.entry[value];
    int length = 0;
    if (value >= 100) entry[length++] = char('0' + value / 100);
    if (value >= 10) entry[length++] = char('0' + value / 10 % 10);
    entry[length++] = char('0' + value % 10);
    entry[3] = char(length);
  }
  return texts;
}

inline constexpr ShortIntTexts kShortIntTexts = MakeShortIntTexts();

// What to_chars writes, for the values that WriteInt does not take itself.
char* WriteLongInt(char* at, int64_t value);

// Writes value at `at`, which has room for kIntTextSize characters; returns the end of its
// text. A check of many files writes a few numbers for every outline point that moves,
// nearly all of them below 1000 in size: those are copied here, in line, from the table above
// (all four bytes at once; the room takes them), in about half the steps of to_chars's
// general path.
inline char* WriteInt(char* at, int64_t value) {
  if (value <= -1000 || value >= 1000) return WriteLongInt(at, value);
  if (value < 0) *at++ = '-';
  const char* entry = kShortIntTexts.entry[value < 0 ? -value : value];
  std::memcpy(at, entry, 4);
  return at + entry[3];
}
