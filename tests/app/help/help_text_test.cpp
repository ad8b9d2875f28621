/*
 * Checks the help pages built for a keyword and holds the help text to the program's shortcut
 * tables. Keys are read from the tables one by one and looked up in the index topic, so a key
 * added without a line in the help fails here. Unknown and overlong keywords must still give a
 * readable page.
 */
#include "app/help/help_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "resources/shell_resources.h"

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
  // Lookup ignores case, and a found topic gives the caption in its own spelling. An unknown
  // keyword is echoed as typed, even when it is empty.
  for (const auto& c : cases) {
    const HelpPage page = HelpPageFor(c.keyword);
    EXPECT_STREQ(c.caption, page.caption) << c.keyword;
    const char* text = c.text ? c.text : FindHelpTopic(kHelpIndexKeyword)->text;
    EXPECT_STREQ(text, page.text) << c.keyword;
  }
}

// Every key of the accelerator table is in the help, named with its menu item; the help says
// what each addition does.
TEST(HelpTextTest, TheIndexNamesEveryShortcutKeyAndEveryAddition) {
  const std::string text = FindHelpTopic(kHelpIndexKeyword)->text;
  // Shortcut indexes run through both tables in turn, so the first plan view key has the index
  // that equals the size of the first table.
  ASSERT_EQ(kAccelerators1.entry_count + kPlanKeys.entry_count, ShortcutKeyCount());
  const int plan = kAccelerators1.entry_count;  // the plan view's keys follow the shortcuts
  const struct {
    int index;
    const char* keys;
    const char* command;
  } expected[] = {
      {0, "Ctrl+N", "File > New"},
      {3, "Ctrl+Shift+S", "File > Save As"},
      {4, "Ctrl+Q", "File > Exit"},
      {7, "Ctrl+Shift+Z", "Edit > Redo"},
      {8, "F1", "Help"},
      {12, "Ctrl+=", "Display > Zoom > Zoom In"},
      {13, "Ctrl++", "Display > Zoom > Zoom In"},
      {14, "Ctrl+Num +", "Display > Zoom > Zoom In"},
      {15, "Ctrl+-", "Display > Zoom > Zoom Out"},
      {plan, "Tab", "Select the next point"},
      {plan + 1, "Shift+Tab", "Select the previous point"},
      {plan + 2, "Enter", "Edit > Point..."},
      {plan + 3, "Ctrl+Left", "Look a grid step left"},
  };
  for (const auto& e : expected) {
    const ShortcutKeyText key = ShortcutKeyAt(e.index);
    EXPECT_STREQ(e.keys, key.keys);
    EXPECT_STREQ(e.command, key.command);
  }
  // The line is searched for with a line break at both ends, so that Ctrl+- or F1 inside a longer
  // line does not count as a match.
  for (int i = 0; i < ShortcutKeyCount(); ++i) {
    const ShortcutKeyText key = ShortcutKeyAt(i);
    char line[160];
    std::snprintf(line, sizeof line, "\n%s\t%s\n", key.keys, key.command);  // a tab: columns
    EXPECT_NE(std::string::npos, text.find(line)) << line;
    EXPECT_EQ(std::string::npos, std::string(key.command).find("command ")) << key.keys;
  }
  for (const char* said :
       {"UNDO AND REDO", "SHORTCUT KEYS", "PANNING AND THE WHEEL", "THE BLUEPRINT",
        "Ctrl+wheel zooms about the point under the cursor", "the arrow keys",
        "the title ends in \" *\"", "already exists. Replace it?", "Zoom to Fit (Home)",
        "Reset View (Ctrl+0)", "ends early", "About box closes with OK, Escape",
        "Whenever unsaved changes would be lost (New, Open",
        "Tab selects the next point", "either is taken, whatever the view shows",
        "Zoom In (Ctrl+= or Ctrl++)", "Ctrl+arrow keys look one grid step"}) {
    EXPECT_NE(std::string::npos, text.find(said)) << said;
  }
  // New and Open ask before changes are lost, so help that says they are dropped would mislead.
  EXPECT_EQ(std::string::npos, text.find("unsaved changes are dropped"));
}

TEST(HelpTextTest, AVeryLongUnknownKeywordIsCutNotOverrun) {
  // The keyword is far longer than the caption may be, so it has to be shortened while the
  // sentence still starts properly. Calling rfind from position 0 tests for that beginning alone.
  const std::string keyword(2000, 'x');
  const HelpPage page = HelpPageFor(keyword.c_str());
  EXPECT_LT(std::string(page.caption).size(), 320u);
  EXPECT_EQ(0, std::string(page.text).rfind("There is no help on \"xxx", 0));
}

}  // namespace
