/*
 * Converts the integers that WriteInt does not take from its table.
 */
#include "tools/int_text.h"

#include <charconv>

char* WriteLongInt(char* at, int64_t value) {
  // The longest int64_t text is exactly 20 characters, so to_chars cannot run out of room.
  return std::to_chars(at, at + kIntTextSize, value).ptr;
}
