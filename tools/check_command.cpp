#include "tools/check_command.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "tools/command_common.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"
#include "tools/model_check.h"
#include "tools/parameter_fields.h"

namespace {

const char* RuleName(ThrustRule rule) {
  switch (rule) {
    case ThrustRule::kThrustAtLeastIdle:
      return "thrust_at_least_idle_thrust";
    case ThrustRule::kThrustAtMostMaximum:
      return "thrust_at_most_maximum";
    case ThrustRule::kReheatAtLeastThrust:
      return "reheat_thrust_at_least_thrust";
    case ThrustRule::kReheatAtMostOneHalf:
      return "reheat_thrust_at_most_1.5_thrust";
  }
  return "";
}

const char* RuleKey(ThrustRule rule) {
  const bool thrust =
      rule == ThrustRule::kThrustAtLeastIdle || rule == ThrustRule::kThrustAtMostMaximum;
  return thrust ? "thrust" : "reheat_thrust";
}

// "thrust 600 is below idle_thrust 750": the rule in words, with the bound it compares with.
void AppendRuleText(std::string& out, const ThrustFinding& f) {
  out += RuleKey(f.rule);
  out += ' ';
  AppendInt(out, f.value);
  switch (f.rule) {
    case ThrustRule::kThrustAtLeastIdle:
      out += " is below idle_thrust ";
      break;
    case ThrustRule::kThrustAtMostMaximum:
      out += " is above the maximum ";
      break;
    case ThrustRule::kReheatAtLeastThrust:
      out += " is below thrust ";
      break;
    case ThrustRule::kReheatAtMostOneHalf:
      out += " is above 1.5 x thrust, which is ";
      break;
  }
  AppendInt(out, f.result);
}

void AppendLimitText(std::string& out, const CheckReport& r, const LimitFinding& f) {
  const ParameterField& field = kParameterFields[f.field];
  const bool minimum = f.side == LimitSide::kMinimum;
  const bool nan = field.is_float && std::isnan(ParameterFloat(r.loaded, field));
  out += field.key;
  out += ' ';
  AppendParameterValue(out, r.loaded, field);
  out += nan ? " is not a number; the limits give its minimum "
             : (minimum ? " is below its minimum " : " is above its maximum ");
  if (!nan) {
    AppendParameterValue(out, minimum ? kModelMinimum : kModelMaximum, field);
    out += "; the limits give ";
  }
  AppendParameterValue(out, r.clamped, field);
}

// Writes `literal` at `at`; returns its end.
template <size_t N>
char* Put(char* at, const char (&literal)[N]) {
  std::memcpy(at, literal, N - 1);
  return at + N - 1;
}

char* PutPoint(char* at, const OutlinePoint& p) {
  at = Put(at, "(");
  at = WriteInt(at, p.x);
  at = Put(at, ", ");
  at = WriteInt(at, p.y);
  return Put(at, ")");
}

// The longest text of an outline finding: the most points a release moves, each between two
// points of extreme coordinates; and after it the room that WriteInt asks for where it writes
// the last number.
constexpr size_t kLongestOutlineHead = sizeof("point 19 released where it stands:") - 1;
constexpr size_t kLongestOutlineChange =
    sizeof(" its partner 22 moves from (-2147483648, -2147483648) to (-2147483648, -2147483648);") - 1;
constexpr size_t kLongestOutlineLine =
    kLongestOutlineHead + kMostPointsMovedByRelease * kLongestOutlineChange + 1 + kIntTextSize;

// Writes an outline finding's text at `at`, which has room for kLongestOutlineLine characters;
// returns its end. (It is written through a local pointer, which the stores of the text cannot
// change, so that it stays in a register.)
char* WriteOutlineLine(char* at, const OutlineFinding& f) {
  at = Put(at, "point ");
  at = WriteInt(at, EditorPointNumber(f.released));
  at = Put(at, " released where it stands:");
  for (int k = 0; k < f.change_count; ++k) {
    const PointChange& c = f.changes[k];
    if (c.point == f.released) {
      at = Put(at, " it moves from ");
    } else {
      at = Put(at, " its partner ");
      at = WriteInt(at, EditorPointNumber(c.point));
      at = Put(at, " moves from ");
    }
    at = PutPoint(at, c.from);
    at = Put(at, " to ");
    at = PutPoint(at, c.to);
    if (k + 1 < f.change_count) at = Put(at, ";");
  }
  return Put(at, "\n");
}

// The outline's lines, each after `prefix`: built in place in a buffer kept from file to file,
// then appended whole. They are most of a check's output, and appending each of their pieces
// to a string costs more than the piece. A prefix of up to 32 characters, as most are, goes
// before each line as 32 bytes copied at once (the line overwrites the rest).
// Scratch: room for the outline's lines, kept from file to file so that it grows only once.
std::string outline_lines;

void AppendOutlineLines(const std::string& prefix, const CheckReport& r, std::string& out) {
  constexpr size_t kShortPrefix = 32;
  std::string& lines = outline_lines;
  const size_t length = prefix.size();
  const size_t room = r.outline.size() * (length + kLongestOutlineLine) + kShortPrefix;
  if (lines.size() < room) lines.resize(room);
  char head[kShortPrefix] = {};
  std::memcpy(head, prefix.data(), std::min(length, kShortPrefix));
  char* const start = lines.data();
  char* at = start;
  for (const OutlineFinding& f : r.outline) {
    if (length <= kShortPrefix) {
      std::memcpy(at, head, kShortPrefix);
    } else {
      std::memcpy(at, prefix.data(), length);
    }
    at = WriteOutlineLine(at + length, f);
  }
  out.append(start, size_t(at - start));
}

// The reader takes any header; a word or a version the editor never writes is a finding, since
// another program's file (or a mistyped one) would otherwise pass as a model.
bool HasForeignHeaderWord() {
  return std::strcmp(ModelHeaderWord(), kModelHeaderWord) != 0;
}

bool HasUnwrittenVersion() {
  return !IsWrittenVersion(document.format_version);
}

size_t HeaderFindings() {
  return size_t{HasForeignHeaderWord()} + size_t{HasUnwrittenVersion()};
}

// The findings of the header and of the rules, and a file that ends early as one more.
size_t CheckFindings(const CheckReport& r) {
  return HeaderFindings() + FindingCount(r) + (MissingModelEntry()[0] != '\0' ? 1 : 0);
}

void AppendHeaderLines(const std::string& prefix, std::string& out) {
  if (HasForeignHeaderWord()) {
    out += prefix;
    out += "header word '";
    AppendOneLine(out, ModelHeaderWord());
    out += "' is not ";
    out += kModelHeaderWord;
    out += '\n';
  }
  if (HasUnwrittenVersion()) {
    out += prefix;
    out += "format version ";
    AppendInt(out, document.format_version);
    out += " is neither 1 nor 2\n";
  }
}

// Scratch: the name before every line. Kept from file to file, so that a long name takes no
// new allocation for each.
std::string line_prefix;

void WriteCheckText(const char* file, const CheckReport& r, std::string& out) {
  std::string& prefix = line_prefix;
  prefix.clear();
  AppendOneLine(prefix, file);
  prefix += ": ";
  out.reserve(prefix.size() * (FindingCount(r) + 1) + 96 * FindingCount(r) + 8);
  AppendHeaderLines(prefix, out);
  for (const LimitFinding& f : r.limits) {
    out += prefix;
    AppendLimitText(out, r, f);
    out += '\n';
  }
  for (const ThrustFinding& f : r.thrust_rules) {
    out += prefix;
    AppendRuleText(out, f);
    out += "; the coupled rule gives ";
    AppendInt(out, f.result);
    out += '\n';
  }
  AppendOutlineLines(prefix, r, out);
  if (MissingModelEntry()[0] != '\0') {
    out += prefix;
    out += EndsEarlyText();
    out += '\n';
  }
  if (CheckFindings(r) == 0) {
    out += prefix;
    out += "ok\n";
  }
}

// {"header_word": ..., "format_version": ...}: as read, and a list of what is wrong with them.
void JsonHeader(JsonWriter& w) {
  JsonKey(w, "header_word");
  JsonString(w, ModelHeaderWord());
  JsonKey(w, "format_version");
  JsonInt(w, document.format_version);
  JsonKey(w, "header");
  JsonBeginArray(w);
  if (HasForeignHeaderWord()) JsonString(w, "header_word");
  if (HasUnwrittenVersion()) JsonString(w, "format_version");
  JsonEndArray(w);
}

void JsonLimits(JsonWriter& w, const CheckReport& r) {
  JsonKey(w, "limits");
  JsonBeginArray(w);
  for (const LimitFinding& f : r.limits) {
    const ParameterField& field = kParameterFields[f.field];
    const bool minimum = f.side == LimitSide::kMinimum;
    JsonBeginObject(w);
    JsonKey(w, "key");
    JsonString(w, field.key);
    JsonKey(w, "value");
    JsonParameterValue(w, r.loaded, field);
    JsonKey(w, "limit");
    JsonString(w, minimum ? "minimum" : "maximum");
    JsonKey(w, "limit_value");
    JsonParameterValue(w, minimum ? kModelMinimum : kModelMaximum, field);
    JsonKey(w, "result");
    JsonParameterValue(w, r.clamped, field);
    JsonEndObject(w);
  }
  JsonEndArray(w);
}

void JsonThrustRules(JsonWriter& w, const CheckReport& r) {
  JsonKey(w, "thrust_rules");
  JsonBeginArray(w);
  for (const ThrustFinding& f : r.thrust_rules) {
    JsonBeginObject(w);
    JsonKey(w, "key");
    JsonString(w, RuleKey(f.rule));
    JsonKey(w, "rule");
    JsonString(w, RuleName(f.rule));
    JsonKey(w, "value");
    JsonInt(w, f.value);
    JsonKey(w, "result");
    JsonInt(w, f.result);
    JsonEndObject(w);
  }
  JsonEndArray(w);
}

void JsonOutline(JsonWriter& w, const CheckReport& r) {
  JsonKey(w, "outline");
  JsonBeginArray(w);
  for (const OutlineFinding& f : r.outline) {
    JsonBeginObject(w);
    JsonKey(w, "point");
    JsonInt(w, EditorPointNumber(f.released));
    JsonKey(w, "changes");
    JsonBeginArray(w);
    for (int k = 0; k < f.change_count; ++k) {
      const PointChange& c = f.changes[k];
      JsonBeginObject(w);
      JsonKey(w, "point");
      JsonInt(w, EditorPointNumber(c.point));
      JsonKey(w, "from");
      JsonPoint(w, c.from.x, c.from.y);
      JsonKey(w, "to");
      JsonPoint(w, c.to.x, c.to.y);
      JsonEndObject(w);
    }
    JsonEndArray(w);
    JsonEndObject(w);
  }
  JsonEndArray(w);
}

void WriteCheckJson(const char* file, const CheckReport& r, std::string& out) {
  JsonWriter w;
  JsonBeginObject(w);
  JsonKey(w, "file");
  JsonString(w, file);
  JsonKey(w, "client_size");
  JsonPoint(w, SessionClientWidth(), SessionClientHeight());
  JsonKey(w, "findings");
  JsonInt(w, static_cast<int64_t>(CheckFindings(r)));
  JsonKey(w, "ends_early");
  JsonEndsEarly(w);
  JsonHeader(w);
  JsonLimits(w, r);
  JsonThrustRules(w, r);
  JsonOutline(w, r);
  JsonEndObject(w);
  out = w.text;
}

void CheckTask(const char* file, FileResult& result) {
  if (!OpenForTask(file, result)) return;
  const CheckReport report = CheckOpenModel();
  result.status = CheckFindings(report) > 0 ? 1 : 0;
  if (tool_options.json) {
    WriteCheckJson(file, report, result.out);
  } else {
    WriteCheckText(file, report, result.out);
  }
}

}  // namespace

int RunCheckCommand() {
  return RunFileCommand(CheckTask, "");
}