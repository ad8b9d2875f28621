// Fuzz target for the model file's text, built from model/ alone: any bytes at all must read
// without a crash, a hang or undefined behaviour, and the text the writer makes of a read file
// must read back to the very same text; read in small pieces, it must give the same records.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/model_file_text.h"

namespace {

constexpr int32_t kUnits = 24;  // the editor's scale, which a save writes
constexpr int32_t kGridSpace = 8;
constexpr int32_t kXCentre = 200;

// The text a save would write after loading this content: the view block as the editor keeps it.
size_t SavedText(ModelFileContent content, char* buffer, size_t size) {
  content.units_per_meter = kUnits;
  content.grid_space = kGridSpace;
  content.x_centre = kXCentre;
  return FormatModelFile(content, buffer, size);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static char first[kModelFileTextSize];
  static char second[kModelFileTextSize];
  ModelFileContent content;
  const int parsed = ParseModelFile(reinterpret_cast<const char*>(data), size, kUnits, &content);
  CheckPieces(data, size, parsed, content);
  if (parsed != 1) return 0;
  const size_t first_size = SavedText(content, first, sizeof first);
  if (first_size == 0) std::abort();  // the writer's buffer must always be large enough
  ModelFileContent again;
  if (ParseModelFile(first, first_size, kUnits, &again) != 1) std::abort();
  const size_t second_size = SavedText(again, second, sizeof second);
  if (second_size != first_size || std::memcmp(first, second, first_size) != 0) std::abort();
  return 0;
}
