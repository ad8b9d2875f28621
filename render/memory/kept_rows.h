// A grey kept picture's rows widened into 32-bit pixels with the widest stores the processor
// has (it is kept at one byte a pixel, a quarter of its size), with the columns drawn over every
// row (a grid) set as it goes, where a store into a row just written would wait for the row's
// wide stores.
#pragma once

#include <cstddef>
#include <cstdint>

inline uint32_t GreyPixel(uint8_t level) {
  return 0xFF000000u | uint32_t{level} * 0x010101u;
}

inline bool IsGrey(uint32_t pixel) {
  return pixel == GreyPixel(static_cast<uint8_t>(pixel));
}

// Each of `count` levels as an opaque grey pixel. Streamed, the stores go past the cache, and
// EndStreamedRows must follow the last such row before anything is drawn over them.
void ExpandGreyRow(uint32_t* out, const uint8_t* in, size_t count, bool streamed);
// The same with grey columns drawn over the row: each level is (in[i] & keep[i]) | set[i],
// keep 0 and set the column's level where one passes, keep 0xFF and set 0 elsewhere.
void ExpandGreyRowUnder(uint32_t* out, const uint8_t* in, const uint8_t* keep, const uint8_t* set,
                        size_t count, bool streamed);
void EndStreamedRows();
