// Another model file held beside the document to compare it with: drawn as a ghost behind the
// outline and listed in the Differences dialog. It is read into a record of its own and never
// touches the document's model, outline, view or history.
#pragma once

#include <cstdint>

#include "model/model_file_text.h"
#include "model/outline.h"

// The longest path kept for the compared file, with its terminator.
constexpr int kComparedPathSize = 4096;

struct Comparison {
  int32_t active = 0;
  char path[kComparedPathSize] = {};  // as chosen: a full path, anywhere on the disk
  ModelFileContent content{};         // what a load of the file gives
  Outline outline{};                  // its points 0..21 as the ghost draws them
};

// The comparison as it stands, changed only by the functions below: so that they know when it
// is cleared already.
extern const Comparison& comparison;

// Holds the file read from path; the ghost's tail-cone corners are derived as a paint derives
// the document's.
void StartComparison(const char* path, const ModelFileContent& content);
// Ends the comparison: the record as the program starts. New and Open do it, and fmdtool for
// every file it opens; a record cleared already is left as it is.
void ClearComparison();
// The compared file's name without its directory (either separator), for the title.
const char* ComparedFileName();
