// The editor's command line: at most one model file and --models-folder, or --help, or
// --version.
#pragma once

enum StartAction {
  kStartEditor,   // the editor's run, with or without a model file
  kPrintManual,   // --help
  kPrintVersion,  // --version
  kUsageError,    // an unknown option, or a second file
};

struct StartRequest {
  StartAction action;
  const char* model_file;    // kStartEditor: the file to open, or null for none
  int models_folder;         // kStartEditor: --models-folder, the desktop menu's start
  const char* bad_argument;  // kUsageError: the argument that was refused
};

// Decides what the arguments ask for (argv[0] is the program). "--" ends the options, so a
// file whose name starts with '-' can be given after it; "-" alone is a file name.
StartRequest ParseCommandLine(int argc, const char* const* argv);

// Where the texts of the command line go: the manual and the version (is_error 0), the usage
// message (is_error 1). PrintCommandLineReply puts them on standard output and standard error.
using CommandLineReply = void (*)(const char* text, int is_error);
void PrintCommandLineReply(const char* text, int is_error);

// The program from its command line: replies with the manual or the version and returns 0,
// with a usage message and returns 2, or runs the editor and returns its exit code.
int RunEditorFromCommandLine(int argc, const char* const* argv,
                             CommandLineReply reply = PrintCommandLineReply);
