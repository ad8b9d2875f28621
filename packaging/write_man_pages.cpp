// Writes the manual pages of kvn-model-editor and fmdtool, in roff, from the texts their --help
// prints: the editor's manual, fmdtool's overview and a page for each command its SYNOPSIS
// names. Usage: write_man_pages OUT_DIR VERSION. Exit status 0 when every page was written.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/help/editor_manual.h"
#include "packaging/man_page.h"
#include "tools/help_text.h"

namespace {

// The commands of "fmdtool COMMAND ..." lines in the overview's SYNOPSIS that have a page.
std::vector<std::string> FmdtoolCommands() {
  std::vector<std::string> commands;
  const char* overview = HelpText(nullptr);
  const char* synopsis = std::strstr(overview, "\nSYNOPSIS\n");
  const char* end = synopsis != nullptr ? std::strstr(synopsis + 1, "\n\n") : nullptr;
  for (const char* at = synopsis; at != nullptr && at < end; at = std::strchr(at + 1, '\n')) {
    const char* word = at + 1;
    while (*word == ' ') ++word;
    if (std::strncmp(word, "fmdtool ", 8) != 0) continue;
    word += 8;
    const std::string command(word, std::strcspn(word, " \n"));
    if (HelpText(command.c_str()) == overview) continue;  // COMMAND, --version
    bool known = false;
    for (const std::string& c : commands) known = known || c == command;
    if (!known) commands.push_back(command);
  }
  return commands;
}

bool WritePage(const std::string& directory, const char* help_text, const char* version) {
  const std::string name = ManPageFileName(help_text);
  const std::string page = ManPageFromHelp(help_text, version);
  if (name.empty() || page.empty()) {
    std::fprintf(stderr, "write_man_pages: a help text without its heading line\n");
    return false;
  }
  const std::string path = directory + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: write_man_pages OUT_DIR VERSION\n", stderr);
    return 2;
  }
  bool written = WritePage(argv[1], EditorManual(), argv[2]);
  written = WritePage(argv[1], HelpText(nullptr), argv[2]) && written;
  for (const std::string& command : FmdtoolCommands()) {
    written = WritePage(argv[1], HelpText(command.c_str()), argv[2]) && written;
  }
  return written ? 0 : 1;
}
