// The editor's command line: at most one model file, or --help, or --version.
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
  const char* bad_argument;  // kUsageError: the argument that was refused
};

// Decides what the arguments ask for (argv[0] is the program). "--" ends the options, so a
// file whose name starts with '-' can be given after it; "-" alone is a file name.
StartRequest ParseCommandLine(int argc, const char* const* argv);

// The program from its command line: prints the manual or the version and returns 0, prints
// a usage message on standard error and returns 2, or runs the editor and returns its exit code.
int RunEditorFromCommandLine(int argc, const char* const* argv);
