// The coordinate text of an outline point, as the status strip and the live drag text show it.
#pragma once

constexpr int kPointTextBufferSize = 64;
// The inches in a metre that feet-and-inches texts are written with, and read back by.
constexpr double kTextInchesPerMetre = 39.37;

// The coordinate text of a point (metres, or feet and inches by metric_units) for point
// `index` (shown counted from 1); returns its length. The buffer holds kPointTextBufferSize
// bytes; a text that would not fit is cut short and the length is that of what was written.
int FormatPointText(char* buffer, int index, float x_metres, float y_metres);
#include <cstdint>

struct OutlinePoint;
// One model coordinate as the status strip gives it, without padding: "2.08" in metres,
// "6'10\"" in feet and inches. Returns its length (cut short to size - 1 characters).
int FormatCoordinateText(char* buffer, int size, int32_t units);
// A point's position in model units as the status strip gives it, without the point's number
// and padding: "2.08, 0.79" in metres, "6'10\", 2'7\"" in feet. Returns its length (cut short
// to size - 1 characters).
int FormatPositionText(char* buffer, int size, OutlinePoint p);
// The text of outline point `index` where it stands: its model coordinates over
// units_per_meter, the same text the status strip and the live drag text show for it.
int FormatOutlinePointText(char* buffer, int index);
