#include "model/model_file_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/decimal_text.h"
#include "model/model_file_layout.h"
#include "model/numeric.h"

namespace {

constexpr const char* kHeaderKey = "KVN_Model ";
constexpr const char* kModelTypeKey = "model_type       ";
constexpr int32_t kModelType = 1;
constexpr const char* kUnitsKey = "units_per_meter ";
constexpr const char* kGridKey = "grid_space      ";
constexpr const char* kCentreKey = "x_centre        ";
constexpr int kOldPointCount = 19;

// The layout of each version, for the reader and the writer alike: a version other than 1 has
// the model_type line, one of 1 or less the short engine block, and only version 1 has 19 points.
bool HasModelTypeLine(int32_t version) {
  return version != 1;
}

bool HasShortEngineBlock(int32_t version) {
  return version <= 1;
}

int PointCount(int32_t version) {
  return version == 1 ? kOldPointCount : kDefaultOutlineCount;
}

// --- reading ---

// Notes the first entry that could not be read because the text had ended there; called for
// an entry that could not be read, never for the nearly all that are.
void NoteIfEnded(TokenReader& reader, const char* key, ModelFileContent* content) {
  if (content->missing_entry[0] != '\0' || !TextEnded(reader)) return;
  char* out = content->missing_entry;
  size_t n = 0;
  while (key[n] != '\0' && key[n] != ' ' && n + 1 < sizeof content->missing_entry) {
    out[n] = key[n];
    ++n;
  }
  out[n] = '\0';
}

void ReadIntLine(TokenReader& reader, const char* key, int32_t* value, ModelFileContent* content) {
  if (!ReadIntEntry(reader, value)) NoteIfEnded(reader, key, content);
}

// A value that cannot be read leaves its field as it was (the default).
template <size_t N>
void ReadParameters(TokenReader& reader, const std::array<Parameter, N>& lines,
                    ModelFileContent* content) {
  FlightModel* model = &content->model;
  for (const Parameter& line : lines) {
    const bool read = line.int_field != nullptr
                          ? ReadIntEntry(reader, &(model->*line.int_field))
                          : ReadFloatEntry(reader, &(model->*line.float_field));
    if (!read) NoteIfEnded(reader, line.key, content);
  }
}

// A version-1 file has no idle thrust, consumption or afterburner: they follow from the rest.
void CompleteShortEngineBlock(FlightModel* model) {
  model->idle_thrust = model->thrust / 5;
  model->fuel_consumption = model->fuel_weight;
  if (model->jet_engine == 1) {
    model->reheat = 1;
    // Exact in long double; a huge thrust saturates instead of overflowing.
    model->reheat_thrust =
        TruncateToInt32(static_cast<long double>(int64_t{model->thrust} * 3 / 2));
  }
}

// c drawn at `units` per metre, brought to `current` per metre: rounded, halves away from zero.
// 64-bit, so no coordinate overflows; the result saturates. A scale of zero or below (or one the
// file did not give) cannot be divided by: such points are taken as they stand.
int32_t Rescale(int32_t c, int32_t units, int32_t current) {
  if (units <= 0 || units == current) return c;
  const int64_t magnitude = (std::abs(int64_t{c}) * current + units / 2) / units;
  return TruncateToInt32(static_cast<long double>(c < 0 ? -magnitude : magnitude));
}

// Points that cannot be read keep the default outline's.
void ReadPoints(TokenReader& reader, int count, int32_t current, ModelFileContent* content) {
  OutlinePoint* points = content->points;
  const int32_t units = content->units_per_meter;
  std::memcpy(points, kDefaultOutline, sizeof kDefaultOutline);
  for (int i = 0; i < count; ++i) {
    int32_t x = 0;
    int32_t y = 0;
    const bool read = ReadPointEntry(reader, &x, &y);
    if (read) points[i] = {Rescale(x, units, current), Rescale(y, units, current)};
    if (!read && content->missing_entry[0] == '\0' && TextEnded(reader)) {
      std::snprintf(content->missing_entry, sizeof content->missing_entry, "point %d", i + 1);
    }
  }
}

// Version 1 has no points 19 and 20, the tail-cone corners; they sit where the fuselage ends.
void SynthesiseTailPoints(OutlinePoint* points) {
  points[19] = {points[5].x, points[2].y};
  points[20] = {points[5].x, points[4].y};
}

// A fin root below the fin's base line is moved up to it, the fin's tip with it.
void FixFinRoot(OutlinePoint* points) {
  if (points[17].y <= kFinRootY) return;
  const int64_t shift = int64_t{points[17].y} - kFinRootY;
  points[15].y = TruncateToInt32(static_cast<long double>(points[15].y - shift));
  points[16].y = TruncateToInt32(static_cast<long double>(points[16].y - shift));
  points[17].y = kFinRootY;
  points[18].y = kFinRootY;
}

// --- writing ---

struct TextWriter {
  char* next;
  char* end;
  bool full;
};

void Append(TextWriter& out, const char* text, size_t length) {
  if (out.full || size_t(out.end - out.next) < length) {
    out.full = true;
    return;
  }
  std::memcpy(out.next, text, length);
  out.next += length;
}

void AppendText(TextWriter& out, const char* text) {
  Append(out, text, std::strlen(text));
}

void AppendInt(TextWriter& out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  Append(out, digits, size_t(result.ptr - digits));
}

void AppendFloat(TextWriter& out, float value) {
  char digits[kFixed2TextSize];
  Append(out, digits, size_t(FormatFixed2(digits, sizeof digits, value)));
}

void EndLine(TextWriter& out) {
  Append(out, "\r\n", 2);
}

void WriteIntLine(TextWriter& out, const char* key, int32_t value) {
  AppendText(out, key);
  AppendInt(out, value);
  EndLine(out);
}

template <size_t N>
void WriteParameters(TextWriter& out, const std::array<Parameter, N>& lines,
                     const FlightModel& model) {
  for (const Parameter& line : lines) {
    if (line.int_field != nullptr) {
      WriteIntLine(out, line.key, model.*line.int_field);
      continue;
    }
    AppendText(out, line.key);
    AppendFloat(out, model.*line.float_field);
    EndLine(out);
  }
}

void WritePoints(TextWriter& out, const OutlinePoint* points, int count) {
  for (int i = 0; i < count; ++i) {
    AppendInt(out, points[i].x);
    Append(out, " ", 1);
    AppendInt(out, points[i].y);
    EndLine(out);
  }
}

}  // namespace

int ParseModelSource(TextSource source, int32_t current_units, ModelFileContent* content) {
  TokenReader reader = StartTokens(source);
  *content = ModelFileContent{};
  content->model = kModelDefaults;
  // Without a version there is no telling which layout follows.
  if (!ReadHeaderEntry(reader, content->header_word, sizeof content->header_word,
                       &content->version)) {
    return 0;
  }
  const int32_t version = content->version;
  int32_t model_type = 0;
  if (HasModelTypeLine(version)) ReadIntLine(reader, kModelTypeKey, &model_type, content);
  ReadParameters(reader, kCommonBlock, content);
  if (HasShortEngineBlock(version)) {
    ReadParameters(reader, kShortEngineBlock, content);
    CompleteShortEngineBlock(&content->model);
  } else {
    ReadParameters(reader, kFullEngineBlock, content);
  }
  ReadIntLine(reader, kUnitsKey, &content->units_per_meter, content);
  ReadIntLine(reader, kGridKey, &content->grid_space, content);
  ReadIntLine(reader, kCentreKey, &content->x_centre, content);
  ReadPoints(reader, PointCount(version), current_units, content);
  if (version == 1) SynthesiseTailPoints(content->points);
  FixFinRoot(content->points);
  return reader.failed ? 0 : 1;
}

int ParseModelFile(const char* text, size_t size, int32_t current_units,
                   ModelFileContent* content) {
  struct Text {
    const char* bytes;
    size_t size;
  } whole{text, size};
  const auto all_at_once = [](void* context, const char** piece) -> long {
    Text& rest = *static_cast<Text*>(context);
    *piece = rest.bytes;
    const long size = long(rest.size);
    rest.size = 0;
    return size;
  };
  return ParseModelSource(TextSource{all_at_once, &whole}, current_units, content);
}

size_t FormatModelFile(const ModelFileContent& content, char* buffer, size_t size) {
  TextWriter out{buffer, buffer + size, false};
  const int32_t version = content.version;
  WriteIntLine(out, kHeaderKey, version);
  if (HasModelTypeLine(version)) WriteIntLine(out, kModelTypeKey, kModelType);
  WriteParameters(out, kCommonBlock, content.model);
  if (HasShortEngineBlock(version)) {
    WriteParameters(out, kShortEngineBlock, content.model);
  } else {
    WriteParameters(out, kFullEngineBlock, content.model);
  }
  WriteIntLine(out, kUnitsKey, content.units_per_meter);
  WriteIntLine(out, kGridKey, content.grid_space);
  WriteIntLine(out, kCentreKey, content.x_centre);
  WritePoints(out, content.points, PointCount(version));
  return out.full ? 0 : size_t(out.next - buffer);
}
