#include "view/png_chunks.h"

#include <cstring>

namespace {

constexpr size_t kSignature = 8;
// A chunk's length, type and CRC around its data.
constexpr size_t kChunkFrame = 12;
// The PNG's own limit on a chunk's length.
constexpr uint64_t kLongestChunk = 0x7FFFFFFF;

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool IsType(const unsigned char* type, const char* name) {
  return std::memcmp(type, name, 4) == 0;
}

// Text (plain, compressed, international) and the embedded colour profile.
bool IsTextOrProfile(const unsigned char* type) {
  return IsType(type, "tEXt") || IsType(type, "zTXt") || IsType(type, "iTXt") ||
         IsType(type, "iCCP");
}

}  // namespace

PngChunks WalkPngChunks(const unsigned char* data, size_t size) {
  PngChunks chunks;
  uint64_t text = 0;
  // The chunks from `copied` on are not yet in `kept`.
  size_t copied = 0;
  size_t at = kSignature;
  while (at < size) {
    if (size - at < kChunkFrame) {
      chunks.whole = false;
      break;
    }
    const uint64_t length = BigEndian32(data + at);
    const unsigned char* type = data + at + 4;
    if (length > kLongestChunk || length > size - at - kChunkFrame) {
      chunks.whole = false;
      break;
    }
    const size_t next = at + kChunkFrame + size_t(length);
    if (IsType(type, "IDAT")) chunks.image_data += length;
    if (IsTextOrProfile(type)) {
      text += length;
      if (text > kLargestPngTextChunks) {
        chunks.kept.insert(chunks.kept.end(), data + copied, data + at);
        copied = next;
      }
    }
    at = next;
    if (IsType(type, "IEND")) break;
  }
  if (copied > 0) chunks.kept.insert(chunks.kept.end(), data + copied, data + size);
  return chunks;
}
