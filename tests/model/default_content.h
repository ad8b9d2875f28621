// The default aircraft as one model file's content, in either version.
#pragma once

#include <cstring>

#include "model/model_file_text.h"

inline ModelFileContent DefaultContent(int32_t version) {
  ModelFileContent content{};
  content.version = version;
  content.model = kModelDefaults;
  std::memcpy(content.points, kDefaultOutline, sizeof content.points);
  content.units_per_meter = 24;
  content.grid_space = 24;
  content.x_centre = 278;
  return content;
}
