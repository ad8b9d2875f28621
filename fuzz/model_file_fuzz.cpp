// Fuzz target for the model file reader: any bytes at all must read without a crash, a hang or
// undefined behaviour. Beyond that, what a file reads as must be what its records save as: the
// text the writer makes of a read file reads back to the very same text, and LoadModelFile on
// the bytes leaves the records that the text reader gave, as does the text read in small pieces.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/document.h"
#include "model/model_file.h"
#include "view/outline.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kUnits = 24;

// The text a save would write after loading this content.
size_t SavedText(ModelFileContent content, char* buffer, size_t size) {
  content.units_per_meter = kInitialViewState.units_per_meter;
  content.grid_space = kInitialViewState.grid_space;
  content.x_centre = kInitialViewState.x_centre;
  return FormatModelFile(content, buffer, size);
}

void CheckTextRoundTrip(const ModelFileContent& content) {
  static char first[kModelFileTextSize];
  static char second[kModelFileTextSize];
  const size_t first_size = SavedText(content, first, sizeof first);
  if (first_size == 0) std::abort();  // the writer's buffer must always be large enough
  ModelFileContent again;
  if (ParseModelFile(first, first_size, kUnits, &again) != 1) std::abort();
  const size_t second_size = SavedText(again, second, sizeof second);
  if (second_size != first_size || std::memcmp(first, second, first_size) != 0) std::abort();
}

// Pieces of 1 to 7 bytes, so that tokens straddle them.
struct Pieces {
  const uint8_t* data;
  size_t size;
  size_t step;
};

long NextPiece(void* context, const char** piece) {
  Pieces& rest = *static_cast<Pieces*>(context);
  const size_t size = rest.step < rest.size ? rest.step : rest.size;
  *piece = reinterpret_cast<const char*>(rest.data);
  rest.data += size;
  rest.size -= size;
  rest.step = rest.step % 7 + 1;
  return long(size);
}

void CheckPieces(const uint8_t* data, size_t size, int parsed, const ModelFileContent& content) {
  Pieces pieces{data, size, 1};
  ModelFileContent pieced;
  if (ParseModelSource(TextSource{NextPiece, &pieces}, kUnits, &pieced) != parsed) std::abort();
  if (parsed == 1 && std::memcmp(&pieced, &content, sizeof content) != 0) std::abort();
}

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
  if (parsed == 1) CheckTextRoundTrip(content);
  CheckPieces(data, size, parsed, content);
  CheckFileLoad(data, size, parsed, content);
  return 0;
}
