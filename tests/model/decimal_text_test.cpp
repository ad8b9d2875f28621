/*
 * Pins the text FormatFixed2 writes, first against fixed strings, then against printf over chosen
 * and random bit patterns, then with buffers too small to use. Fixed2 also checks the returned
 * length on each call, so the comparisons cover both results.
 */
#include "model/decimal_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Fixed2(float value) {
  char text[kFixed2TextSize];
  const int length = FormatFixed2(text, int(sizeof text), value);
  EXPECT_EQ(int(std::string(text).size()), length);
  return text;
}

// The width of 3 never pads, as even "inf" fills it; -FLT_MAX needs 44 bytes with its terminator,
// so 64 are enough.
std::string PrintfInCLocale(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%3.2f", double{value});
  return text;
}

TEST(DecimalTextTest, PrintsExactlyTwoDecimals) {
  EXPECT_EQ("1.50", Fixed2(1.5f));
  EXPECT_EQ("-20.00", Fixed2(-20.0f));
  EXPECT_EQ("2.35", Fixed2(2.345f));  // 2.3450000286... as a float
  EXPECT_EQ("0.00", Fixed2(0.0f));
  EXPECT_EQ("-0.00", Fixed2(-0.0f));
  EXPECT_EQ("inf", Fixed2(std::numeric_limits<float>::infinity()));
  EXPECT_EQ("-inf", Fixed2(-std::numeric_limits<float>::infinity()));
  EXPECT_EQ("nan", Fixed2(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ("-340282346638528859811704183484516925440.00", Fixed2(-FLT_MAX));
}

// The test binary never changes its locale, so printf here is the "C" locale's.
TEST(DecimalTextTest, MatchesPrintfForFloatsOfEveryMagnitude) {
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> bits;
  const float ties[] = {0.125f, 0.375f, 2.5f, 0.005f, 0.015f, 1.005f, 1e-40f, 123456.789f};
  for (float value : ties) EXPECT_EQ(PrintfInCLocale(value), Fixed2(value)) << value;
  for (int i = 0; i < 20000; ++i) {
    float value;
    const uint32_t pattern = bits(random);
    // Copying raw bits reaches subnormals and infinities, which a draw over a numeric range would
    // hardly hit.
    std::memcpy(&value, &pattern, sizeof value);
    // NaN is left out because printf's spelling and sign for it differ between C libraries.
    if (std::isnan(value)) continue;
    ASSERT_EQ(PrintfInCLocale(value), Fixed2(value)) << value;
  }
}

TEST(DecimalTextTest, TooSmallABufferGivesAnEmptyText) {
  char text[4] = "xyz";
  EXPECT_EQ(0, FormatFixed2(text, 4, 1.5f));  // "1.50" needs five bytes
  EXPECT_STREQ("", text);
  EXPECT_EQ(0, FormatFixed2(text, 0, 1.5f));
}

}  // namespace
