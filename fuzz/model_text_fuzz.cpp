// Fuzz target for the model file's text, built from model/ alone: any bytes at all must read
// without a crash, a hang or undefined behaviour, and the text the writer makes of a read file
// must read back to the very same text.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static char first[kModelFileTextSize];
  static char second[kModelFileTextSize];
  ModelFileContent content;
  if (ParseModelFile(reinterpret_cast<const char*>(data), size, kUnits, &content) != 1) return 0;
  const size_t first_size = SavedText(content, first, sizeof first);
  if (first_size == 0) std::abort();  // the writer's buffer must always be large enough
  ModelFileContent again;
  if (ParseModelFile(first, first_size, kUnits, &again) != 1) std::abort();
  const size_t second_size = SavedText(again, second, sizeof second);
  if (second_size != first_size || std::memcmp(first, second, first_size) != 0) std::abort();
  return 0;
}
