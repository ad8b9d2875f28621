// Fuzz target for the blueprint's picture on Linux: the editor's picture rule over Qt's image
// readers (platform/qt/qt_picture_decoder.cpp), as Load Blueprint decodes a file's bytes. Any
// bytes must be decoded or refused without a crash, a hang, a leak or undefined behaviour, with
// a reason when refused; a decoded picture is the size its header gave, within the limits.
#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>

#include "view/blueprint_image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The decoders' own complaints about each broken input would only slow the run.
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* reason = nullptr;
  int32_t width = -1, height = -1;
  const auto picture = DecodeBlueprintImage(data, size, &reason, &width, &height);
  if (!picture) {
    if (reason == nullptr || reason[0] == '\0') std::abort();
    return 0;
  }
  if (picture->width != width || picture->height != height || width <= 0 || height <= 0 ||
      width > kLargestBlueprintSide || height > kLargestBlueprintSide ||
      int64_t{width} * height > kLargestBlueprintPixels) {
    std::abort();
  }
  // Every pixel is readable and laid over white: every one is opaque.
  uint32_t all = 0xFFFFFFFFu;
  for (int64_t i = 0; i < int64_t{width} * height; ++i) all &= picture->pixels[i];
  if (all >> 24 != 0xFF) std::abort();
  return 0;
}
