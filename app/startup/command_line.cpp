/*
 * Turns the argument list into one StartRequest and then acts on it: texts go out through the
 * reply callback with an exit code, while kStartEditor goes on to RunEditor. Parsing itself prints
 * and opens nothing. The request holds pointers into argv rather than copies, so argv must outlive
 * it.
 */
#include "app/startup/command_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/help/editor_manual.h"
#include "app/startup/startup.h"

namespace {

// An empty argument fails the first test, so argument[1] is not read beyond its end, and it counts
// as a file name.
bool IsOption(const char* argument) {
  return argument[0] == '-' && argument[1] != '\0';
}

StartRequest Refuse(const char* argument) {
  return {kUsageError, nullptr, 0, argument};
}

int ReplyUsage(const char* bad_argument, CommandLineReply reply) {
  const std::string text =
      std::string(IsOption(bad_argument) ? "kvn-model-editor: unknown option '"
                                         : "kvn-model-editor: one model file at most, not also '") +
      bad_argument +
      "'\n"
      "usage: kvn-model-editor [--models-folder] [FILE]\n"
      "Try 'kvn-model-editor --help'.\n";
  // The text lives in a local string, so reply must be done with the pointer when it returns.
  reply(text.c_str(), 1);
  return 2;
}

}  // namespace

StartRequest ParseCommandLine(int argc, const char* const* argv) {
  StartRequest request = {kStartEditor, nullptr, 0, nullptr};
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!options_ended && IsOption(argument)) {
      if (std::strcmp(argument, "--") == 0) {
        options_ended = true;
      } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
        // Returns at once, leaving later arguments unchecked: "--help a b" gives the manual, while
        // "a b --help" is refused at b.
        return {kPrintManual, nullptr, 0, nullptr};
      } else if (std::strcmp(argument, "--version") == 0) {
        return {kPrintVersion, nullptr, 0, nullptr};
      } else if (std::strcmp(argument, "--models-folder") == 0) {
        request.models_folder = 1;
      } else {
        return Refuse(argument);
      }
    } else if (request.model_file != nullptr) {
      return Refuse(argument);
    } else {
      request.model_file = argument;
    }
  }
  return request;
}

void PrintCommandLineReply(const char* text, int is_error) {
  std::fputs(text, is_error ? stderr : stdout);
}

int RunEditorFromCommandLine(int argc, const char* const* argv, CommandLineReply reply) {
  const StartRequest request = ParseCommandLine(argc, argv);
  switch (request.action) {
    case kPrintManual:
      reply(EditorManual(), 0);
      return 0;
    case kPrintVersion:
      reply("kvn-model-editor (KVN Model Editor) " KVN_VERSION "\n", 0);
      return 0;
    case kUsageError:
      return ReplyUsage(request.bad_argument, reply);
    case kStartEditor:
      break;
  }
  return RunEditor(request.model_file, request.models_folder);
}
