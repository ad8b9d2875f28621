// The editor's help, carried in the program: topics found by their keyword. The index topic's
// sections are also the usage part of the editor's manual page, so both say the same.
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

// One section of the index topic: its heading in capitals and its paragraphs, one a line.
struct HelpSection {
  const char* heading;
  const char* text;
};
// The sections in their order; the shortcut keys' is made from the accelerator table and the
// menu, so that it names every key the editor takes.
int HelpSectionCount();
HelpSection HelpSectionAt(int index);

// A shortcut key as the help names it: "Ctrl+Shift+Z", and the menu item it runs, "Edit > Redo".
struct ShortcutKeyText {
  char keys[32];
  char command[96];
};
int ShortcutKeyCount();
ShortcutKeyText ShortcutKeyAt(int index);
