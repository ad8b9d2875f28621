#include "render/point_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/core_fixture.h"
#include "tests/support/german_locale.h"
#include "tests/support/temp_directory.h"
#include "view/view_state.h"

namespace {

class PointTextTest : public CoreFixture {
 protected:
  std::string Format(int index, float x, float y) {
    char buffer[kPointTextBufferSize];
    const int length = FormatPointText(buffer, index, x, y);
    EXPECT_EQ(std::strlen(buffer), size_t(length));
    return std::string(buffer, length);
  }
};

TEST_F(PointTextTest, MetresRightAlignedInFiveWithTwoDecimals) {
  const struct {
    int index;
    float x, y;
    const char* text;
  } cases[] = {
      {1, 50 / 24.0f, 19 / 24.0f, "Vertex 2:   2.08,  0.79     "},
      {0, 141 / 24.0f, 0.0f, "Vertex 1:   5.88,  0.00     "},
      {9, -72 / 24.0f, -118 / 24.0f, "Vertex 10:  -3.00, -4.92     "},
      {18, 1234.567f, -0.004f, "Vertex 19:  1234.57, -0.00     "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, Format(c.index, c.x, c.y));
}

// Inches rounded half away from zero; the sign stands in front of the feet, so the inch part
// is never negative and a value under a foot still shows that it is negative.
TEST_F(PointTextTest, FeetAndInches) {
  display_options.metric_units = 0;
  const struct {
    int index;
    float x, y;
    const char* text;
  } cases[] = {
      {1, 50 / 24.0f, 19 / 24.0f, "Vertex 2: 6'10\", 2'7\"     "},
      {3, 50 / 24.0f, -19 / 24.0f, "Vertex 4: 6'10\", -2'7\"     "},
      {7, -24 / 24.0f, 118 / 24.0f, "Vertex 8: -3'3\", 16'2\"     "},
      {0, 0.0f, -7 / 39.37f, "Vertex 1: 0'0\", -0'7\"     "},
      {0, 0.5f / 39.37f, -0.5f / 39.37f, "Vertex 1: 0'1\", -0'1\"     "},
      {0, 12 / 39.37f, -12 / 39.37f, "Vertex 1: 1'0\", -1'0\"     "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, Format(c.index, c.x, c.y));
}

TEST_F(PointTextTest, ExtremeValuesStayInTheBuffer) {
  display_options.metric_units = 0;
  // Beyond the 32-bit range the inches saturate.
  EXPECT_EQ("Vertex 19: -178956970'8\", 178956970'7\"     ",
            Format(18, INT32_MIN / 24.0f, INT32_MAX / 24.0f));
  display_options.metric_units = 1;
  const std::string metric = Format(18, 3.4e38f, -3.4e38f);
  EXPECT_EQ(size_t(kPointTextBufferSize - 1), metric.size());
  EXPECT_EQ(0u, metric.find("Vertex 19:  339999995214436424907732413799364296704.00, -"));
}

// A numeric locale of the user's (German writes "2,08") must not reach the text. Where the
// machine has no such locale, one is generated for the test if the tools for it are there.
class PointTextLocaleTest : public PointTextTest {
 protected:
  static void SetUpTestSuite() {
    generated_ = MakeTempDirectory("kvn-locale-");
    UseGermanLocale(LC_NUMERIC, generated_);
  }
  static void TearDownTestSuite() {
    ForgetGermanLocale();
    if (!generated_.empty()) std::filesystem::remove_all(generated_);
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

  static inline std::filesystem::path generated_;
};

TEST_F(PointTextLocaleTest, DecimalPointWhateverTheNumericLocale) {
  if (std::setlocale(LC_NUMERIC, kGermanLocale) == nullptr) {
    GTEST_SKIP() << "no German locale, and none could be generated";
  }
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 2.08);
  ASSERT_STREQ("2,08", probe) << "the locale is in force";
  EXPECT_EQ("Vertex 2:   2.08,  0.79     ", Format(1, 50 / 24.0f, 19 / 24.0f));
}

}  // namespace
