// Another model file held beside the document to compare it with: drawn as a ghost behind the
// outline and listed in the Differences dialog. It is read into a record of its own and never
// touches the document's model, outline, view or history.
#pragma once

#include <cstdint>
#include <string>

#include "model/model_file_text.h"
#include "model/outline.h"

// The longest path kept for the compared file, with its terminator.
constexpr int kComparedPathSize = 4096;

struct Comparison {
  int32_t active = 0;
  char path[kComparedPathSize] = {};  // as chosen: a full path, anywhere on the disk
  std::string shown_name;             // its name without the directory, as names are shown
  ModelFileContent content{};         // what a load of the file gives
  Outline outline{};                  // its points 0..21 as the ghost draws them
};

// The comparison as it stands, changed only by the functions below: so that they know when it
// is cleared already.
extern const Comparison& comparison;

// Holds the file read from path; shown_name is FileNameOf(path) as the title shows it (with
// the escapes that keep a name on one line and its text the right way round). The ghost's
// tail-cone corners are derived as a paint derives the document's.
void StartComparison(const char* path, std::string shown_name, const ModelFileContent& content);
// Ends the comparison: the record as the program starts. New and Open do it, and fmdtool for
// every file it opens; a record cleared already is left as it is.
void ClearComparison();
// The name in path after its directory (either separator).
const char* FileNameOf(const char* path);
// The compared file's name without its directory, as shown, for the title.
const char* ComparedFileName();
