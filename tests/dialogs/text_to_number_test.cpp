/*
 * Pins down how typed text becomes a number: parsing takes the longest valid numeric start,
 * ignores what follows, and gives 0 when there is none. LeadingInteger stops at the first
 * character after the digits, LeadingNumberAsInt32 also reads fraction and exponent before
 * truncating, and LeadingNumberAsFloat keeps a single precision value. Results out of range
 * saturate at the limits of the type.
 */
#include "dialogs/text_to_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

// One text with the results of both integer readers, which differ once an exponent counts: "1e4"
// is 1 for the first and 10000 for the second.
struct IntegerCase {
  const char* text;
  int32_t leading_integer;
  int32_t truncated_number;
};

// An exponent without digits is dropped, so "1e+" is 1. "2.5e-1" gives 2 and 0, because the second
// reader truncates 0.25. There is no hexadecimal: "0x10" stops at the x.
TEST(TextToNumberTest, IntegerRulesTakeOnlyTheLeadingNumericPart) {
  const IntegerCase cases[] = {
      {"5000.9", 5000, 5000},
      {"1e4", 1, 10000},
      {"299.9", 299, 299},
      {"-0.5", 0, 0},
      {"12.9", 12, 12},
      {"  \t-42abc", -42, -42},
      {"+17", 17, 17},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {"+-5", 0, 0},
      {"- 5", 0, 0},
      {".5", 0, 0},
      {".", 0, 0},
      {"1e", 1, 1},
      {"1e+", 1, 1},
      {"2E+3", 2, 2000},
      {"2.5e-1", 2, 0},
      {"0x10", 0, 0},
      {"7 8", 7, 7},
      {"1.2.3", 1, 1},
      {"-1e4", -1, -10000},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(c.leading_integer, LeadingInteger(c.text)) << c.text;
    EXPECT_EQ(c.truncated_number, LeadingNumberAsInt32(c.text)) << c.text;
  }
}

TEST(TextToNumberTest, IntegersBeyondThirtyTwoBitsSaturate) {
  const IntegerCase cases[] = {
      {"2147483647", INT32_MAX, INT32_MAX},
      {"2147483648", INT32_MAX, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MIN},
      {"-2147483649", INT32_MIN, INT32_MIN},
      {"99999999999999999999999999999999999999", INT32_MAX, INT32_MAX},
      {"-99999999999999999999999999999999999999", INT32_MIN, INT32_MIN},
      {"1e10", 1, INT32_MAX},
      {"-1e10", -1, INT32_MIN},
      {"1e99999", 1, INT32_MAX},
      {"-1e99999", -1, INT32_MIN},
      {"1e-99999", 1, 0},
      {"2147483647.9", INT32_MAX, INT32_MAX},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(c.leading_integer, LeadingInteger(c.text)) << c.text;
    EXPECT_EQ(c.truncated_number, LeadingNumberAsInt32(c.text)) << c.text;
  }
}

struct FloatCase {
  const char* text;
  float value;
};

// The words "inf" and "nan" count as text without a number and give 0, and "1e39" gives FLT_MAX,
// so no infinity or NaN reaches the model from these texts.
TEST(TextToNumberTest, FloatsRoundToTheNearestSinglePrecisionValue) {
  const FloatCase cases[] = {
      {"2.35", 2.35f},
      {"0.2", 0.2f},
      {"-20.00", -20.0f},
      {"1e4", 1e4f},
      {"5.", 5.0f},
      {".5", 0.5f},
      {"+.25", 0.25f},
      {" 1.5kg", 1.5f},
      {"abc", 0.0f},
      {"inf", 0.0f},
      {"nan", 0.0f},
      {"1.5e", 1.5f},
      {"3.4028235e38", FLT_MAX},
      {"1e39", FLT_MAX},
      {"-1e39", -FLT_MAX},
      {"1e99999", FLT_MAX},
      {"-1e99999", -FLT_MAX},
      {"999999999999999999999999999999999999999", FLT_MAX},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(c.value, LeadingNumberAsFloat(c.text)) << c.text;
}

// 0.0f and -0.0f compare equal, so only signbit can tell whether the sign was kept.
TEST(TextToNumberTest, FloatsTooSmallToRepresentBecomeZeroOfTheirSign) {
  EXPECT_EQ(0.0f, LeadingNumberAsFloat("1e-99999"));
  EXPECT_FALSE(std::signbit(LeadingNumberAsFloat("1e-99999")));
  EXPECT_TRUE(std::signbit(LeadingNumberAsFloat("-1e-99999")));
  EXPECT_TRUE(std::signbit(LeadingNumberAsFloat("-0")));
}

TEST(TextToNumberTest, OnlyTheFirstThirtyNineCharactersAreRead) {
  const std::string digits(kBoxTextLimit, '1');
  const float read = LeadingNumberAsFloat((digits + "999").c_str());
  EXPECT_EQ(LeadingNumberAsFloat(digits.c_str()), read);
  EXPECT_LT(read, FLT_MAX);  // forty-two digits would be beyond the float range
  // The exponent beyond the limit is not seen.
  const std::string padded = std::string(kBoxTextLimit - 1, ' ') + "5e3";
  // The 5 is the thirty-ninth character, so "e3" is cut off. Leading blanks use up the limit too,
  // and a 7 after 39 of them is never reached.
  EXPECT_EQ(5, LeadingNumberAsInt32(padded.c_str()));
  EXPECT_EQ(0, LeadingInteger((std::string(kBoxTextLimit, ' ') + "7").c_str()));
}

}  // namespace
