/*
 * Feeds small terminal help pages to ManPageFromHelp and compares the complete roff text, so
 * escapes, line breaks and the order of requests all count. The page's name and file name both
 * come from its heading.
 */
#include "packaging/man_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Indentation carries meaning here, so keep the columns when editing. "--fast Go fast" has one
// space before its description, which lines up with "nothing." below, while "--size WxH" is a tag
// as a whole.
const char kPage[] =
    R"(TOOL-RUN(1)               Manual               TOOL-RUN(1)

NAME
       tool run - run .things, with a-b\c

SYNOPSIS
       tool run [--fast] FILE...

DESCRIPTION
       First line of a paragraph
       and its second line.

       - a list item
         that goes on

       As in
           tool run --fast x
       and then on.

OPTIONS
       --fast Go fast, skipping
              nothing.

       --size WxH
              The size.

EXIT STATUS
       0      done
       2      a usage error
       With several files the highest.
)";

TEST(ManPageTest, TheTerminalLayoutBecomesRoff) {
  // Option hyphens become \- and the backslash \e, but the hyphen in a-b stays plain.
  EXPECT_EQ(
      ".TH TOOL-RUN 1 \"\" \"Manual 9.9\" \"Manual\"\n"
      ".SH NAME\n"
      "tool-run \\- run .things, with a-b\\ec\n"
      ".SH SYNOPSIS\n"
      ".nf\n"
      "tool run [\\-\\-fast] FILE...\n"
      ".fi\n"
      ".SH DESCRIPTION\n"
      ".PP\n"
      "First line of a paragraph\n"
      "and its second line.\n"
      ".IP \\- 2\n"
      "a list item\n"
      "that goes on\n"
      ".PP\n"
      "As in\n"
      ".RS 4\n.nf\n"
      "tool run \\-\\-fast x\n"
      ".fi\n.RE\n"
      "and then on.\n"
      ".SH OPTIONS\n"
      ".TP\n\\fB\\-\\-fast\\fR\n"
      "Go fast, skipping\n"
      "nothing.\n"
      ".TP\n\\fB\\-\\-size WxH\\fR\n"
      "The size.\n"
      ".SH EXIT STATUS\n"
      ".TP\n\\fB0\\fR\ndone\n"
      ".TP\n\\fB2\\fR\na usage error\n"
      ".PP\nWith several files the highest.\n",
      ManPageFromHelp(kPage, "9.9"));
  EXPECT_EQ("tool-run.1", ManPageFileName(kPage));
}

// Roff reads a dot or quote at the start of a line as a control character; the zero-width \&
// before it makes the line plain text.
TEST(ManPageTest, ALineThatRoffWouldTakeForARequestIsProtected) {
  const char page[] = "X(1)  M  X(1)\n\nDESCRIPTION\n       word\n       .dot and\n       'quote\n";
  EXPECT_EQ(".TH X 1 \"\" \"M 1\" \"M\"\n.SH DESCRIPTION\n.PP\nword\n\\&.dot and\n\\&'quote\n",
            ManPageFromHelp(page, "1"));
}

// An empty string is how both functions report a missing heading.
TEST(ManPageTest, ATextWithoutItsHeadingGivesNoPage) {
  EXPECT_EQ("", ManPageFromHelp("no heading here\n", "1"));
  EXPECT_EQ("", ManPageFileName(""));
}

}  // namespace
