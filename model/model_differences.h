// What differs between two models as a load of each file gives them: the 32 parameters and
// outline points 0 to 20. The editor's Differences dialog, its comparison and fmdtool's diff
// all ask this one function, so they never disagree.
#pragma once

#include <cstdint>

#include "model/model_file_text.h"
#include "model/parameter_table.h"

constexpr int kComparedPointCount = kDefaultOutlineCount;  // points 0..20

// One difference: a parameter (field 0..31, as kParameters numbers them, point -1) or an
// outline point (point 0..20, field -1).
struct ModelDifference {
  int32_t field;
  int32_t point;
};

struct ModelDifferences {
  int32_t count;
  ModelDifference items[kParameterCount + kComparedPointCount];
};

// The outline point the editor shows for a model read from a file: points 0..19 as read, point
// 20 the tail-cone corner as the editor's paint derives it from the model.
OutlinePoint ComparedPoint(const ModelFileContent& content, int point);

// Fills *out with every parameter whose values differ (integers and flags by value, floats by
// their bits, so that a NaN equals itself), then every point that differs, in order. The format
// version and the view block are never a difference: a version-1 file and its version-2
// conversion compare equal. Returns the number of differences.
int CompareModelContents(const ModelFileContent& a, const ModelFileContent& b,
                         ModelDifferences* out);
