/*
 * Turns a command's arguments into a ToolOptions record, or into the message for a usage error.
 * ParseToolOptions walks the arguments, keeps operands as they stand and hands the rest to
 * ReadOption, which looks the name up in the rule table and stores the result through ApplyValue
 * or ApplySwitch. Operands and the output directory are kept as pointers into argv, so argv must
 * outlive the record. After a failure the record may be partly filled.
 */
#include "tools/tool_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/display/display_commands.h"
#include "tools/json_text.h"

ToolOptions tool_options;

namespace {

// An option's rule: its name, the flag that stands for it, and whether a value follows it.
struct OptionRule {
  const char* name;
  unsigned flag;
  bool takes_value;
};

// A new option needs its row here and also a case in ApplyValue or a line in ApplySwitch: without
// the case its values are refused, without the line it is accepted and does nothing.
const OptionRule kOptionRules[] = {
    {"--json", kOptionJson, false},
    {"--jobs", kOptionJobs, true},
    {"--to", kOptionTo, true},
    {"--size", kOptionSize, true},
    {"--zoom", kOptionZoom, true},
    {"--feet", kOptionFeet, false},
    {"--no-grid", kOptionNoGrid, false},
    {"--no-fill", kOptionNoFill, false},
    {"--no-vertices", kOptionNoVertices, false},
    {"--out-dir", kOptionOutDir, true},
    {"--quiet", kOptionQuiet, false},
    {"--force", kOptionForce, false},
    {"--fit", kOptionFit, false},
};

// A whole decimal number in lo..hi and nothing else.
bool ReadNumber(std::string_view text, int lo, int hi, int& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the text, so "8k" fails although 8 was read. The value
  // is stored before its range is checked, so a refused number can stay behind in it.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= lo &&
         value <= hi;
}

bool ReadSize(std::string_view text, ToolOptions& options) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  // "800x600" splits at 3 into 800 and 600; "800x600x2" fails because the second part is not
  // wholly a number.
  return ReadNumber(text.substr(0, x), 1, kMaxImageSide, options.width) &&
         ReadNumber(text.substr(x + 1), 1, kMaxImageSide, options.height);
}

// One of the editor's zoom levels in percent (50 to 800), with or without a percent sign.
bool ReadZoom(std::string_view text, ToolOptions& options) {
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  int percent = 0;
  if (!ReadNumber(text, 1, 1000, percent)) return false;
  for (int level = 1; level <= kZoomLevelCount; ++level) {
    // Adding a half before truncating rounds to the nearest percent, so a factor of 0.5 gives 50.5
    // and matches 50.
    if (int(ZoomFactor(level) * 100.0f + 0.5f) == percent) {
      options.zoom_level = level;
      options.zoom_given = true;
      return true;
    }
  }
  return false;
}

bool ApplyValue(unsigned flag, const char* value, ToolOptions& options) {
  switch (flag) {
    case kOptionJobs:
      return ReadNumber(value, 1, kMaxJobs, options.jobs);
    case kOptionTo:
      return ReadNumber(value, 1, 2, options.to_version);
    case kOptionSize:
      return ReadSize(value, options);
    case kOptionZoom:
      return ReadZoom(value, options);
    case kOptionOutDir:
      options.out_dir = value;
      return value[0] != '\0';
    default:
      return false;
  }
}

void ApplySwitch(unsigned flag, ToolOptions& options) {
  if (flag == kOptionJson) options.json = true;
  if (flag == kOptionQuiet) options.quiet = true;
  if (flag == kOptionFeet) options.feet = true;
  if (flag == kOptionNoGrid) options.no_grid = true;
  if (flag == kOptionNoFill) options.no_fill = true;
  if (flag == kOptionNoVertices) options.no_vertices = true;
  if (flag == kOptionForce) options.force = true;
  if (flag == kOptionFit) options.fit = true;
}

const OptionRule* FindOption(std::string_view name, unsigned accepted) {
  for (const OptionRule& rule : kOptionRules) {
    // An option the command does not accept is passed over, so it is reported as unknown just like
    // a misspelt one.
    if ((rule.flag & accepted) != 0 && name == rule.name) return &rule;
  }
  return nullptr;
}

// One option at argv[i], "--name", "--name value" or "--name=value"; moves i past its value.
bool ReadOption(int argc, char** argv, int& i, unsigned accepted, ToolOptions& options,
                std::string& error) {
  std::string_view arg = argv[i];
  const size_t equals = arg.find('=');
  // Without an equals sign the count is npos and the whole argument is the name.
  const std::string_view name = arg.substr(0, equals);
  const OptionRule* rule = FindOption(name, accepted);
  if (rule == nullptr) {
    error = "unknown option '" + std::string(name) + "'";
    return false;
  }
  if (!rule->takes_value) {
    if (equals != std::string_view::npos) error = std::string(name) + " takes no value";
    ApplySwitch(rule->flag, options);
    return equals == std::string_view::npos;
  }
  // Only the first equals sign splits, so "--out-dir=a=b" gives "a=b". The next argument is taken
  // even if it starts with a dash, and "--jobs=" gives an empty value, not a missing one.
  const char* value = equals != std::string_view::npos ? argv[i] + equals + 1
                      : i + 1 < argc                   ? argv[++i]
                                                       : nullptr;
  if (value == nullptr || !ApplyValue(rule->flag, value, options)) {
    error = value == nullptr ? std::string(name) + " needs a value"
                             : "invalid value '" + std::string(value) + "' for " + rule->name;
    return false;
  }
  return true;
}

}  // namespace

int ParseToolOptions(int argc, char** argv, int first, unsigned accepted, ToolOptions& options,
                     std::string& error) {
  options.command_line = argv;
  // The test keeps a negative count from becoming a huge size.
  options.files.reserve(size_t(argc > first ? argc - first : 0));
  bool operands_only = false;
  for (int i = first; i < argc; ++i) {
    const char* arg = argv[i];
    // A lone "-" and an empty argument count as operands.
    if (operands_only || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
      options.files.push_back(arg);
    } else if (std::strcmp(arg, "--") == 0) {
      operands_only = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      // Parsing goes on, so a bad option after --help is still an error.
      options.help = true;
    } else if (!ReadOption(argc, argv, i, accepted, options, error)) {
      return 0;
    }
  }
  return 1;
}

int UsageError(const char* command, const std::string& message) {
  // The message may quote the user's names and options.
  std::fprintf(stderr, "fmdtool %s: %s\nTry 'fmdtool %s --help'.\n", command,
               OneLine(message).c_str(), command);
  return 2;
}
