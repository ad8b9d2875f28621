#include "packaging/man_page.h"

#include <cctype>
#include <cstddef>
#include <vector>

namespace {

// A tag and its text sit side by side when the tag is shorter than this: man(1)'s usual depth.
constexpr int kTagDepth = 7;

struct Line {
  int indent;        // -1 for a blank line
  std::string text;  // without the indent
};

std::vector<Line> SplitLines(const char* help_text) {
  std::vector<Line> lines;
  std::string line;
  for (const char* c = help_text;; ++c) {
    if (*c != '\n' && *c != '\0') {
      line += *c;
      continue;
    }
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      lines.push_back({-1, ""});
    } else {
      lines.push_back({int(first), line.substr(first)});
    }
    line.clear();
    if (*c == '\0') break;
  }
  while (!lines.empty() && lines.back().indent < 0) lines.pop_back();
  return lines;
}

// Backslashes are printed as such; a '-' that starts a word (an option, a minus sign) is
// roff's minus, so that it is searched and copied as the ASCII character.
std::string Escape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// A text line that roff does not take for a request.
std::string TextLine(const std::string& text) {
  const std::string escaped = Escape(text);
  if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) return "\\&" + escaped + "\n";
  return escaped + "\n";
}

// A line "TAG   text" whose text starts at the tag depth, split into its two parts: either the
// tag leaves a gap of two spaces or more, or it is an option with a sentence beside it.
bool SplitTagLine(const Line& line, std::string& tag, std::string& text) {
  const size_t at = kTagDepth;
  const std::string& t = line.text;
  if (t.size() <= at || t[at - 1] != ' ' || t[at] == ' ') return false;
  const std::string left = t.substr(0, t.find_last_not_of(' ', at - 1) + 1);
  const std::string right = t.substr(at);
  if (left.find(' ') != std::string::npos) return false;
  const bool gap = left.size() < at - 1;
  const bool option_with_sentence = left[0] == '-' && right.find(' ') != std::string::npos;
  if (!gap && !option_with_sentence) return false;
  tag = left;
  text = right;
  return true;
}

bool IsListItem(const Line& line) {
  return line.text.size() > 2 && line.text[0] == '-' && line.text[1] == ' ';
}

// The lines from block[i] on that are deeper than the paragraph, as they stand, moved in by
// the difference; i ends on the first line after them.
std::string KeptLines(const std::vector<Line>& block, size_t& i, int depth) {
  std::string out = ".RS " + std::to_string(block[i].indent - depth) + "\n.nf\n";
  const int indent = block[i].indent;
  for (; i < block.size() && block[i].indent >= indent; ++i) {
    out += TextLine(std::string(block[i].indent - indent, ' ') + block[i].text);
  }
  return out + ".fi\n.RE\n";
}

// Filled lines from block[i] on while they are at least `depth` deep; deeper ones are kept.
std::string FilledLines(const std::vector<Line>& block, size_t& i, int depth) {
  std::string out;
  while (i < block.size() && block[i].indent >= depth) {
    out += block[i].indent > depth ? KeptLines(block, i, depth) : TextLine(block[i++].text);
  }
  return out;
}

std::string TaggedBlock(const std::vector<Line>& block, int base) {
  std::string out;
  size_t i = 0;
  while (i < block.size()) {
    std::string tag;
    std::string text;
    if (!SplitTagLine(block[i], tag, text)) tag = block[i].text;
    if (i > 0 && tag == block[i].text) {
      // A sentence at the tag's depth after the tagged lines: a paragraph of its own.
      out += ".PP\n" + FilledLines(block, i, base);
      continue;
    }
    out += ".TP\n\\fB" + Escape(tag) + "\\fR\n";
    if (!text.empty()) out += TextLine(text);
    ++i;
    out += FilledLines(block, i, base + kTagDepth);
  }
  return out;
}

std::string ListItem(const std::vector<Line>& block) {
  std::string out = ".IP \\- 2\n" + TextLine(block[0].text.substr(2));
  size_t i = 1;
  return out + FilledLines(block, i, block[0].indent + 2);
}

std::string Block(const std::vector<Line>& block, int base) {
  if (IsListItem(block[0])) return ListItem(block);
  std::string tag;
  std::string text;
  const bool tagged = SplitTagLine(block[0], tag, text) || block[0].text[0] == '-' ||
                      (block.size() > 1 && block[1].indent >= base + kTagDepth);
  if (tagged) return TaggedBlock(block, base);
  size_t i = 0;
  return ".PP\n" + FilledLines(block, i, base);
}

// SYNOPSIS and EXAMPLES are command lines: kept as they stand.
std::string KeptSection(const std::vector<Line>& body, int base) {
  std::string out = ".nf\n";
  for (const Line& line : body) {
    out += line.indent < 0 ? ".sp\n" : TextLine(std::string(line.indent - base, ' ') + line.text);
  }
  return out + ".fi\n";
}

// NAME must read "name \- what it does" for whatis(1), with one word for the name: a
// command's page "fmdtool info - ..." is named fmdtool-info, as its file is.
std::string NameSection(const std::vector<Line>& body) {
  std::string text;
  for (const Line& line : body) {
    if (line.indent >= 0) text += (text.empty() ? "" : " ") + line.text;
  }
  const size_t dash = text.find(" - ");
  if (dash == std::string::npos) return TextLine(text);
  std::string name = text.substr(0, dash);
  for (char& c : name) c = c == ' ' ? '-' : c;
  return TextLine(name + text.substr(dash));
}

std::string FilledSection(const std::vector<Line>& body, int base) {
  std::string out;
  std::vector<Line> block;
  for (size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && body[i].indent >= 0) {
      block.push_back(body[i]);
    } else if (!block.empty()) {
      out += Block(block, base);
      block.clear();
    }
  }
  return out;
}

std::string Section(const std::string& title, const std::vector<Line>& body, int base) {
  std::string out = ".SH " + title + "\n";
  if (title == "NAME") return out + NameSection(body);
  if (title == "SYNOPSIS" || title == "EXAMPLES") return out + KeptSection(body, base);
  return out + FilledSection(body, base);
}

// "FMDTOOL-INFO(1)   KVN Model Editor   FMDTOOL-INFO(1)": the title, section and manual.
bool ParseHeading(const std::string& heading, std::string& title, std::string& section,
                  std::string& manual) {
  const size_t open = heading.find('(');
  const size_t close = heading.find(')');
  if (open == std::string::npos || close == std::string::npos || close < open + 2) return false;
  title = heading.substr(0, open);
  section = heading.substr(open + 1, close - open - 1);
  const size_t last = heading.find_last_of(' ');
  const size_t from = heading.find_first_not_of(' ', close + 1);
  if (from == std::string::npos || last == std::string::npos || last < from) return false;
  manual = heading.substr(from, heading.find_last_not_of(' ', last) + 1 - from);
  return !title.empty() && title.find(' ') == std::string::npos;
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string ManPageFileName(const char* help_text) {
  const std::vector<Line> lines = SplitLines(help_text);
  std::string title;
  std::string section;
  std::string manual;
  if (lines.empty() || !ParseHeading(lines[0].text, title, section, manual)) return "";
  return Lower(title) + "." + section;
}

std::string ManPageFromHelp(const char* help_text, const char* version) {
  const std::vector<Line> lines = SplitLines(help_text);
  std::string title;
  std::string section;
  std::string manual;
  if (lines.empty() || !ParseHeading(lines[0].text, title, section, manual)) return "";
  std::string out = ".TH " + title + " " + section + " \"\" \"" + manual + " " + version + "\" \"" +
                    manual + "\"\n";
  int base = -1;
  for (const Line& line : lines) {
    if (line.indent > 0 && (base < 0 || line.indent < base)) base = line.indent;
  }
  for (size_t i = 1; i < lines.size();) {
    if (lines[i].indent != 0) {
      ++i;
      continue;
    }
    const std::string heading = lines[i].text;
    std::vector<Line> body;
    for (++i; i < lines.size() && lines[i].indent != 0; ++i) body.push_back(lines[i]);
    while (!body.empty() && body.front().indent < 0) body.erase(body.begin());
    while (!body.empty() && body.back().indent < 0) body.pop_back();
    out += Section(heading, body, base);
  }
  return out;
}
