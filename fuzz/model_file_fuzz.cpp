// Fuzz target for loading a model file into the program's records, on the null platform: any
// bytes at all must load without a crash, a hang or undefined behaviour, and LoadModelFile on
// them must leave the records that the text reader gave (model_text_fuzz.cpp checks the text).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "model/outline.h"

namespace {

constexpr int32_t kUnits = 24;

// The same bytes through the file: the records end as the text reader said.
void CheckFileLoad(const uint8_t* data, size_t size, int parsed, const ModelFileContent& content) {
  // Memory-backed, so that each run costs little.
  static char path[] = "/dev/shm/kvn-fuzz-XXXXXX";
  static bool made = false;
  if (!made) {
    const int fd = mkstemp(path);
    if (fd < 0) std::abort();
    close(fd);
    made = true;
    std::atexit([] { unlink(path); });
  }
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  document.project_dir[0] = '\0';
  ResetModel();
  if (LoadModelFile(path) != parsed) std::abort();
  if (parsed == 1 && (std::memcmp(&flight_model, &content.model, sizeof content.model) != 0 ||
                      std::memcmp(outline, content.points, sizeof content.points) != 0)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ModelFileContent content;
  const int parsed = ParseModelFile(reinterpret_cast<const char*>(data), size, kUnits, &content);
  CheckFileLoad(data, size, parsed, content);
  return 0;
}
