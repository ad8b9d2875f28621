// The number at the start of a token, read one character at a time as "%d" and "%f" read it in
// the "C" locale, so that a token of any length is read in a few hundred bytes.
#pragma once

#include <cstdint>

// Decimal digits after an optional sign; the value saturates at the 32-bit ends.
struct IntScan {
  bool negative = false;
  bool signed_ = false;
  bool digits = false;
  bool stopped = false;  // no later character can change the value
  uint64_t magnitude = 0;
};

// Enough significant digits to round like the C library (a midpoint between two floats has at
// most 112), and one more to mark any nonzero digit dropped after them.
constexpr int kKeptDecimalDigits = 120;

// A decimal or hexadecimal number with its exponent, or "inf", "infinity", "nan", after an
// optional sign. The significant digits are kept up to kKeptDecimalDigits; the rest only move
// the exponent and mark whether they were all zero.
struct FloatScan {
  enum class Phase {
    kSign,
    kFirst,
    kZero,
    kWhole,
    kFraction,
    kExponentMark,
    kExponentSign,
    kExponent,
    kWord,
    kStopped
  };
  Phase phase = Phase::kSign;
  bool negative = false;
  bool hex = false;
  bool any_digit = false;
  bool significant = false;  // a nonzero digit was seen
  bool dropped_nonzero = false;
  char word = 0;  // 'i' or 'n' while matching "inf" or "nan"
  int word_matched = 0;
  int kept = 0;
  char digits[kKeptDecimalDigits + 1];
  // The value is the kept digits as an integer times 10 (2 in a hexadecimal number) to the
  // power of scale plus the exponent.
  int64_t scale = 0;
  bool exponent_negative = false;
  int64_t exponent = 0;
};

void FeedInt(IntScan& scan, char c);
// False when the token held no number.
bool IntValue(const IntScan& scan, int32_t* value);

void FeedFloat(FloatScan& scan, char c);
bool FloatStopped(const FloatScan& scan);
// False when the token held no number.
bool FloatValue(const FloatScan& scan, float* value);
