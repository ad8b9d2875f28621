#include "view/blueprint_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "boundary/window_services.h"
#include "view/png_chunks.h"

namespace {

constexpr const char* kNotAPicture = "it is not a PNG, JPEG or BMP picture";
constexpr const char* kDamaged = "its picture data is damaged or cut short";
constexpr const char* kTooLarge =
    "the picture is larger than a blueprint may be (16384 pixels a side, 36 million pixels)";
constexpr const char* kMoreDataThanPixels = "its picture data is far larger than its size allows";
constexpr const char* kRowsCutShort =
    "its picture data is shorter than the rows its header gives need";
constexpr const char* kNoDecoder = "this program cannot decode pictures";
constexpr const char* kNoMemory = "there is not enough memory for the picture";

// Scratch: the last picture's number. Never reset, so that no two pictures of the program's
// life share one (what was made of a picture is kept by its number).
uint32_t next_picture_id = 0;

void FreeDecoded(uint32_t* pixels) {
  delete[] pixels;
}

bool StartsWith(const unsigned char* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

bool IsPng(const unsigned char* data, size_t size) {
  return StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8);
}

// The bytes begin as one of the three formats do: what the decoder cannot read is damaged.
bool HasPictureSignature(const unsigned char* data, size_t size) {
  return IsPng(data, size) || StartsWith(data, size, "\xFF\xD8\xFF", 3) ||
         StartsWith(data, size, "BM", 2);
}

// A decoder may pad a JPEG or BMP that ends early, so the ends are checked here: a JPEG ends
// with its end-of-image marker (perhaps followed by a little padding), a BMP is as long as its
// header says.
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

uint32_t Little16(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t Little32(const unsigned char* p) {
  return Little16(p) | Little16(p + 2) << 16;
}

// A JPEG's size, from its first frame header (SOF0 to SOF15; C4, C8 and CC are other markers).
int JpegHeaderSize(const unsigned char* data, size_t size, int64_t* width, int64_t* height) {
  size_t at = 2;
  while (at + 4 <= size && data[at] == 0xFF) {
    const unsigned char marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA) return 0;  // the first scan: no frame header before it
    const size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && at + 9 <= size) {
      *height = (int64_t{data[at + 5]} << 8) | data[at + 6];
      *width = (int64_t{data[at + 7]} << 8) | data[at + 8];
      return 1;
    }
    if (length < 2) return 0;
    at += 2 + length;
  }
  return 0;
}

// The size a PNG, BMP or JPEG header gives, read here so that a picture too large is refused
// before any decoder opens it (some decode the whole picture as soon as they are opened).
// Returns 0 where no header of the three is found; the decoder's reading then decides.
int HeaderSize(const unsigned char* data, size_t size, int64_t* width, int64_t* height) {
  if (IsPng(data, size) && size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
    *width = BigEndian32(data + 16);
    *height = BigEndian32(data + 20);
    return 1;
  }
  if (StartsWith(data, size, "BM", 2) && size >= 26) {
    if (Little32(data + 14) == 12) {  // the old OS/2 header
      *width = Little16(data + 18);
      *height = Little16(data + 20);
    } else {
      *width = int32_t(Little32(data + 18));
      // Negative: the rows are stored from the top.
      *height = std::llabs(int64_t{int32_t(Little32(data + 22))});
    }
    return 1;
  }
  if (StartsWith(data, size, "\xFF\xD8", 2)) return JpegHeaderSize(data, size, width, height);
  return 0;
}

bool WithinLimits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kLargestBlueprintSide &&
         height <= kLargestBlueprintSide && width * height <= kLargestBlueprintPixels;
}

// The bytes of a PNG's rows before compression: a filter byte and the row's pixels, for each
// of the seven passes when interlaced. 0 for a header of no known kind.
uint64_t PngRowBytes(const unsigned char* data, int32_t width, int32_t height) {
  static const int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const int depth = data[24], colour = data[25], interlaced = data[28];
  if (colour > 6 || kChannels[colour] == 0 || depth > 16) return 0;
  const uint64_t bits = uint64_t(kChannels[colour]) * depth;
  // Adam7: each pass's first column and row, and its steps.
  static const int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  static const int kWhole[1][4] = {{0, 0, 1, 1}};
  const int(*passes)[4] = interlaced ? kPasses : kWhole;
  uint64_t total = 0;
  for (int i = 0; i < (interlaced ? 7 : 1); ++i) {
    const int* p = passes[i];
    if (width <= p[0] || height <= p[1]) continue;
    const uint64_t columns = uint64_t(width - p[0] + p[2] - 1) / p[2];
    const uint64_t rows = uint64_t(height - p[1] + p[3] - 1) / p[3];
    total += rows * (1 + (columns * bits + 7) / 8);
  }
  return total;
}

// The most compressed image data a PNG of this size may hold: its rows stored without
// compression (blocks of at most 65,535 bytes, 5 bytes each, and the stream's own 6), room for an
// encoder that flushes at every row (5 bytes each), and a little more. Storing is always
// possible, so an encoder never needs more; more is data that inflates past what the header
// allows (a "bomb" of a few megabytes inflating to gigabytes).
uint64_t LargestPngData(uint64_t raw, int32_t height) {
  return raw + (raw / 65535 + 1) * 5 + 6 + 5 * uint64_t(height) + 64;
}

// True when the PNG's IDAT chunks together hold more than any PNG of its size needs.
bool PngDataTooLarge(const unsigned char* data, size_t size, int32_t width, int32_t height,
                     uint64_t image_data) {
  // Without a whole header of a known kind it is the decoder's to refuse.
  if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
  const uint64_t raw = PngRowBytes(data, width, height);
  return raw != 0 && image_data > LargestPngData(raw, height);
}

// The bytes an uncompressed BMP's rows need after its pixel data's offset, each row padded to
// four bytes; 0 where the header does not say (compressed rows, a bit count of no known kind).
uint64_t BmpRowBytes(const unsigned char* data, size_t size, int32_t width, int32_t height) {
  if (size < 30) return 0;
  const bool os2 = Little32(data + 14) == 12;
  const uint32_t bits = os2 ? Little16(data + 24) : Little16(data + 28);
  const uint32_t compression = os2 || size < 34 ? 0 : Little32(data + 30);
  // Stored as they are: plain rows, or rows whose channels masks pick out.
  if (compression != 0 && compression != 3 && compression != 6) return 0;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
  const uint64_t row = (uint64_t(width) * bits + 31) / 32 * 4;
  return row * uint64_t(height);
}

// True when an uncompressed BMP's file ends before the rows its header gives: a decoder would
// make up the rest, as a picture of whatever its memory held.
bool BmpRowsCutShort(const unsigned char* data, size_t size, int32_t width, int32_t height) {
  if (!StartsWith(data, size, "BM", 2) || size < 14) return false;
  const uint64_t rows = BmpRowBytes(data, size, width, height);
  return rows != 0 && uint64_t(Little32(data + 10)) + rows > size;
}

// The picture's size, from its header, against the limits: 1, or 0 with *reason set.
int CheckPictureHeader(const unsigned char* data, size_t size, uint64_t png_image_data,
                       int32_t* width, int32_t* height, const char** reason) {
  int64_t w = 0, h = 0;
  if (HeaderSize(data, size, &w, &h) && (w > 0 && h > 0)) {
    const bool too_large = !WithinLimits(w, h);
    if (too_large || BmpRowsCutShort(data, size, int32_t(w), int32_t(h))) {
      *width = int32_t(std::min<int64_t>(w, INT32_MAX));
      *height = int32_t(std::min<int64_t>(h, INT32_MAX));
      *reason = too_large ? kTooLarge : kRowsCutShort;
      return 0;
    }
  }
  const int read = PlatformReadPictureSize(data, size, width, height);
  if (read != kPictureDone) {
    *width = *height = 0;
    *reason = read == kPictureNoDecoder         ? kNoDecoder
              : HasPictureSignature(data, size) ? kDamaged
                                                : kNotAPicture;
    return 0;
  }
  if (!WithinLimits(*width, *height)) {
    *reason = kTooLarge;
    return 0;
  }
  if (CutShort(data, size)) {
    *reason = kDamaged;
    return 0;
  }
  if (IsPng(data, size) && PngDataTooLarge(data, size, *width, *height, png_image_data)) {
    *reason = kMoreDataThanPixels;
    return 0;
  }
  return 1;
}

// A PNG with a chunk that runs past its end: damaged, or too large where its header says so.
void RefuseCutPng(const unsigned char* data, size_t size, int32_t* width, int32_t* height,
                  const char** reason) {
  int64_t w = 0, h = 0;
  const bool header = HeaderSize(data, size, &w, &h) && w > 0 && h > 0;
  if (header) {
    *width = int32_t(std::min<int64_t>(w, INT32_MAX));
    *height = int32_t(std::min<int64_t>(h, INT32_MAX));
  }
  *reason = header && !WithinLimits(w, h) ? kTooLarge : kDamaged;
}

// 0xAARRGGBB to 0xFFRRGGBB, each colour laid over white by the alpha.
uint32_t OverWhiteValue(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  uint32_t value = 0xFF000000u;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const uint32_t channel = argb >> shift & 0xFFu;
    value |= (255 - ((255 - channel) * alpha + 127) / 255) << shift;
  }
  return value;
}

// True when the `count` pixels have no transparency at all.
bool Opaque(const uint32_t* pixels, int64_t count) {
  uint32_t all = 0xFFFFFFFFu;
  for (int64_t i = 0; i < count; ++i) all &= pixels[i];
  return all >> 24 == 255;
}

// 0xAARRGGBB words to 0xFFRRGGBB in place, laid over white by their alpha: an opaque pixel
// keeps its colour. Most pictures have no transparency at all, so it goes a block at a time,
// and a block without it is left as it is.
void OverWhite(uint32_t* pixels, int64_t count) {
  constexpr int64_t kBlock = 4096;
  for (int64_t start = 0; start < count; start += kBlock) {
    uint32_t* block = pixels + start;
    const int64_t n = std::min(kBlock, count - start);
    if (Opaque(block, n)) continue;
    for (int64_t i = 0; i < n; ++i) block[i] = OverWhiteValue(block[i]);
  }
}

}  // namespace

namespace {

bool AllGrey(const uint32_t* pixels, int64_t count) {
  return std::all_of(pixels, pixels + count, [](uint32_t p) {
    return ((p >> 16) & 0xFF) == (p & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
  });
}

}  // namespace

std::shared_ptr<const BlueprintPixels> DecodeBlueprintImage(const unsigned char* data, size_t size,
                                                            const char** reason, int32_t* width,
                                                            int32_t* height) {
  *width = 0;
  *height = 0;
  // A PNG's chunks are walked before any decoder sees them; the decoders are given its bytes
  // without the text and profile chunks dropped.
  PngChunks png;
  if (IsPng(data, size)) {
    png = WalkPngChunks(data, size);
    if (!png.whole) {
      RefuseCutPng(data, size, width, height, reason);
      return nullptr;
    }
    if (!png.kept.empty()) {
      data = png.kept.data();
      size = png.kept.size();
    }
  }
  if (!CheckPictureHeader(data, size, png.image_data, width, height, reason)) return nullptr;
  const int64_t count = int64_t{*width} * *height;
  std::unique_ptr<uint32_t[], void (*)(uint32_t*)> pixels{new (std::nothrow) uint32_t[count],
                                                          FreeDecoded};
  if (!pixels) {
    *reason = kNoMemory;
    return nullptr;
  }
  bool opaque = false;
  const int decoded = PlatformDecodePicture(data, size, *width, *height, pixels.get(), &opaque);
  if (decoded != kPictureDone) {
    *reason = decoded == kPictureNoDecoder ? kNoDecoder : kDamaged;
    return nullptr;
  }
  auto picture = std::make_shared<BlueprintPixels>();
  picture->width = *width;
  picture->height = *height;
  picture->id = ++next_picture_id;
  picture->pixels = std::move(pixels);
  // What the decoder knows is opaque is already as it is shown.
  if (!opaque) OverWhite(picture->pixels.get(), count);
  picture->grey = AllGrey(picture->pixels.get(), count);
  return picture;
}
