// The ".fmd" model file's text: its layout, read and written without any file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/flight_model.h"
#include "model/model_tokens.h"
#include "model/outline.h"

// What one model file holds. The reader leaves the version-1 content completed and the points
// rescaled and corrected, and the view block as the file gave it (0 where it gave nothing); the
// writer writes it as it stands.
struct ModelFileContent {
  int32_t version;
  FlightModel model;
  OutlinePoint points[kDefaultOutlineCount];  // 0..20
  int32_t units_per_meter;
  int32_t grid_space;
  int32_t x_centre;
  // Where a text that ends early was cut: the first entry it lacks ("restart_alt", "point 20"),
  // empty when it is whole. The reader leaves that entry and all after it as the defaults.
  char missing_entry[32];
  // The header's first word as the file gives it (its first 31 bytes), "KVN_Model" in a file
  // the editor wrote; the reader takes any word.
  char header_word[32];
};

// The header's word in every file the editor writes, and the versions it writes.
constexpr const char* kModelHeaderWord = "KVN_Model";
constexpr bool IsWrittenVersion(int32_t version) {
  return version == 1 || version == 2;
}

// Room for the longest text the writer can produce (58 lines, floats of up to 48 characters).
constexpr size_t kModelFileTextSize = 8192;

// The text alone, read to its end whatever its length. Parsing fills *content and returns 1, or
// returns 0 when the header gives no version number or the source cannot be read; points drawn
// at another scale are brought to current_units.
int ParseModelSource(TextSource source, int32_t current_units, ModelFileContent* content);
// The same for a text held in memory.
int ParseModelFile(const char* text, size_t size, int32_t current_units, ModelFileContent* content);
// Returns the length of the text written into buffer (CR LF line ends, no terminator), or 0 when
// it does not fit.
size_t FormatModelFile(const ModelFileContent& content, char* buffer, size_t size);
