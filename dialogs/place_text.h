// How the Point dialog turns a typed coordinate into a model coordinate: a length in metres, or
// in feet and inches as the status strip writes them. Unlike the parameter boxes, a text that
// is not wholly a length is refused, never read as 0: a point must not jump to the origin
// because of a typing slip.
#pragma once

#include <cstdint>

enum class PlaceReading { kRead, kNotALength, kBeyondThePlan };

// The largest coordinate, either way, a point can be given: a drag reaches the whole 32-bit
// model range, with the view panned and zoomed out.
constexpr int32_t kFarthestPlace = INT32_MAX;

// One coordinate, with white space allowed around its parts and an optional sign in front:
// "7.08" is metres where the view shows metres and feet where it shows feet; "7.08 m" is metres
// and 23'3" (also 23', 3", 23' 3.5", 23'3 and 23'3'') feet and inches, whatever the view shows.
// Inches are those the status strip writes with. Sets *units to the nearest model unit at
// units_per_meter when the text is read.
PlaceReading ReadPlaceText(const char* text, int metric_units, int32_t units_per_meter,
                           int32_t* units);
