// fmdtool render in the program that reads: drawing needs Qt, which info, check, convert and
// clamp do without (loading it would be most of their time). The same command line is handed
// to fmdtool-render, installed beside fmdtool, which draws with the editor's renderer.
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/render_command.h"

namespace {

constexpr const char* kRenderProgram = "fmdtool-render";

// The drawing program's path: beside this program's own file, wherever it was started from.
std::string RenderProgramPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return kRenderProgram;
  std::string path(self, size_t(length));
  const size_t slash = path.find_last_of('/');
  return path.substr(0, slash + 1) + kRenderProgram;
}

}  // namespace

int RunRenderCommand() {
  const std::string program = RenderProgramPath();
  execv(program.c_str(), tool_options.command_line);
  std::fprintf(stderr, "fmdtool render: cannot start %s: %s\n", program.c_str(),
               std::strerror(errno));
  return 2;
}
