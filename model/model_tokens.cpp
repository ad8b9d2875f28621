#include "model/model_tokens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct Token {
  const char* first;
  const char* last;
  bool new_line;  // a line end lies between the previous token and this one
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// The next token, not yet taken; false at the end of the text.
bool PeekToken(const TokenReader& reader, Token* token) {
  const char* p = reader.next;
  token->new_line = false;
  for (; p != reader.end && IsBlank(*p); ++p) {
    if (IsLineEnd(*p)) token->new_line = true;
  }
  if (p == reader.end) return false;
  token->first = p;
  while (p != reader.end && !IsBlank(*p)) ++p;
  token->last = p;
  return true;
}

// Decimal digits with an optional sign; saturates like strtol, but at the 32-bit ends.
bool ParseNumber(const Token& token, int32_t* value) {
  const char* p = token.first;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (p == token.last || !IsDigit(*p)) return false;
  constexpr uint64_t kBeyond = uint64_t{1} << 32;  // saturates either way; keeps the sum small
  uint64_t magnitude = 0;
  for (; p != token.last && IsDigit(*p); ++p) {
    magnitude = magnitude * 10 + uint64_t(*p - '0');
    if (magnitude > kBeyond) magnitude = kBeyond;
  }
  const int64_t signed_value = negative ? -int64_t(magnitude) : int64_t(magnitude);
  *value = int32_t(std::clamp<int64_t>(signed_value, INT32_MIN, INT32_MAX));
  return true;
}

// Exponent of the first significant digit of a decimal text (digits, point, digits, exponent),
// kept within a wide range. Only its sign is used: a text beyond single precision overflowed when
// it is positive and underflowed when it is negative.
int64_t LeadingExponent(const char* p, const char* last) {
  int64_t exponent = -1;
  bool significant = false;
  for (; p != last && IsDigit(*p); ++p) {
    if (*p != '0') significant = true;
    if (significant && exponent < (int64_t{1} << 40)) ++exponent;
  }
  if (p != last && *p == '.') ++p;
  for (; !significant && p != last && IsDigit(*p); ++p) {
    significant = *p != '0';
    if (!significant && exponent > -(int64_t{1} << 40)) --exponent;
  }
  while (p != last && IsDigit(*p)) ++p;
  if (p == last || (*p != 'e' && *p != 'E')) return exponent;
  Token power{p + 1, last, false};
  int32_t e = 0;
  if (power.first != last && ParseNumber(power, &e)) exponent += e;
  return exponent;
}

// What strtof stores for a text beyond single precision: infinity or zero, with its sign.
float OutOfRangeFloat(const char* first, const char* last) {
  const bool negative = *first == '-';
  if (negative) ++first;
  const float magnitude =
      LeadingExponent(first, last) >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  return negative ? -magnitude : magnitude;
}

bool ParseNumber(const Token& token, float* value) {
  const char* p = token.first;
  if (*p == '+') {
    ++p;
    if (p == token.last || *p == '-') return false;
  }
  float parsed = 0.0f;
  const auto [end, error] = std::from_chars(p, token.last, parsed, std::chars_format::general);
  if (end == p) return false;
  *value = error == std::errc::result_out_of_range ? OutOfRangeFloat(p, end) : parsed;
  return true;
}

// Reads the next value of an entry into *value. The first token of an entry is always taken;
// see the header for the later ones. Sets entry_failed when the value could not be read.
template <typename Number>
void TakeValue(TokenReader& reader, bool starts_entry, bool& entry_failed, Number* value) {
  Token token;
  if (!PeekToken(reader, &token)) {
    entry_failed = true;
    return;
  }
  Number parsed{};
  const bool number = ParseNumber(token, &parsed);
  if (!starts_entry && token.new_line && (entry_failed || !number)) {
    entry_failed = true;
    return;
  }
  reader.next = token.last;
  if (!number) entry_failed = true;
  if (!entry_failed) *value = parsed;
}

// Takes the key of a parameter line, whatever it says; false at the end of the text.
bool TakeKey(TokenReader& reader) {
  Token token;
  if (!PeekToken(reader, &token)) return false;
  reader.next = token.last;
  return true;
}

template <typename Number>
bool ReadKeyedEntry(TokenReader& reader, Number* value) {
  if (!TakeKey(reader)) return false;
  bool failed = false;
  TakeValue(reader, false, failed, value);
  return !failed;
}

}  // namespace

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ReadIntEntry(TokenReader& reader, int32_t* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadFloatEntry(TokenReader& reader, float* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadPointEntry(TokenReader& reader, int32_t* x, int32_t* y) {
  bool failed = false;
  int32_t px = 0;
  int32_t py = 0;
  TakeValue(reader, true, failed, &px);
  TakeValue(reader, false, failed, &py);
  if (failed) return false;
  *x = px;
  *y = py;
  return true;
}
