/*
 * Checks the text form of blueprint settings in both directions: settings are written to text,
 * read back and compared, and damaged texts must be refused with a fitting reason. One sample
 * record feeds most tests; small wrappers turn the buffer-and-size calls into strings. The refusal
 * cases are made by editing one line of a good text, so each fails for a single known cause.
 */
#include "view/blueprint_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

BlueprintSettings Sample() {
  BlueprintSettings s{};
  // The space in the name matters: a value runs to the end of its line, not to the next blank.
  std::strcpy(s.image, "../drawings/spitfire plan.png");
  s.scale = 0.1234567890123;
  s.centre_x = -12.5;
  // A third has no finite binary or decimal form, so it only survives the round trip if enough
  // digits are written.
  s.centre_y = 1.0 / 3;
  s.opacity = 75;
  s.shown = 0;
  return s;
}

std::string Text(const BlueprintSettings& s) {
  char buffer[kBlueprintTextSize];
  const size_t size = FormatBlueprintText(s, buffer, sizeof buffer);
  // Built from the returned size, so a refused write, which returns 0, gives an empty string.
  return std::string(buffer, size);
}

int Parse(const std::string& text, BlueprintSettings* s, std::string* reason = nullptr) {
  // Starts empty so that the copy below reads a terminated string even if nothing is written to
  // it.
  char why[160] = "";
  const int parsed = ParseBlueprintText(text.data(), text.size(), s, why, sizeof why);
  if (reason) *reason = why;
  return parsed;
}

TEST(BlueprintTextTest, WritesOneSettingALine) {
  EXPECT_EQ(
      "KVN_Blueprint 1\r\n"
      "image ../drawings/spitfire plan.png\r\n"
      "scale 0.1234567890123\r\n"
      "centre_x -12.5\r\n"
      "centre_y 0.3333333333333333\r\n"
      "opacity 75\r\n"
      "shown 0\r\n",
      Text(Sample()));
}

// Every double comes back to the bit; LF line ends and blank lines read as well.
TEST(BlueprintTextTest, RoundTripsExactly) {
  const BlueprintSettings in = Sample();
  BlueprintSettings out;
  ASSERT_EQ(1, Parse(Text(in), &out));
  EXPECT_STREQ(in.image, out.image);
  EXPECT_EQ(in.scale, out.scale);
  EXPECT_EQ(in.centre_x, out.centre_x);
  EXPECT_EQ(in.centre_y, out.centre_y);
  EXPECT_EQ(in.opacity, out.opacity);
  EXPECT_EQ(in.shown, out.shown);
  std::string lf = Text(in);
  for (size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
  ASSERT_EQ(1, Parse(lf + "\n\n", &out));
  EXPECT_EQ(in.centre_y, out.centre_y);
}

// Any setting out of order reads the same.
TEST(BlueprintTextTest, SettingsMayComeInAnyOrder) {
  BlueprintSettings out;
  ASSERT_EQ(1, Parse("KVN_Blueprint 1\nshown 1\nopacity 25\ncentre_y 2\ncentre_x 3\n"
                     "scale 4\nimage a.png\n",
                     &out));
  EXPECT_EQ(4, out.scale);
  EXPECT_EQ(25, out.opacity);
  EXPECT_STREQ("a.png", out.image);
}

// What the reader refuses, and the reason it gives.
TEST(BlueprintTextTest, RefusesGarbageMissingFieldsAndAbsurdNumbers) {
  const std::string good = Text(Sample());
  // Puts a new value on one line of the good text: with("scale", "0") turns "scale
  // 0.1234567890123" into "scale 0" and keeps the line end. The newline searched for before the
  // key ties the match to a line's start; the + 1 then skips it. The key must be in the text,
  // since a failed search would wrap round to position 0.
  const auto with = [&good](const std::string& key, const std::string& value) {
    const size_t at = good.find("\n" + key + " ") + 1;
    const size_t end = good.find("\r\n", at);
    return good.substr(0, at) + key + " " + value + good.substr(end);
  };
  // Cuts the whole line; the + 2 takes its "\r\n" too, so no blank line stays behind.
  const auto without = [&good](const std::string& key) {
    const size_t at = good.find("\n" + key + " ") + 1;
    return good.substr(0, at) + good.substr(good.find("\r\n", at) + 2);
  };
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "does not begin with 'KVN_Blueprint 1'"},
      {"\x89PNG\r\n\x1a\n garbage", "does not begin"},
      {"KVN_Blueprint 2\r\n", "does not begin"},
      {good + "colour red\r\n", "'colour' is no blueprint setting"},
      {good + "scale 2\r\n", "'scale' is given twice"},
      {without("scale"), "'scale' is missing"},
      {without("image"), "'image' is missing"},
      {with("scale", "0"), "beyond what the editor can show"},
      {with("scale", "-1"), "beyond what the editor can show"},
      {with("scale", "1e300"), "beyond what the editor can show"},
      {with("scale", "nan"), "beyond what the editor can show"},
      {with("scale", "NaN"), "beyond what the editor can show"},
      {with("scale", "inf"), "beyond what the editor can show"},
      {with("scale", "1,5"), "'scale' has no usable value"},
      {with("scale", ""), "'scale' has no usable value"},
      {with("centre_x", "1e9"), "beyond what the editor can show"},
      {with("centre_y", "12abc"), "'centre_y' has no usable value"},
      {with("opacity", "40"), "'opacity' has no usable value"},
      {with("opacity", "99999999999"), "'opacity' has no usable value"},
      {with("shown", "2"), "'shown' has no usable value"},
      {with("image", ""), "'image' has no usable value"},
      {good + std::string(kLargestBlueprintText, ' '), "far longer"},
  };
  for (const auto& c : cases) {
    BlueprintSettings out;
    std::string reason;
    EXPECT_EQ(0, Parse(c.text, &out, &reason)) << c.text;
    // Each expected reason is only a part of the message, so the wording around it may change.
    EXPECT_NE(std::string::npos, reason.find(c.reason)) << c.text << " -> " << reason;
  }
}

TEST(BlueprintTextTest, ANameThatCannotBeReadBackIsNotWritten) {
  BlueprintSettings s = Sample();
  // Written as it is, the line feed would end the image line early and leave "lines.png" as a line
  // of its own.
  std::strcpy(s.image, "two\nlines.png");
  char buffer[kBlueprintTextSize];
  EXPECT_EQ(0u, FormatBlueprintText(s, buffer, sizeof buffer));
  // The first line takes 17 of the 20 bytes and the image line no longer fits: the result is 0,
  // not a shortened text.
  EXPECT_EQ(0u, FormatBlueprintText(Sample(), buffer, 20));
}

}  // namespace
