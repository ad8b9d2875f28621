// The floor of a program that reads one model file: each file named opened, its size asked
// for, read whole and closed, as fmdtool's reader does, and nothing else; the least a process
// started for one file must do. Exits 1 when a file cannot be read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
  static char buffer[65536];
  for (int i = 1; i < argc; ++i) {
    const int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 1;
    struct stat status;
    if (fstat(fd, &status) != 0 || read(fd, buffer, sizeof buffer) < 0) return 1;
    close(fd);
  }
  return 0;
}
