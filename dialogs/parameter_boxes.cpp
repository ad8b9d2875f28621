#include "dialogs/parameter_boxes.h"

#include <charconv>

#include "boundary/window_services.h"
#include "dialogs/text_to_number.h"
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

void ReadBox(const IntegerBox& box) {
  flight_model.*box.field = box.read(ReadText(box.control).text);
}

void ReadBox(const DecimalBox& box) {
  flight_model.*box.field = LeadingNumberAsFloat(ReadText(box.control).text);
}

void ReadBox(const FlagBox& box) {
  flight_model.*box.field = PlatformIsButtonChecked(box.control) ? 1 : 0;
}
