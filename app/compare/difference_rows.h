// The lines of the Differences dialog: each parameter that differs, named as the parameter
// dialogs label it, each outline point that differs, numbered as the status strip numbers it,
// and the speed estimates of both models.
#pragma once

#include "model/decimal_text.h"
#include "model/model_differences.h"

constexpr int kDifferenceRowSize = 320;
// Every field and point, a line when there are none, and the two speeds.
constexpr int kMostDifferenceRows = kParameterCount + kComparedPointCount + 3;

struct DifferenceRows {
  int count;
  char text[kMostDifferenceRows][kDifferenceRowSize];
};

// The label of field 0..31 as the dialogs show it, with the column head where one label
// covers several boxes: "Dry Weight", "Thrust Produced: Maximum".
const char* FieldLabel(int field);

// Room for a field's value as FormatFieldValues writes it.
constexpr int kFieldValueTextSize = kFixedTextSize + 16;

// Field 0..31 of two models as the dialogs show it (a float with two decimals, or as many more
// as tell the two values apart; "Yes" or "No" for a check box; "Prop" or "Jet"), each into a
// buffer of kFieldValueTextSize.
void FormatFieldValues(int field, const FlightModel& a, const FlightModel& b, char* a_text,
                       char* b_text);

// The rows for `here` (the document) against `other`: "Dry Weight: this 5000, other 6000",
// "Vertex 8: this -1.00, 4.92; other -1.25, 4.92" (positions in the view's units), then
// "Max speed: this 244, other 250" and the same for the minimum.
void FormatDifferenceRows(const ModelFileContent& here, const ModelFileContent& other,
                          DifferenceRows* rows);
