// Fuzz target for the rules by which the parameter dialogs read a box's text as a number: any
// bytes must read without a crash or undefined behaviour, only the first kBoxTextLimit
// characters may count, a float is never infinite or not a number, and the text of a value
// read must read back as that very value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/text_to_number.h"

namespace {

struct Values {
  int32_t integer;
  float real;
  int32_t truncated;
};

Values Read(const char* text) {
  return {LeadingInteger(text), LeadingNumberAsFloat(text), LeadingNumberAsInt32(text)};
}

bool Same(const Values& a, const Values& b) {
  return a.integer == b.integer && std::memcmp(&a.real, &b.real, sizeof a.real) == 0 &&
         a.truncated == b.truncated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static char text[4096];
  if (size >= sizeof text) return 0;
  std::memcpy(text, data, size);
  text[size] = '\0';
  const Values values = Read(text);
  if (!std::isfinite(values.real)) std::abort();

  // What lies beyond the box's limit changes nothing.
  char box[kBoxTextLimit + 1];
  const size_t kept = size < sizeof box - 1 ? size : sizeof box - 1;
  std::memcpy(box, text, kept);
  box[kept] = '\0';
  if (!Same(values, Read(box))) std::abort();

  // A value's own text reads back as the same value.
  char shown[64];
  std::snprintf(shown, sizeof shown, "%d", values.integer);
  if (LeadingInteger(shown) != values.integer || LeadingNumberAsInt32(shown) != values.integer) {
    std::abort();
  }
  std::snprintf(shown, sizeof shown, "%d", values.truncated);
  if (LeadingNumberAsInt32(shown) != values.truncated) std::abort();
  std::snprintf(shown, sizeof shown, "%.9g", double(values.real));
  const float again = LeadingNumberAsFloat(shown);
  if (std::memcmp(&again, &values.real, sizeof again) != 0) std::abort();
  return 0;
}
