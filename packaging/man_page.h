// Manual pages in roff, made from the texts that --help prints, so that the two cannot differ.
#pragma once

#include <string>

// The page's file name from its first line, "FMDTOOL-INFO(1) ..." giving "fmdtool-info.1";
// empty when the first line names no page.
std::string ManPageFileName(const char* help_text);

// The help text as a roff manual page for man(1). The text is laid out as a page reads on a
// terminal: a heading line "NAME(SECTION) ...", sections whose titles start in the first
// column, and their bodies indented. Bodies become filled paragraphs, "- " lists, tagged
// paragraphs (a tag line with its text indented deeper, or beside it at that depth) and kept
// lines (SYNOPSIS, EXAMPLES, and lines indented deeper inside a paragraph). version goes
// into the page's footer.
std::string ManPageFromHelp(const char* help_text, const char* version);
