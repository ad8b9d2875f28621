/*
 * Builds PNG, BMP and JPEG files in memory with plain loops and no image or compression library,
 * so a test decides what every field says, true or not. Small writers append integers, chunks,
 * segments and checksums to a string, and the Make functions call them in file order, because
 * nothing is patched in afterwards. PNG pixels go into a zlib stream of stored blocks, while huge
 * runs of zeros are packed by hand as Huffman codes. HostilePictures pairs several of the results
 * with the answer expected for each.
 */
#include "tests/pictures/probe_pictures.h"

#include <algorithm>

namespace {

// Most significant byte first, as PNG fields and the zlib checksum need: 48 gives 00 00 00 30. BMP
// fields and stored block lengths go through the PutLe pair instead.
void Put32(std::string* out, uint32_t v) {
  for (int shift : {24, 16, 8, 0}) *out += char((v >> shift) & 0xFF);
}
void PutLe16(std::string* out, uint32_t v) {
  *out += char(v & 0xFF);
  *out += char((v >> 8) & 0xFF);
}
void PutLe32(std::string* out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// Works bit by bit without a table: 0u - (crc & 1) is all ones when the low bit is set and zero
// otherwise, so the polynomial is applied without a branch.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// The length counts the data alone, but the checksum covers type and data, so the two are joined
// before Crc32. The type must have four characters.
void PutChunk(std::string* png, const char* type, const std::string& data) {
  Put32(png, uint32_t(data.size()));
  const std::string body = std::string(type, 4) + data;
  *png += body;
  Put32(png, Crc32(body));
}

std::string PngStart(int width, int height, int bits = 8) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(&header, uint32_t(width));
  Put32(&header, uint32_t(height));
  header += char(bits);
  // The explicit length keeps the zero bytes, which would otherwise end the literal after its
  // first byte.
  header += std::string("\x06\0\0\0", 4);  // RGBA, deflate, no filter, no interlace
  PutChunk(&png, "IHDR", header);
  return png;
}

// Over zeros, a stays 1 and b grows by one per byte; ZlibOfZeros relies on this to get its
// checksum without a loop.
uint32_t Adler32(const std::string& bytes) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : bytes) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
  std::string z = "\x78\x01";
  size_t at = 0;
  // Runs once even for empty input, since a stream needs a last block. A block's length has 16
  // bits, so 70,000 bytes become blocks of 65,535 and 4,465.
  do {
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    // The low bit marks the last block and the two type bits above it stay 0 for stored; the other
    // bits pad to the byte boundary where the length starts.
    z += char(at + n == raw.size() ? 1 : 0);
    PutLe16(&z, uint32_t(n));
    PutLe16(&z, uint32_t(~n & 0xFFFF));
    z += raw.substr(at, n);
    at += n;
  } while (at < raw.size());
  Put32(&z, Adler32(raw));
  return z;
}

// Bits into bytes, least significant first, as deflate packs them.
struct BitWriter {
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  void Put(uint32_t value, int n) {
    // Put(1, 1) and then Put(1, 2) leave bits at binary 011 and count at 3; a byte goes out once
    // eight have gathered.
    for (int i = 0; i < n; ++i) {
      bits |= ((value >> i) & 1u) << count;
      if (++count == 8) {
        out += char(bits);
        bits = 0;
        count = 0;
      }
    }
  }
  // A Huffman code goes most significant bit first.
  void PutCode(uint32_t code, int n) {
    for (int i = n - 1; i >= 0; --i) Put((code >> i) & 1u, 1);
  }
  // Pads the last partial byte with zero bits, so it belongs after the final code: anything put
  // later would start on a new byte.
  void Flush() {
    if (count > 0) out += char(bits);
    bits = 0;
    count = 0;
  }
};

}  // namespace

// argb must hold width * height pixels. The shifts 16, 8, 0, 24 turn 0xFF102030 into the bytes 10
// 20 30 FF, the RGBA order the header declares.
std::string MakePng(int width, int height, const std::vector<uint32_t>& argb, bool empty_first_idat,
                    int bits) {
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < width; ++x) {
      const uint32_t p = argb[size_t(y) * width + x];
      for (int shift : {16, 8, 0, 24}) {
        raw += char((p >> shift) & 0xFF);
        if (bits == 16) raw += char((p >> shift) & 0xFF);  // c * 257: c again at 8 bits
      }
    }
  }
  std::string png = PngStart(width, height, bits);
  if (empty_first_idat) PutChunk(&png, "IDAT", "");
  PutChunk(&png, "IDAT", StoredZlib(raw));
  PutChunk(&png, "IEND", "");
  return png;
}

std::string MakePngHeader(uint32_t width, uint32_t height) {
  std::string png = PngStart(int(width), int(height));
  PutChunk(&png, "IDAT", "\x78\x01");
  PutChunk(&png, "IEND", "");
  return png;
}

// inflated must be at least 1, as the first literal is written regardless. For 600 bytes: one
// literal, two copies (516 bytes) and 83 more literals.
std::string ZlibOfZeros(uint64_t inflated) {
  // One block of the fixed codes: a literal zero, then copies of 258 bytes from one back
  // (length code 285, distance code 0), then literal zeros up to the size, then the end.
  BitWriter w;
  w.Put(1, 1);         // the last block
  w.Put(1, 2);         // fixed codes
  w.PutCode(0x30, 8);  // literal 0
  uint64_t left = inflated - 1;
  for (; left >= 258; left -= 258) {
    // Length code 285 takes no extra bits, so 258 zeros cost 8 + 5 = 13 bits.
    w.PutCode(0xC5, 8);  // length 258
    w.PutCode(0, 5);     // distance 1
  }
  for (; left > 0; --left) w.PutCode(0x30, 8);
  w.PutCode(0, 7);  // end of block
  w.Flush();
  std::string z = "\x78\x01" + w.out;
  // The Adler-32 of `inflated` zeros.
  Put32(&z, uint32_t((inflated % 65521) << 16 | 1));
  return z;
}

std::string MakePngBomb(uint64_t inflated) {
  const std::string z = ZlibOfZeros(inflated);
  std::string png = PngStart(1, 1);
  // A stream for 256 MiB is about 1.7 MB and fills two chunks; decoders read consecutive IDAT
  // chunks as one stream.
  for (size_t at = 0; at < z.size(); at += 1 << 20) PutChunk(&png, "IDAT", z.substr(at, 1 << 20));
  PutChunk(&png, "IEND", "");
  return png;
}

std::string MakePngWithChunk(int width, int height, const char* type, const std::string& data) {
  const std::string whole = MakePng(width, height, std::vector<uint32_t>(size_t(width) * height,
                                                                         0xFF808080));
  std::string chunk;
  PutChunk(&chunk, type, data);
  // A chunk's four-byte length stands before its type, so the cut falls there and the new chunk
  // lands between IHDR and IDAT.
  const size_t idat = whole.find("IDAT") - 4;
  return whole.substr(0, idat) + chunk + whole.substr(idat);
}

std::string MakePngClaimingText(uint32_t length) {
  std::string png = PngStart(64, 48);
  // Written by hand because PutChunk would give the true length. Only 128 bytes of text data
  // follow, then IEND, with no checksum between.
  Put32(&png, length);
  png += "tEXtComment";
  png += '\0';
  png += std::string(120, 'x');
  PutChunk(&png, "IEND", "");
  return png;
}

namespace {

// The 54 bytes before a 24-bit BMP's rows, for `data` bytes of them.
std::string BmpHeader(int width, int height, uint32_t data) {
  std::string bmp = "BM";
  PutLe32(&bmp, 54 + data);
  PutLe32(&bmp, 0);
  // The rows start after the 14-byte file header and the 40-byte info header.
  PutLe32(&bmp, 54);
  PutLe32(&bmp, 40);
  PutLe32(&bmp, uint32_t(width));
  PutLe32(&bmp, uint32_t(height));
  PutLe16(&bmp, 1);
  PutLe16(&bmp, 24);
  for (uint32_t v : {0u, data, 2835u, 2835u, 0u, 0u}) PutLe32(&bmp, v);
  return bmp;
}

}  // namespace

std::string MakeBmpWithRowBytes(int width, int height, uint32_t pixel_bytes) {
  return BmpHeader(width, height, pixel_bytes) + std::string(pixel_bytes, '\x7f');
}

std::string MakeBmp(int width, int height, const std::vector<uint32_t>& rgb, bool top_down) {
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const uint32_t row = (uint32_t(width) * 3 + 3) / 4 * 4;
  std::string bmp = BmpHeader(width, top_down ? -height : height, row * uint32_t(height));
  for (int i = 0; i < height; ++i) {
    const int y = top_down ? i : height - 1 - i;
    std::string line;
    for (int x = 0; x < width; ++x) {
      const uint32_t p = rgb[size_t(y) * width + x];
      for (int shift : {0, 8, 16}) line += char((p >> shift) & 0xFF);  // blue, green, red
    }
    line.resize(row, '\0');
    bmp += line;
  }
  return bmp;
}

namespace {

// The length counts its own two bytes as well as the body, so a body may have at most 65,533
// bytes.
void PutSegment(std::string* jpeg, unsigned char marker, const std::string& body) {
  *jpeg += '\xFF';
  *jpeg += char(marker);
  *jpeg += char((body.size() + 2) >> 8);
  *jpeg += char((body.size() + 2) & 0xFF);
  *jpeg += body;
}

// Start of image, a flat quantisation table and the frame header of an 8 x 8 grey picture.
std::string JpegStart(unsigned char frame_marker) {
  std::string jpeg = "\xFF\xD8";
  PutSegment(&jpeg, 0xDB, std::string(1, '\0') + std::string(64, '\x01'));
  PutSegment(&jpeg, frame_marker, std::string("\x08\x00\x08\x00\x08\x01\x01\x11\x00", 9));
  return jpeg;
}

// A scan of the one component with the DC and AC tables given, and a little entropy data.
void PutScanAndEnd(std::string* jpeg, unsigned char tables, unsigned char end_of_band) {
  // The high half of tables picks the DC table and the low half the AC table: 0x10 means DC 1, AC
  // 0.
  std::string scan = std::string("\x01\x01", 2) + char(tables) + '\0' + char(end_of_band) + '\0';
  PutSegment(jpeg, 0xDA, scan);
  *jpeg += std::string(16, '\x55');
  *jpeg += "\xFF\xD9";
}

}  // namespace

std::string MakeJpegWithOversizedHuffmanTable() {
  std::string jpeg = JpegStart(0xC0);
  std::string table(1, '\0');                                 // DC table 0
  table += std::string(8, '\0') + std::string(8, char(255));  // 8 x 255 = 2,040 codes
  // The symbols stay within 0 to 11, valid sizes for a DC table, so it is their number that breaks
  // the limit.
  for (int i = 0; i < 2040; ++i) table += char(i % 12);
  PutSegment(&jpeg, 0xC4, table);
  PutScanAndEnd(&jpeg, 0x00, 63);
  return jpeg;
}

std::string MakeProgressiveJpegWithUndefinedTable() {
  std::string jpeg = JpegStart(0xC2);
  // The DC scan names DC table 1, which no DHT defines (there is no DHT at all).
  PutScanAndEnd(&jpeg, 0x10, 0);
  return jpeg;
}

std::vector<HostilePicture> HostilePictures() {
  const char* damaged = "its picture data is damaged or cut short";
  const char* rows = "its picture data is shorter than the rows its header gives need";
  const std::string bomb = ZlibOfZeros(uint64_t{256} << 20);
  // A real zero byte, which a "\0" literal would lose on conversion to a string. It serves as
  // separator, method byte and empty field in the chunks below.
  const std::string nul(1, '\0');
  return {
      {"a text chunk of 2 GiB in 200 bytes", MakePngClaimingText(0x7FFFFFFF), damaged, 64, 48},
      {"a text chunk past the end", MakePngClaimingText(4096), damaged, 64, 48},
      {"compressed text of 256 MiB", MakePngWithChunk(64, 48, "zTXt", "Comment" + nul + nul + bomb),
       "", 64, 48},
      {"international text of 256 MiB",
       MakePngWithChunk(64, 48, "iTXt", "Comment" + nul + "\x01" + nul + nul + nul + bomb), "", 64,
       48},
      {"a profile of 256 MiB", MakePngWithChunk(64, 48, "iCCP", "icc" + nul + nul + bomb), "", 64,
       48},
      {"100 of 12,288 row bytes", MakeBmpWithRowBytes(64, 64, 100), rows, 64, 64},
      {"a kilobyte behind 16384 x 2197", MakeBmpWithRowBytes(16384, 2197, 1000), rows, 16384,
       2197},
  };
}
