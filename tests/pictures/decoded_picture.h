// A picture's bytes through the editor's decode path (the picture rule over whichever platform
// decoder the test links), with everything it answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "view/blueprint_image.h"

struct DecodedPicture {
  std::shared_ptr<const BlueprintPixels> picture;
  std::string reason;
  int32_t width = -1, height = -1;
};

inline DecodedPicture DecodePicture(const std::string& bytes) {
  DecodedPicture d;
  const char* reason = "";
  d.picture = DecodeBlueprintImage(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size(), &reason, &d.width, &d.height);
  d.reason = reason;
  return d;
}
