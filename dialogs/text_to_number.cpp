#include "dialogs/text_to_number.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/numeric.h"

namespace {

// The characters of a box as the rules see them: at most kBoxTextLimit of them.
struct Text {
  const char* next;
  const char* end;
};

// The leading number without its sign; begin == end when the text has none.
struct NumberText {
  const char* begin;
  const char* end;
  bool negative;
  bool negative_exponent;
};

Text BoxText(const char* text) {
  return {text, text + strnlen(text, kBoxTextLimit)};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The C locale's white space, whatever locale the program runs in.
void SkipSpace(Text& text) {
  while (text.next != text.end && std::strchr(" \t\n\v\f\r", *text.next)) ++text.next;
}

// Takes an optional sign; returns true for a minus.
bool TakeSign(Text& text) {
  if (text.next == text.end || (*text.next != '-' && *text.next != '+')) return false;
  return *text.next++ == '-';
}

// Returns how many digits were taken.
int TakeDigits(Text& text) {
  const char* start = text.next;
  while (text.next != text.end && IsDigit(*text.next)) ++text.next;
  return int(text.next - start);
}

// An exponent counts only when it has digits; otherwise the number ends before the 'e'.
void TakeExponent(Text& text, NumberText& number) {
  if (text.next == text.end || (*text.next != 'e' && *text.next != 'E')) return;
  Text exponent{text.next + 1, text.end};
  const bool negative = TakeSign(exponent);
  if (TakeDigits(exponent) == 0) return;
  text.next = exponent.next;
  number.negative_exponent = negative;
}

NumberText FindLeadingNumber(Text text) {
  SkipSpace(text);
  NumberText number{};
  number.negative = TakeSign(text);
  number.begin = text.next;
  int digits = TakeDigits(text);
  if (text.next != text.end && *text.next == '.') {
    ++text.next;
    digits += TakeDigits(text);
  }
  if (digits == 0) return {number.begin, number.begin, false, false};
  TakeExponent(text, number);
  number.end = text.next;
  return number;
}

NumberText FindLeadingNumber(const char* box_text) {
  return FindLeadingNumber(BoxText(box_text));
}

// The digits after white space and a sign, as a number text of their own.
NumberText FindLeadingDigits(Text text) {
  SkipSpace(text);
  NumberText number{};
  number.negative = TakeSign(text);
  number.begin = text.next;
  if (TakeDigits(text) == 0) return {number.begin, number.begin, false, false};
  number.end = text.next;
  return number;
}

bool OnlySpaceFrom(const char* next, const char* end) {
  Text rest{next, end};
  SkipSpace(rest);
  return rest.next == rest.end;
}

// Out of range, a number of at most kBoxTextLimit characters is too large when its exponent is
// not negative and too small when it is (its digits alone cannot reach either end).
template <typename Real>
Real NumberValue(const NumberText& number) {
  Real value = 0;
  if (number.begin == number.end) return value;
  const auto result = std::from_chars(number.begin, number.end, value);
  if (result.ec == std::errc::result_out_of_range) {
    value = number.negative_exponent ? Real{0} : std::numeric_limits<Real>::max();
  }
  return number.negative ? -value : value;
}

}  // namespace

int32_t LeadingInteger(const char* box_text) {
  Text text = BoxText(box_text);
  SkipSpace(text);
  const bool negative = TakeSign(text);
  const char* digits = text.next;
  if (TakeDigits(text) == 0) return 0;
  uint64_t magnitude = 0;
  if (std::from_chars(digits, text.next, magnitude).ec != std::errc{}) magnitude = UINT64_MAX;
  if (negative) return magnitude >= uint64_t{1} << 31 ? INT32_MIN : -int32_t(magnitude);
  return magnitude >= uint64_t{INT32_MAX} ? INT32_MAX : int32_t(magnitude);
}

float LeadingNumberAsFloat(const char* text) {
  return NumberValue<float>(FindLeadingNumber(text));
}

int32_t LeadingNumberAsInt32(const char* text) {
  return TruncateToInt32(NumberValue<double>(FindLeadingNumber(text)));
}

// from_chars gives the largest double for a text beyond the range: as typed, that is infinity.
TypedNumber ReadTypedNumber(const char* text, NumberRule rule) {
  const Text whole{text, text + std::strlen(text)};
  const NumberText number =
      rule == NumberRule::kDigits ? FindLeadingDigits(whole) : FindLeadingNumber(whole);
  if (number.begin == number.end) return {false, 0.0};
  double value = NumberValue<double>(number);
  if (value == std::numeric_limits<double>::max()) value = HUGE_VAL;
  if (value == -std::numeric_limits<double>::max()) value = -HUGE_VAL;
  return {OnlySpaceFrom(number.end, whole.end), value};
}
