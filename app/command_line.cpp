/*
 * Reduces the argument list to one action, then carries it out. ParseCommandLine prints nothing
 * and opens nothing: it returns a StartRequest, and RunEditorFromCommandLine prints from it or
 * starts the editor. The request's strings point into argv rather than being copies, so argv must
 * outlive it.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

#include "app/editor_manual.h"
#include "app/startup.h"

namespace {

bool IsOption(const char* argument) {
  // A lone "-" has no second character and an empty argument has no first, so both count as file
  // names.
  return argument[0] == '-' && argument[1] != '\0';
}

StartRequest Refuse(const char* argument) {
  return {kUsageError, nullptr, argument};
}

int PrintUsage(const char* bad_argument) {
  if (IsOption(bad_argument)) {
    std::fprintf(stderr, "kvn-model-editor: unknown option '%s'\n", bad_argument);
  } else {
    std::fprintf(stderr, "kvn-model-editor: one model file at most, not also '%s'\n", bad_argument);
  }
  std::fputs(
      "usage: kvn-model-editor [FILE]\n"
      "Try 'kvn-model-editor --help'.\n",
      stderr);
  return 2;
}

}  // namespace

StartRequest ParseCommandLine(int argc, const char* const* argv) {
  StartRequest request = {kStartEditor, nullptr, nullptr};
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!options_ended && IsOption(argument)) {
      if (std::strcmp(argument, "--") == 0) {
        options_ended = true;
      } else if (std::strcmp(argument, "--help") == 0) {
        // Returns at once, so order matters: "a --help b" prints the manual, while "a b --help" is
        // refused at b before --help is reached.
        return {kPrintManual, nullptr, nullptr};
      } else if (std::strcmp(argument, "--version") == 0) {
        return {kPrintVersion, nullptr, nullptr};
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

int RunEditorFromCommandLine(int argc, const char* const* argv) {
  const StartRequest request = ParseCommandLine(argc, argv);
  switch (request.action) {
    case kPrintManual:
      std::fputs(EditorManual(), stdout);
      return 0;
    case kPrintVersion:
      std::printf("kvn-model-editor (KVN Model Editor) %s\n", KVN_VERSION);
      return 0;
    case kUsageError:
      return PrintUsage(request.bad_argument);
    case kStartEditor:
      break;
  }
  return RunEditor(request.model_file);
}
