// Fuzz target for the blueprint side file's reader: any bytes at all must be read or refused
// without a crash, a hang or undefined behaviour, with a reason when refused; what is read must
// be a placement the editor can show, write back, and read again to the same settings and text.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "view/blueprint_text.h"

namespace {

bool Same(const BlueprintSettings& a, const BlueprintSettings& b) {
  return std::strcmp(a.image, b.image) == 0 && a.scale == b.scale && a.centre_x == b.centre_x &&
         a.centre_y == b.centre_y && a.opacity == b.opacity && a.shown == b.shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BlueprintSettings settings;
  char reason[160] = "";
  const char* text = reinterpret_cast<const char*>(data);
  if (!ParseBlueprintText(text, size, &settings, reason, sizeof reason)) {
    if (reason[0] == '\0') std::abort();
    return 0;
  }
  if (!BlueprintPlacementValid(settings.scale, settings.centre_x, settings.centre_y) ||
      !BlueprintOpacityValid(settings.opacity) || settings.image[0] == '\0') {
    std::abort();
  }
  char written[kBlueprintTextSize], again[kBlueprintTextSize];
  const size_t length = FormatBlueprintText(settings, written, sizeof written);
  if (length == 0) return 0;  // a name with a line end in it is not written
  BlueprintSettings reread;
  if (!ParseBlueprintText(written, length, &reread, reason, sizeof reason) ||
      !Same(settings, reread)) {
    std::abort();
  }
  if (FormatBlueprintText(reread, again, sizeof again) != length ||
      std::memcmp(written, again, length) != 0) {
    std::abort();
  }
  return 0;
}
