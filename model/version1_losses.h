// What saving as the old model file (version 1) would lose: the values a version-1 file gives
// back otherwise than a version-2 file of the same model does.
#pragma once

#include "model/model_file_text.h"
#include "model/parameter_table.h"

// One value lost, as report text: "autopilot 1" and "0", or "point 20 (7, 7)" and "(96, 0)";
// and which it is: a parameter (field 0..31 as kParameters numbers them, point -1) or an
// outline point (point from 0, field -1).
struct Version1Loss {
  char what[96];
  char read_back[48];
  int32_t field;
  int32_t point;
};

// At most every parameter and every point a file carries.
constexpr int kMostVersion1Losses = kParameterCount + kDefaultOutlineCount;

// Writes the content as version 1 and as version 2, reads both back, and lists the parameters
// (in file order) and then the points in which the two differ. Points are numbered from 1, as
// the editor's status strip counts them. Returns the number listed; 0 when nothing is lost.
int ListVersion1Losses(const ModelFileContent& content,
                       Version1Loss (&losses)[kMostVersion1Losses]);

// The content as a file of the given version (1 or 2) gives it back.
ModelFileContent ReadBackAsVersion(const ModelFileContent& content, int32_t version);
