// The boxes of the parameter dialogs: each shows one field of flight_model and reads it back
// by its rule. They act on the running dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dialogs/text_to_number.h"
#include "model/flight_model.h"

// An integer field, shown in plain decimal and read back by one of the text-to-number rules:
// kDigits as LeadingInteger, kNumber as LeadingNumberAsInt32. The unit follows the limits in
// the box's mark (" lb", "°"); `bound` names, in the mark's words, what another box makes of it.
struct IntegerBox {
  int control;
  int32_t FlightModel::*field;
  NumberRule rule;
  const char* unit = "";
  const char* bound = nullptr;
};

// A float field, shown with two decimals ("%3.2f") and read back as the leading number
// rounded to the nearest float.
struct DecimalBox {
  int control;
  float FlightModel::*field;
  const char* unit = "";
};

// A flag field in an automatic check box.
struct FlagBox {
  int control;
  int32_t FlightModel::*field;
};

void ShowBox(const IntegerBox& box);
void ShowBox(const DecimalBox& box);
// Checked when the field is 1 or more: a flag loaded out of range shows as ClampModel would
// leave it, so OK without a change stores what Cancel would.
void ShowBox(const FlagBox& box);

// What OK does with a box: its text (at most the first kBoxTextLimit characters) by its rule
// into the field of `into`; disabled boxes read the same. OK reads into flight_model, the marks
// into a copy that they then bring within the limits as the dialog's end does.
void ReadBox(const IntegerBox& box, FlightModel& into);
void ReadBox(const DecimalBox& box, FlightModel& into);
void ReadBox(const FlagBox& box, FlightModel& into);

// Marks the box while OK would not keep its text as it is, with a tip naming the field's limits
// and what OK makes of it ("0 - 500000 lb: OK makes it 7500"), and takes the mark away once it
// would: `read` is the model the boxes give, `kept` the same within the limits.
void MarkBox(const IntegerBox& box, const FlightModel& read, const FlightModel& kept);
void MarkBox(const DecimalBox& box, const FlightModel& read, const FlightModel& kept);

template <typename Box, size_t N>
void ShowBoxes(const Box (&boxes)[N]) {
  for (const Box& box : boxes) ShowBox(box);
}

template <typename Box, size_t N>
void ReadBoxes(const Box (&boxes)[N], FlightModel& into) {
  for (const Box& box : boxes) ReadBox(box, into);
}

template <typename Box, size_t N>
void MarkBoxes(const Box (&boxes)[N], const FlightModel& read, const FlightModel& kept) {
  for (const Box& box : boxes) MarkBox(box, read, kept);
}
