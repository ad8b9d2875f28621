// Conversions to 32-bit integers that are defined for every input: of floating-point values,
// and of 64-bit sums and differences of 32-bit coordinates.
#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero. Values beyond the 32-bit range saturate at its ends; NaN gives 0.
// (A plain cast of such values is undefined behaviour.)
inline int32_t TruncateToInt32(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return INT32_MAX;
  if (v <= -2147483648.0L) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// True when v truncates to a 32-bit integer without saturating.
inline bool FitsInt32(long double v) {
  return !std::isnan(v) && v > -2147483649.0L && v < 2147483648.0L;
}

// Values beyond the 32-bit range saturate at its ends.
inline int32_t SaturateToInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
