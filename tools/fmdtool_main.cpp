// fmdtool: the KVN Model Editor's rules on the command line, for whole collections of model
// files, on the editor's own core.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/check_command.h"
#include "tools/convert_command.h"
#include "tools/diff_command.h"
#include "tools/help_text.h"
#include "tools/info_command.h"
#include "tools/json_text.h"
#include "tools/render_command.h"
#include "tools/tool_options.h"

namespace {

// One row drives a command: options is the bit mask of switches ParseToolOptions accepts for it,
// min_files and max_files are inclusive bounds, and run takes no arguments because the commands
// read the global tool_options.
struct Command {
  const char* name;
  unsigned options;
  int min_files;
  int max_files;
  const char* operands;  // for the usage message
  int (*run)();
};

// RunConvertCommand, RunClampCommand and RunDiffCommand index files[0] and files[1] without a
// check of their own, so their minimum of 2 must stay. A new row also needs an entry in
// kHelpPages, or its --help prints the general page.
const Command kCommands[] = {
    {"info", kOptionJson | kOptionJobs, 1, INT_MAX, "FILE...", RunInfoCommand},
    {"check", kOptionJson | kOptionJobs | kOptionSize, 1, INT_MAX, "FILE...", RunCheckCommand},
    {"convert", kOptionTo | kOptionForce, 2, 2, "IN OUT", RunConvertCommand},
    {"clamp", kOptionSize, 2, 2, "IN OUT", RunClampCommand},
    {"diff", kOptionJson | kOptionQuiet, 2, 2, "A B", RunDiffCommand},
    {"render", kRenderOptions, 1, INT_MAX, "FILE OUT.png", RunRenderCommand},
};

const Command* FindCommand(const char* name) {
  for (const Command& command : kCommands) {
    if (std::strcmp(command.name, name) == 0) return &command;
  }
  return nullptr;
}

int RunCommand(const Command& command, int argc, char** argv) {
  std::string error;
  // Parsing starts at argv[2], after the program and command names.
  if (!ParseToolOptions(argc, argv, 2, command.options, tool_options, error)) {
    return UsageError(command.name, error);
  }
  // Help comes before the operand count, so that "fmdtool diff --help" works with no files.
  if (tool_options.help) {
    std::fputs(HelpText(command.name), stdout);
    return 0;
  }
  const int count = static_cast<int>(tool_options.files.size());
  if (count < command.min_files || count > command.max_files) {
    return UsageError(command.name, std::string("expects ") + command.operands);
  }
  return command.run();
}

int Usage() {
  std::fputs(
      "usage: fmdtool info|check|convert|clamp|diff|render [OPTIONS] FILE...\n"
      "Try 'fmdtool --help'.\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const char* first = argv[1];
  // These words are tested before the command table, so a command given one of these names would
  // never be reached.
  if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
    std::fputs(HelpText(nullptr), stdout);
    return 0;
  }
  if (std::strcmp(first, "help") == 0) {
    std::fputs(HelpText(argc > 2 ? argv[2] : nullptr), stdout);
    return 0;
  }
  if (std::strcmp(first, "--version") == 0) {
    std::printf("fmdtool (KVN Model Editor) %s\n", KVN_VERSION);
    return 0;
  }
  const Command* command = FindCommand(first);
  if (command == nullptr) {
    // OneLine keeps control characters in the user's word from breaking up the message.
    std::fprintf(stderr, "fmdtool: unknown command '%s'\n", OneLine(first).c_str());
    return Usage();
  }
  return RunCommand(*command, argc, argv);
}
