// How the parameter dialogs turn a box's text into a number. Each rule takes the leading
// numeric part of the text and ignores the rest; a text without one reads as 0. Every text
// gives a defined value: what does not fit the field's type saturates at the type's ends, and
// ClampModel brings it within the field's limits afterwards.
#pragma once

#include <cstdint>

// A box is read as at most this many characters; the rules look no further either.
constexpr int kBoxTextLimit = 39;

// White space, an optional sign, decimal digits ("5000.9" gives 5000, "1e4" gives 1).
int32_t LeadingInteger(const char* text);

// White space, an optional sign, digits with at most one decimal point, an optional exponent
// (e or E, optional sign, digits), rounded to the nearest float. Beyond the float range it
// gives the largest float of that sign; too small to be represented, a zero of that sign.
float LeadingNumberAsFloat(const char* text);

// The same leading number truncated toward zero to 32 bits ("1e4" gives 10000, "299.9" 299).
int32_t LeadingNumberAsInt32(const char* text);

// What a box's text says as the user reads it, all of it (not only its first kBoxTextLimit
// characters): whether it holds one number and nothing else but white space around it, by the
// digits-only rule of LeadingInteger or the fuller one of the leading number, and that number's
// value in double precision (0 for none; beyond the double range, infinity of its sign).
enum class NumberRule { kDigits, kNumber };
struct TypedNumber {
  bool alone;
  double value;
};
TypedNumber ReadTypedNumber(const char* text, NumberRule rule);
