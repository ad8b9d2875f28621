#include "dialogs/parameter_boxes.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "boundary/window_services.h"
#include "model/decimal_text.h"

namespace {

// The box's text as the conversion rules read it.
struct BoxText {
  char text[kBoxTextLimit + 1];
};

BoxText ReadText(int control) {
  BoxText box{};
  PlatformGetControlText(control, box.text, int(sizeof box.text));
  return box;
}

// The box's text for its mark: the conversion rules look at no more than kBoxTextLimit
// characters, so a longer text is never kept as it is.
struct SeenText {
  char text[kBoxTextLimit + 2];
  bool too_long;
};

SeenText SeeText(int control) {
  SeenText seen{};
  seen.too_long = PlatformGetControlText(control, seen.text, int(sizeof seen.text)) > kBoxTextLimit;
  return seen;
}

int32_t ReadInteger(const IntegerBox& box, const char* text) {
  return box.rule == NumberRule::kDigits ? LeadingInteger(text) : LeadingNumberAsInt32(text);
}

// A limit as the dialogs' range texts give it: "10.0", "0.3", not "10.00".
void FormatLimit(char* buffer, int size, float value) {
  FormatFixed2(buffer, size, value);
  const size_t length = std::strlen(buffer);
  if (length >= 4 && buffer[length - 1] == '0' && buffer[length - 3] == '.') {
    buffer[length - 1] = '\0';
  }
}

void FormatLimit(char* buffer, int size, int32_t value) {
  std::snprintf(buffer, size_t(size), "%d", int(value));
}

// "LOW - HIGH UNIT: OK makes it VALUE", and what binds it when its own limits do not explain it.
void ShowMark(int control, const char* low, const char* high, const char* unit, const char* kept,
              const char* bound) {
  char tip[256];
  std::snprintf(tip, sizeof tip, "%s - %s%s: OK makes it %s%s%s%s", low, high, unit, kept,
                bound ? " (" : "", bound ? bound : "", bound ? ")" : "");
  PlatformMarkControl(control, tip);
}

}  // namespace

void ShowBox(const IntegerBox& box) {
  char text[16];
  const auto result = std::to_chars(text, text + sizeof text - 1, flight_model.*box.field);
  *result.ptr = '\0';
  PlatformSetControlText(box.control, text);
}

// A float loaded out of range can print longer than the box is read back (up to 43 characters
// for -3.4e38); its first 39 characters still give a value beyond the same limit, so the field
// ends where ClampModel would have put it.
void ShowBox(const DecimalBox& box) {
  char text[kFixed2TextSize];
  FormatFixed2(text, int(sizeof text), flight_model.*box.field);
  PlatformSetControlText(box.control, text);
}

void ShowBox(const FlagBox& box) {
  PlatformSetButtonCheck(box.control, flight_model.*box.field >= 1 ? 1 : 0);
}

void ReadBox(const IntegerBox& box, FlightModel& into) {
  into.*box.field = ReadInteger(box, ReadText(box.control).text);
}

void ReadBox(const DecimalBox& box, FlightModel& into) {
  into.*box.field = LeadingNumberAsFloat(ReadText(box.control).text);
}

void ReadBox(const FlagBox& box, FlightModel& into) {
  into.*box.field = PlatformIsButtonChecked(box.control) ? 1 : 0;
}

// The text is kept when it is one number alone and that number is the value OK leaves: "12.9"
// in a box OK truncates, "5000.9" or "1e4" in one it reads as digits, "abc", an empty box and a
// value beyond the limits are all marked.
void MarkBox(const IntegerBox& box, const FlightModel& read, const FlightModel& kept) {
  const SeenText seen = SeeText(box.control);
  const TypedNumber typed = ReadTypedNumber(seen.text, box.rule);
  const int32_t value = kept.*box.field;
  if (!seen.too_long && typed.alone && typed.value == double(value)) {
    PlatformMarkControl(box.control, nullptr);
    return;
  }
  char low[16], high[16], made[16];
  FormatLimit(low, sizeof low, kModelMinimum.*box.field);
  FormatLimit(high, sizeof high, kModelMaximum.*box.field);
  FormatLimit(made, sizeof made, value);
  // Within its own limits, the box was moved by another one.
  const int32_t own = read.*box.field;
  const bool bound = box.bound && own >= kModelMinimum.*box.field &&
                     own <= kModelMaximum.*box.field && own != value;
  ShowMark(box.control, low, high, box.unit, made, bound ? box.bound : nullptr);
}

// A float is kept when the number alone rounds to the value OK leaves: "2.345" is kept as the
// float nearest to it.
void MarkBox(const DecimalBox& box, const FlightModel&, const FlightModel& kept) {
  const SeenText seen = SeeText(box.control);
  const TypedNumber typed = ReadTypedNumber(seen.text, NumberRule::kNumber);
  const float value = kept.*box.field;
  if (!seen.too_long && typed.alone && LeadingNumberAsFloat(seen.text) == value) {
    PlatformMarkControl(box.control, nullptr);
    return;
  }
  char low[kFixed2TextSize], high[kFixed2TextSize], made[kFixed2TextSize];
  FormatLimit(low, sizeof low, kModelMinimum.*box.field);
  FormatLimit(high, sizeof high, kModelMaximum.*box.field);
  FormatFixed2(made, sizeof made, value);
  ShowMark(box.control, low, high, box.unit, made, nullptr);
}
