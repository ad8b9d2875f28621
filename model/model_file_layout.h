// The parameter lines of a model file: each key as written and the field it carries, in file
// order, block by block, cut from the one table of the parameters. The reader, the writer and
// the limits go through them.
#pragma once

#include <array>
#include <cstddef>

#include "model/parameter_table.h"

namespace model_file_layout {

template <size_t First, size_t Count>
constexpr std::array<Parameter, Count> Lines() {
  std::array<Parameter, Count> lines{};
  for (size_t i = 0; i < Count; ++i) lines[i] = kParameters[First + i];
  return lines;
}

constexpr std::array<Parameter, kVersion1EngineCount> Version1EngineLines() {
  std::array<Parameter, kVersion1EngineCount> lines{};
  for (const Parameter& parameter : kParameters) {
    if (parameter.version1_engine_line != kNotInVersion1) {
      lines[size_t(parameter.version1_engine_line)] = parameter;
    }
  }
  return lines;
}

// Each line of version 1's engine block is given to exactly one parameter.
constexpr bool EachVersion1LineOnce() {
  int count[kVersion1EngineCount] = {};
  for (const Parameter& parameter : kParameters) {
    const int line = parameter.version1_engine_line;
    if (line == kNotInVersion1) continue;
    if (line < 0 || line >= kVersion1EngineCount) return false;
    ++count[line];
  }
  for (int n : count) {
    if (n != 1) return false;
  }
  return true;
}
static_assert(EachVersion1LineOnce());

}  // namespace model_file_layout

// Written alike by both versions.
inline constexpr auto kCommonBlock = model_file_layout::Lines<0, kCommonParameterCount>();
// Version 2's engine block.
inline constexpr auto kFullEngineBlock =
    model_file_layout::Lines<kCommonParameterCount, kParameterCount - kCommonParameterCount>();
// Version 1's engine block.
inline constexpr auto kShortEngineBlock = model_file_layout::Version1EngineLines();
