// fmdtool's command line: the options each command takes and their values.
#pragma once

#include <string>
#include <vector>

enum OptionFlag : unsigned {
  kOptionJson = 1u << 0,
  kOptionJobs = 1u << 1,
  kOptionTo = 1u << 2,
  kOptionSize = 1u << 3,
  kOptionZoom = 1u << 4,
  kOptionFeet = 1u << 5,
  kOptionNoGrid = 1u << 6,
  kOptionNoFill = 1u << 7,
  kOptionNoVertices = 1u << 8,
  kOptionOutDir = 1u << 9,
  kOptionQuiet = 1u << 10,
  kOptionForce = 1u << 11,
  kOptionFit = 1u << 12,
};

constexpr int kMaxJobs = 1024;
constexpr int kMaxImageSide = 8192;

struct ToolOptions {
  std::vector<const char*> files;  // the operands, in order
  bool help = false;
  bool json = false;
  int jobs = 0;        // 0: one per available processor
  int to_version = 0;  // 0: not given
  int width = 0;       // 0: not given
  int height = 0;
  int zoom_level = 3;  // 1..9 for 50 % .. 800 %, as the editor's zoom levels are numbered
  bool zoom_given = false;
  bool fit = false;    // render: the zoom and pan of Zoom to Fit
  bool force = false;  // convert: replace IN even where OUT loses values
  bool feet = false;
  bool no_grid = false;
  bool no_fill = false;
  bool no_vertices = false;
  bool quiet = false;  // diff: nothing printed, only the exit status
  const char* out_dir = nullptr;
  char** command_line = nullptr;  // the whole of argv, for a command run by another program
};

// The options of the command being run; every worker process reads its copy.
extern ToolOptions tool_options;

// Reads argv[first..argc-1] into options, taking only the options in `accepted` (and --help).
// "--" ends the options. Returns 1 when done; 0 with `error` filled on a usage error.
int ParseToolOptions(int argc, char** argv, int first, unsigned accepted, ToolOptions& options,
                     std::string& error);

// Prints "fmdtool COMMAND: message" and where to find help on standard error; returns 2, the
// exit status of a usage error.
int UsageError(const char* command, const std::string& message);
