#include "dialogs/place_text.h"

#include <cmath>

#include "render/point_text.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void SkipSpaces(const char** p) {
  while (**p == ' ' || **p == '\t') ++*p;
}

// Digits with at most one decimal point and at least one digit; no exponent, no locale.
bool ReadDecimal(const char** p, double* value) {
  double whole = 0, scale = 1;
  bool digits = false, point = false;
  for (;; ++*p) {
    const char c = **p;
    if (IsDigit(c)) {
      digits = true;
      if (point) scale /= 10;
      whole = whole * 10 + (c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  *value = whole * scale;
  return digits;
}

// The inch mark: " or two apostrophes.
bool TakeInchMark(const char** p) {
  if (**p == '"') {
    ++*p;
    return true;
  }
  if ((*p)[0] == '\'' && (*p)[1] == '\'') {
    *p += 2;
    return true;
  }
  return false;
}

// What follows the first number: the feet mark and the inches, the inch mark, the metre mark or
// nothing. Returns false when the text is no length.
bool ReadAfterNumber(const char** p, double number, int metric_units, double* metres) {
  constexpr double kInchesPerFoot = 12;
  if (TakeInchMark(p)) {
    *metres = number / kTextInchesPerMetre;
  } else if (**p == '\'') {
    ++*p;
    SkipSpaces(p);
    double inches = 0;
    if ((IsDigit(**p) || **p == '.') && !ReadDecimal(p, &inches)) return false;
    SkipSpaces(p);
    TakeInchMark(p);
    *metres = (number * kInchesPerFoot + inches) / kTextInchesPerMetre;
  } else if (**p == 'm' || **p == 'M') {
    ++*p;
    *metres = number;
  } else {
    *metres = metric_units ? number : number * kInchesPerFoot / kTextInchesPerMetre;
  }
  return true;
}

}  // namespace

PlaceReading ReadPlaceText(const char* text, int metric_units, int32_t units_per_meter,
                           int32_t* units) {
  const char* p = text;
  SkipSpaces(&p);
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  SkipSpaces(&p);
  double number = 0, metres = 0;
  if (!ReadDecimal(&p, &number)) return PlaceReading::kNotALength;
  SkipSpaces(&p);
  if (!ReadAfterNumber(&p, number, metric_units, &metres)) return PlaceReading::kNotALength;
  SkipSpaces(&p);
  if (*p != '\0') return PlaceReading::kNotALength;
  const double place = std::round((negative ? -metres : metres) * units_per_meter);
  if (!(std::fabs(place) <= kFarthestPlace)) return PlaceReading::kBeyondThePlan;
  *units = static_cast<int32_t>(place);
  return PlaceReading::kRead;
}
