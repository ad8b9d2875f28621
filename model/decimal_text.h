// Decimal texts of the model's floats, the same whatever locale the program runs in.
#pragma once

// Room for the longest "%3.2f" text of a float: 39 digits, a sign, the point, two decimals.
constexpr int kFixed2TextSize = 48;

// Writes value as C's "%3.2f" writes it in the "C" locale (the float promoted to double,
// exactly two decimals, "inf", "-inf", "nan" for the non-finite ones) and returns its length.
// Returns 0, with an empty text when size > 0, when the buffer is too small.
int FormatFixed2(char* buffer, int size, float value);

// The most decimals FormatFixed writes: enough to tell apart any two finite floats that differ
// (the smallest differ in the 46th decimal).
constexpr int kMostDecimals = 48;
// Room for the longest such text: 39 digits, a sign, the point and kMostDecimals decimals.
constexpr int kFixedTextSize = 40 + 1 + kMostDecimals + 1;

// As FormatFixed2, with the given number of decimals (0 to kMostDecimals).
int FormatFixed(char* buffer, int size, float value, int decimals);

// The fewest decimals, two at least, at which the texts of a and b differ; two when no number
// of decimals tells them apart (equal values, two NaNs).
int DecimalsToTellApart(float a, float b);
