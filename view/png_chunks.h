// A PNG's chunks, walked before any decoder sees the bytes. Every chunk must lie within the
// file; the image data is counted, so that more than the picture's size allows is refused; and
// the text, compressed-text and colour-profile chunks beyond a small total are dropped: they
// say nothing of the pixels, and a decoder inflates a compressed one whole before the first
// row (a few hundred kilobytes of it may inflate to gigabytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The most bytes of text and profile chunks together that a decoder is given; beyond it the
// chunks are dropped. Compressed, they inflate to at most about a thousand times as much.
constexpr uint64_t kLargestPngTextChunks = 16 * 1024;

struct PngChunks {
  bool whole = true;        // every chunk up to IEND (or the end) lies within the bytes
  uint64_t image_data = 0;  // the IDAT chunks' data together
  std::vector<unsigned char> kept;  // the bytes without the dropped chunks; empty when none is
};

// Walks the chunks after the signature; for bytes that begin as a PNG does.
PngChunks WalkPngChunks(const unsigned char* data, size_t size);
