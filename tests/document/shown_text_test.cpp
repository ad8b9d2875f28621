// A name as a report or a file list shows it: one line, nothing that drives a terminal or
// turns the text around it, and every other character as it is.
#include "document/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownTextTest, ControlsAndBytesThatAreNoUtf8AreEscaped) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"jet.fmd", "jet.fmd"},
      {"caf\xc3\xa9 \"x\".fmd", "caf\xc3\xa9 \"x\".fmd"},
      {"a\\b", "a\\\\b"},
      {"new\nline\r\ttab\x1b[31m\x7f", "new\\nline\\r\\ttab\\x1b[31m\\x7f"},
      {"c1 \xc2\x9b", "c1 \\u009b"},
      {"caf\xe9", "caf\\xe9"},
      {"evil\xe2\x80\xaepmf.fmd", "evil\\u202epmf.fmd"},  // right-to-left override
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d"},
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
      {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u200e\\u200f\\u061c"},
      {"line\xe2\x80\xa8para\xe2\x80\xa9", "line\\u2028para\\u2029"},
      {"\xe2\x80\x8d\xe2\x81\xaa", "\xe2\x80\x8d\xe2\x81\xaa"},  // neighbours stay
      {"cut \xe2\x80", "cut \\xe2\\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shown, OneLine(c.name)) << c.name;
    std::string appended = "before: ";
    AppendOneLine(appended, c.name);
    EXPECT_EQ(std::string("before: ") + c.shown, appended) << c.name;
  }
}

}  // namespace
