/*
 * Checks the help page for a known keyword in either case, for an unknown or empty one, and for
 * one of 2000 characters, which must be cut short in the caption.
 */
#include "app/help/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpTextTest, PageOfAKnownTopicAndOfAnUnknownOne) {
  const struct {
    const char* keyword;
    const char* caption;
    const char* text;  // null: the topic's own text
  } cases[] = {
      {"MODEL INDEX", "KVN Model Editor Help - Model Index", nullptr},
      {"model index", "KVN Model Editor Help - Model Index", nullptr},
      {"WINGS", "KVN Model Editor Help - WINGS", "There is no help on \"WINGS\"."},
      {"", "KVN Model Editor Help - ", "There is no help on \"\"."},
  };
  for (const auto& c : cases) {
    const HelpPage page = HelpPageFor(c.keyword);
    EXPECT_STREQ(c.caption, page.caption) << c.keyword;
    // Known rows leave the text null and are compared with the index topic's text; unknown ones
    // must quote the keyword as typed.
    const char* text = c.text ? c.text : FindHelpTopic(kHelpIndexKeyword)->text;
    EXPECT_STREQ(text, page.text) << c.keyword;
  }
}

TEST(HelpTextTest, AVeryLongUnknownKeywordIsCutNotOverrun) {
  const std::string keyword(2000, 'x');
  const HelpPage page = HelpPageFor(keyword.c_str());
  EXPECT_LT(std::string(page.caption).size(), 320u);
  EXPECT_EQ(0, std::string(page.text).rfind("There is no help on \"xxx", 0));
}

}  // namespace
