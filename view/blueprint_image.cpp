#include "view/blueprint_image.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Only the three formats a drawing comes in, from memory, with no symbol left outside this unit.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace {

constexpr const char* kNotAPicture = "it is not a PNG, JPEG or BMP picture";
constexpr const char* kDamaged = "its picture data is damaged or cut short";
constexpr const char* kTooLarge =
    "the picture is larger than a blueprint may be (16384 pixels a side, 36 million pixels)";

uint32_t next_picture_id = 0;

void FreeDecoded(uint32_t* pixels) {
  stbi_image_free(pixels);
}

bool StartsWith(const unsigned char* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

// stb_image decodes a JPEG or BMP that ends early by padding it, so the ends are checked here: a
// JPEG ends with its end-of-image marker (perhaps followed by a little padding), a BMP is as long
// as its header says.
bool CutShort(const unsigned char* data, size_t size) {
  if (StartsWith(data, size, "\xFF\xD8", 2)) {
    const size_t from = size > 1024 ? size - 1024 : 0;
    for (size_t i = size - 1; i > from; --i) {
      if (data[i - 1] == 0xFF && data[i] == 0xD9) return false;
    }
    return true;
  }
  if (StartsWith(data, size, "BM", 2) && size >= 6) {
    const uint32_t declared = uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 16 |
                              uint32_t(data[5]) << 24;
    return declared > size;
  }
  return false;
}

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The size in a PNG's header: 1 when the bytes begin with one, its width and height given.
int PngHeaderSize(const unsigned char* data, size_t size, int32_t* width, int32_t* height) {
  if (!StartsWith(data, size, "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) || size < 24) return 0;
  const uint32_t w = BigEndian32(data + 16), h = BigEndian32(data + 20);
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return 0;
  *width = int32_t(w);
  *height = int32_t(h);
  return 1;
}

uint32_t OverWhiteValue(const unsigned char* p) {
  const uint32_t alpha = p[3];
  uint32_t value = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const uint32_t c = 255 - ((255 - p[channel]) * alpha + 127) / 255;
    value = value << 8 | c;
  }
  return value;
}

// RGBA bytes read as one word: alpha in the top byte where the machine is little-endian.
constexpr bool kWordIsAbgr = std::endian::native == std::endian::little;

// True when the `count` pixels have no transparency at all.
bool Opaque(const uint32_t* pixels, int64_t count) {
  uint32_t all = 0xFFFFFFFFu;
  for (int64_t i = 0; i < count; ++i) all &= pixels[i];
  return all >> 24 == 255;
}

// RGBA bytes to 0x00RRGGBB in place, laid over white by their alpha: an opaque pixel keeps its
// colour. Most pictures have no transparency at all, so it goes a block at a time, and a block
// without it only moves bytes.
void OverWhite(uint32_t* pixels, int64_t count) {
  constexpr int64_t kBlock = 4096;
  for (int64_t start = 0; start < count; start += kBlock) {
    uint32_t* block = pixels + start;
    const int64_t n = std::min(kBlock, count - start);
    if (kWordIsAbgr && Opaque(block, n)) {
      for (int64_t i = 0; i < n; ++i) {
        const uint32_t w = block[i];
        block[i] = (w & 0xFFu) << 16 | (w & 0xFF00u) | (w >> 16 & 0xFFu);
      }
      continue;
    }
    unsigned char* bytes = reinterpret_cast<unsigned char*>(block);
    for (int64_t i = 0; i < n; ++i) block[i] = OverWhiteValue(bytes + 4 * i);
  }
}

}  // namespace

std::shared_ptr<const BlueprintPixels> DecodeBlueprintImage(const unsigned char* data, size_t size,
                                                            const char** reason, int32_t* width,
                                                            int32_t* height) {
  *width = 0;
  *height = 0;
  int w = 0, h = 0, channels = 0;
  if (size == 0 || size > size_t(INT32_MAX) ||
      !stbi_info_from_memory(data, int(size), &w, &h, &channels)) {
    // stb_image refuses a PNG header whose size it would not decode, without saying why.
    *reason = PngHeaderSize(data, size, width, height) ? kTooLarge : kNotAPicture;
    return nullptr;
  }
  *width = w;
  *height = h;
  if (w <= 0 || h <= 0 || w > kLargestBlueprintSide || h > kLargestBlueprintSide ||
      int64_t{w} * h > kLargestBlueprintPixels) {
    *reason = kTooLarge;
    return nullptr;
  }
  if (CutShort(data, size)) {
    *reason = kDamaged;
    return nullptr;
  }
  unsigned char* rgba = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
  if (rgba == nullptr || w != *width || h != *height) {
    stbi_image_free(rgba);
    *reason = kDamaged;
    return nullptr;
  }
  auto picture = std::make_shared<BlueprintPixels>();
  picture->width = w;
  picture->height = h;
  picture->id = ++next_picture_id;
  picture->pixels = {reinterpret_cast<uint32_t*>(rgba), FreeDecoded};
  OverWhite(picture->pixels.get(), int64_t{w} * h);
  return picture;
}
