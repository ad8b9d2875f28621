// A model file cut short reads as far as it goes; the reader names the first entry it lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/model_file_text.h"
#include "tests/model/default_content.h"

namespace {

std::string DefaultText(int32_t version) {
  const ModelFileContent content = DefaultContent(version);
  char text[kModelFileTextSize];
  return std::string(text, FormatModelFile(content, text, sizeof text));
}

// The text up to the start of its line `line` (0 = the header).
std::string FirstLines(const std::string& text, int lines) {
  size_t at = 0;
  for (int i = 0; i < lines; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at);
}

std::string MissingEntry(const std::string& text) {
  ModelFileContent content;
  EXPECT_EQ(1, ParseModelFile(text.data(), text.size(), 24, &content));
  return content.missing_entry;
}

TEST(ModelFileEndsEarlyTest, NamesTheFirstEntryAShortTextLacks) {
  const std::string v2 = DefaultText(2);
  const struct {
    std::string text;
    const char* missing;
  } cases[] = {
      {v2, ""},
      {DefaultText(1), ""},  // a version-1 file ends where version 1 ends
      {FirstLines(v2, 1), "model_type"},
      {FirstLines(v2, 2), "airframe_weight"},
      {FirstLines(v2, 30), "restart_alt"},
      {FirstLines(v2, 36), "x_centre"},
      {FirstLines(v2, 37), "point 1"},
      {FirstLines(v2, 57), "point 21"},
      {FirstLines(v2, 57) + "-125", "point 21"},             // cut inside the line
      {FirstLines(v2, 30) + "restart_alt ", "restart_alt"},  // a key without its value
      {FirstLines(DefaultText(1), 18), "thrust"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.missing, MissingEntry(c.text)) << c.text;
  }
}

// A value that is not a number, with more after it, is not a text that ended.
TEST(ModelFileEndsEarlyTest, AnUnreadableValueInAWholeFileIsNoEnd) {
  std::string text = DefaultText(2);
  const size_t at = text.find("restart_alt");
  text.replace(text.find(' ', at), 0, " x");
  EXPECT_EQ("", MissingEntry(text));
}

}  // namespace
