// File names as the editor and fmdtool show them: on one line, unable to drive a terminal or to
// turn the text around them, while the name itself keeps its bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Length of the UTF-8 sequence at the start of s, or 0 when it is not one (overlong forms,
// surrogates and values beyond U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s);

// Appends the escape that both a report and JSON give a backslash, a line feed, a carriage
// return or a tab ("\\", "\n", "\r", "\t"); false, appending nothing, for any other byte.
bool AppendLineEscape(std::string& out, unsigned char c);

// A file name (or any text from the user) as a report or a file list shows it: a backslash as
// "\\", control characters as "\n", "\t", "\r" or "\x1b", the C1 controls as "\u009b", the
// bidirectional controls and the line and paragraph separators (U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069, U+2028, U+2029) as "\u202e", and bytes that are not UTF-8 as
// "\xe9".
std::string OneLine(std::string_view text);
// The same text appended to out.
void AppendOneLine(std::string& out, std::string_view text);

// A full path as the editor shows it: each of its names as OneLine gives it, between the
// platform's separators (on Windows '\\' and '/', which no name holds).
std::string ShownPath(const std::string& path);
