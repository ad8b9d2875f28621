// The editor's help, carried in the program: topics found by their keyword.
#pragma once

// The keyword the Help command opens.
constexpr const char* kHelpIndexKeyword = "MODEL INDEX";

struct HelpTopic {
  const char* keyword;
  const char* title;
  const char* text;  // plain text, paragraphs separated by blank lines
};

// The topic of the keyword (compared without regard to case); null when there is none.
const HelpTopic* FindHelpTopic(const char* keyword);

// What the help window shows for a keyword: its caption and its text. A keyword without a
// topic gets a page saying so. The texts stay valid until the next call.
struct HelpPage {
  const char* caption;
  const char* text;
};
HelpPage HelpPageFor(const char* keyword);
