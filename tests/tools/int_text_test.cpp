// fmdtool's integers: the text of std::to_chars for every value, the short ones that take the
// quick path, the edges of that path and the ends of the range.
#include "tools/int_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tools/json_text.h"

namespace {

std::string ToChars(int64_t value) {
  char text[kIntTextSize];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Written(int64_t value) {
  char text[kIntTextSize];
  return std::string(text, WriteInt(text, value));
}

TEST(IntTextTest, IntegersAreWrittenAsToCharsWritesThem) {
  std::vector<int64_t> values;
  for (int64_t v = -20000; v <= 20000; ++v) values.push_back(v);
  for (int64_t v : {int64_t{INT32_MIN}, int64_t{INT32_MAX}, int64_t{-2147483647}, int64_t{1} << 40,
                    std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    values.push_back(v);
  }
  for (int64_t v : values) {
    ASSERT_EQ(ToChars(v), Written(v)) << v;
    std::string appended = "x";
    AppendInt(appended, v);
    ASSERT_EQ("x" + ToChars(v), appended) << v;
  }
}

}  // namespace
