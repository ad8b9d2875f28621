// Decimal texts of the model's floats, the same whatever locale the program runs in.
#pragma once

// Room for the longest "%3.2f" text of a float: 39 digits, a sign, the point, two decimals.
constexpr int kFixed2TextSize = 48;

// Writes value as C's "%3.2f" writes it in the "C" locale (the float promoted to double,
// exactly two decimals, "inf", "-inf", "nan" for the non-finite ones) and returns its length.
// Returns 0, with an empty text when size > 0, when the buffer is too small.
int FormatFixed2(char* buffer, int size, float value);
