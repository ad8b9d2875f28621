// The boxes of the parameter dialogs: each shows one field of flight_model and reads it back
// by its rule. They act on the running dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/flight_model.h"

// An integer field, shown in plain decimal and read back by one of the text-to-number rules.
struct IntegerBox {
  int control;
  int32_t FlightModel::*field;
  int32_t (*read)(const char* text);
};

// A float field, shown with two decimals ("%3.2f") and read back as the leading number
// rounded to the nearest float.
struct DecimalBox {
  int control;
  float FlightModel::*field;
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

// Each reads at most the box's first kBoxTextLimit characters; disabled boxes read the same.
void ReadBox(const IntegerBox& box);
void ReadBox(const DecimalBox& box);
void ReadBox(const FlagBox& box);

template <typename Box, size_t N>
void ShowBoxes(const Box (&boxes)[N]) {
  for (const Box& box : boxes) ShowBox(box);
}

template <typename Box, size_t N>
void ReadBoxes(const Box (&boxes)[N]) {
  for (const Box& box : boxes) ReadBox(box);
}
