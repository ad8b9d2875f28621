/*
 * Typed coordinate texts go through ReadPlaceText, and the returned reading and the stored model
 * units are both checked. The tables cover accepted texts in metres and feet, malformed ones, and
 * lengths too large for 32 bits. The last test feeds the output of FormatCoordinateText back in,
 * so reader and formatter must change together.
 */
#include "dialogs/place_text.h"

#include <gtest/gtest.h>

#include <string>

#include "render/point_text.h"
#include "tests/support/core_fixture.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kUnits = 24;  // model units a metre

TEST(PlaceTextTest, BothFormsReadInEitherViewBareNumbersInTheViewsUnits) {
  // Results round to the nearest unit: 7.08 m * 24 = 169.92 gives 170, and 5' 3.5" is 63.5 *
  // 0.0254 * 24 = 38.71, giving 39.
  const struct {
    const char* text;
    int metric;
    int32_t units;
  } cases[] = {
      {"7.08", 1, 170},       {" 7.08 ", 1, 170},    {"-0.5", 1, -12},
      {"+1", 1, 24},          {".5", 1, 12},         {"5.", 1, 120},
      {"7.08 m", 1, 170},     {"7.08m", 1, 170},     {"- 2 M", 1, -48},
      {"23'3\"", 1, 170},     {"6'10\"", 1, 50},     {"-0'7\"", 1, -4},
      {"5'", 1, 37},          {"10\"", 1, 6},        {"5' 3.5\"", 1, 39},
      {"5'3", 1, 38},         {"5'3''", 1, 38},      {"5 ' 3 \"", 1, 38},
      {"23.25", 0, 170},      {"7.08 m", 0, 170},    {"23'3\"", 0, 170},
      {"-1", 0, -7},          {"0", 0, 0},           {"89478485", 1, 2147483640},
      {"-89478485.29", 1, -2147483647},
  };
  for (const auto& c : cases) {
    int32_t units = 12345;
    EXPECT_EQ(PlaceReading::kRead, ReadPlaceText(c.text, c.metric, kUnits, &units)) << c.text;
    EXPECT_EQ(c.units, units) << c.text;
  }
}

TEST(PlaceTextTest, ATextThatIsNotWhollyALengthIsRefusedUntouched) {
  // A plain strtod would take "1e3", "nan", "inf" and "0x10", so these rows pin a narrower
  // grammar.
  for (const char* text :
       {"", " ", "abc", "7.08.1", "7,08", "1e3", "7 m m", "--1", "5'3\"x", "'", "\"", "m", "-",
        "5''3", "3\"4'", "nan", "inf", "0x10", "7.08 ft", "5'-3\"", "12 34"}) {
    int32_t units = 12345;
    EXPECT_EQ(PlaceReading::kNotALength, ReadPlaceText(text, 1, kUnits, &units)) << text;
    EXPECT_EQ(12345, units) << text;
  }
}

TEST(PlaceTextTest, APlaceBeyondThe32BitPlanIsRefused) {
  // Overflows even a double, yet must still count as a length that is too big, not as malformed
  // text.
  const std::string huge = "1" + std::string(400, '0');
  for (const char* text :
       {"89478486", "-89478486", "293565000'", "3522769000\"", huge.c_str()}) {
    int32_t units = 12345;
    EXPECT_EQ(PlaceReading::kBeyondThePlan, ReadPlaceText(text, 1, kUnits, &units)) << text;
    EXPECT_EQ(12345, units) << text;
  }
}

// What the box shows of a coordinate reads back to a coordinate the status strip shows the
// same, in both units: OK on an untouched box never moves the point to another text.
class PlaceTextRoundTrip : public CoreFixture {};

TEST_F(PlaceTextRoundTrip, EveryShownCoordinateReadsBackToTheSameText) {
  for (int metric : {1, 0}) {
    // The formatter gets no unit argument, so this option must match the flag passed to
    // ReadPlaceText.
    display_options.metric_units = metric;
    for (int32_t u = -3000; u <= 3000; ++u) {
      char shown[kPointTextBufferSize];
      FormatCoordinateText(shown, sizeof shown, u);
      int32_t back = 0;
      ASSERT_EQ(PlaceReading::kRead, ReadPlaceText(shown, metric, kUnits, &back)) << shown;
      char again[kPointTextBufferSize];
      FormatCoordinateText(again, sizeof again, back);
      ASSERT_STREQ(shown, again) << u;
      if (metric) {
        ASSERT_EQ(u, back) << shown;  // a hundredth of a metre is finer than a unit
      }
    }
  }
}

}  // namespace
