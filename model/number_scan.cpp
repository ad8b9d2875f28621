#include "model/number_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Phase = FloatScan::Phase;

// Beyond these, an exponent means infinity or zero for any number of kept digits.
constexpr int64_t kExponentBound = 1000000000;
constexpr int64_t kComposedExponentBound = 100000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsMantissaDigit(const FloatScan& scan, char c) {
  return scan.hex ? HexDigit(c) >= 0 : IsDigit(c);
}

bool IsExponentMark(const FloatScan& scan, char c) {
  return Lower(c) == (scan.hex ? 'p' : 'e');
}

// The power of the exponent's base that one digit stands for.
int DigitStep(const FloatScan& scan) {
  return scan.hex ? 4 : 1;
}

void AddDigit(FloatScan& scan, char c, bool fraction) {
  scan.any_digit = true;
  if (!scan.significant && c == '0') {
    if (fraction) scan.scale -= DigitStep(scan);
    return;
  }
  scan.significant = true;
  if (scan.kept < kKeptDecimalDigits) {
    scan.digits[scan.kept++] = c;
    if (fraction) scan.scale -= DigitStep(scan);
    return;
  }
  if (c != '0') scan.dropped_nonzero = true;
  if (!fraction) scan.scale += DigitStep(scan);
}

// The first character after the sign: a digit, the point, or the start of "inf" or "nan".
void FeedFirst(FloatScan& scan, char c) {
  if (Lower(c) == 'i' || Lower(c) == 'n') {
    scan.word = Lower(c);
    scan.word_matched = 1;
    scan.phase = Phase::kWord;
  } else if (c == '0') {
    AddDigit(scan, c, false);
    scan.phase = Phase::kZero;  // perhaps "0x"
  } else if (IsDigit(c)) {
    AddDigit(scan, c, false);
    scan.phase = Phase::kWhole;
  } else if (c == '.') {
    scan.phase = Phase::kFraction;
  } else {
    scan.phase = Phase::kStopped;
  }
}

void FeedWord(FloatScan& scan, char c) {
  const char* word = scan.word == 'i' ? "inf" : "nan";
  if (Lower(c) != word[scan.word_matched]) {
    scan.phase = Phase::kStopped;
    if (scan.word_matched < 3) scan.word = 0;  // only "in" or "na": no number
    return;
  }
  // The rest ("inity", a NaN's "(...)") changes nothing.
  if (++scan.word_matched == 3) scan.phase = Phase::kStopped;
}

void FeedMantissa(FloatScan& scan, char c) {
  const bool fraction = scan.phase == Phase::kFraction;
  if (IsMantissaDigit(scan, c)) {
    AddDigit(scan, c, fraction);
  } else if (c == '.' && !fraction) {
    scan.phase = Phase::kFraction;
  } else if (IsExponentMark(scan, c) && scan.any_digit) {
    scan.phase = Phase::kExponentMark;
  } else {
    scan.phase = Phase::kStopped;
  }
}

void FeedExponent(FloatScan& scan, char c) {
  if (scan.phase == Phase::kExponentMark && (c == '+' || c == '-')) {
    scan.exponent_negative = c == '-';
    scan.phase = Phase::kExponentSign;
  } else if (IsDigit(c)) {
    scan.exponent = std::min(scan.exponent * 10 + (c - '0'), kExponentBound);
    scan.phase = Phase::kExponent;
  } else {
    scan.phase = Phase::kStopped;
  }
}

// The value of the kept digits with their power, rounded by the standard library's conversion,
// which does not depend on the locale.
float ComposedValue(const FloatScan& scan) {
  char text[kKeptDecimalDigits + 32];
  std::copy(scan.digits, scan.digits + scan.kept, text);
  int length = scan.kept;
  int64_t power = scan.scale + (scan.exponent_negative ? -scan.exponent : scan.exponent);
  if (scan.dropped_nonzero) {
    // A last digit 1 stands for the nonzero digits dropped: it rounds the same way they do.
    text[length++] = '1';
    power -= DigitStep(scan);
  }
  power = std::clamp(power, -kComposedExponentBound, kComposedExponentBound);
  text[length++] = scan.hex ? 'p' : 'e';
  char* end = std::to_chars(text + length, text + sizeof text, power).ptr;
  float value = 0.0f;
  const auto format = scan.hex ? std::chars_format::hex : std::chars_format::general;
  if (std::from_chars(text, end, value, format).ec == std::errc::result_out_of_range) {
    const bool large = power + int64_t{length} * DigitStep(scan) > 0;
    value = large ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return value;
}

}  // namespace

void FeedInt(IntScan& scan, char c) {
  if (scan.stopped) return;
  if (!scan.digits && !scan.signed_ && (c == '+' || c == '-')) {
    scan.signed_ = true;
    scan.negative = c == '-';
    return;
  }
  if (!IsDigit(c)) {
    scan.stopped = true;
    return;
  }
  scan.digits = true;
  // Held just beyond the 32-bit range, which is enough to saturate either way.
  scan.magnitude = std::min(scan.magnitude * 10 + uint64_t(c - '0'), uint64_t{1} << 32);
}

bool IntValue(const IntScan& scan, int32_t* value) {
  if (!scan.digits) return false;
  const int64_t magnitude = int64_t(scan.magnitude);
  *value =
      int32_t(std::clamp<int64_t>(scan.negative ? -magnitude : magnitude, INT32_MIN, INT32_MAX));
  return true;
}

void FeedFloat(FloatScan& scan, char c) {
  switch (scan.phase) {
    case Phase::kSign:
      scan.phase = Phase::kFirst;
      if (c == '+' || c == '-') {
        scan.negative = c == '-';
        return;
      }
      FeedFirst(scan, c);
      return;
    case Phase::kFirst:
      FeedFirst(scan, c);
      return;
    case Phase::kZero:
      scan.phase = Phase::kWhole;
      if (Lower(c) == 'x') {
        scan.hex = true;  // "0x" without hexadecimal digits after it reads as the 0
        return;
      }
      FeedMantissa(scan, c);
      return;
    case Phase::kWhole:
    case Phase::kFraction:
      FeedMantissa(scan, c);
      return;
    case Phase::kExponentMark:
    case Phase::kExponentSign:
    case Phase::kExponent:
      FeedExponent(scan, c);
      return;
    case Phase::kWord:
      FeedWord(scan, c);
      return;
    case Phase::kStopped:
      return;
  }
}

bool FloatStopped(const FloatScan& scan) {
  return scan.phase == Phase::kStopped;
}

bool FloatValue(const FloatScan& scan, float* value) {
  float magnitude = 0.0f;
  if (scan.word != 0 && scan.word_matched == 3) {
    magnitude = scan.word == 'i' ? std::numeric_limits<float>::infinity()
                                 : std::numeric_limits<float>::quiet_NaN();
  } else if (!scan.any_digit) {
    return false;
  } else if (scan.significant) {
    magnitude = ComposedValue(scan);
  }
  *value = scan.negative ? -magnitude : magnitude;
  return true;
}
