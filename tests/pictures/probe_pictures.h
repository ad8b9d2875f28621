// Picture files built byte by byte for the decoders' tests, on Linux and under Wine alike:
// small valid PNG and BMP files of known pixels, and the hostile files a probe found (a JPEG
// whose Huffman table declares too many symbols, a progressive JPEG naming a table it never
// defines, a PNG whose first IDAT chunk is empty, a 1 x 1 PNG whose data inflates far past it,
// PNGs whose text chunks claim more than the file or inflate to far more, BMPs cut short).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the editor's decode path answers for the hostile pictures below: shown, at that size,
// or refused with that reason.
struct HostilePicture {
  const char* name;
  std::string bytes;
  const char* reason;  // "" when the picture is shown
  int32_t width, height;
};
// Pictures that would take far more memory than they can honestly need, or show what a file
// does not hold: a text chunk claiming 2 GiB in a 200-byte PNG; text, compressed-text and
// profile chunks that inflate to 256 MiB behind a small picture; BMPs whose rows are cut
// short of their header's size.
std::vector<HostilePicture> HostilePictures();

// A PNG of width x height RGBA pixels (0xAARRGGBB, rows from the top), stored uncompressed;
// with empty_first_idat, its data follows an IDAT chunk of length 0. With 16 bits a channel,
// each channel c is stored as c * 257, which is c again at 8 bits.
std::string MakePng(int width, int height, const std::vector<uint32_t>& argb,
                    bool empty_first_idat = false, int bits = 8);
// The start of a PNG that claims to be width x height pixels: its header and a first IDAT chunk
// with the compressed stream's first two bytes, and its end.
std::string MakePngHeader(uint32_t width, uint32_t height);
// A 1 x 1 PNG whose image data inflates to `inflated` bytes of zeros (a 1 x 1 RGBA picture
// needs 5); its compressed data is about inflated / 160 bytes.
std::string MakePngBomb(uint64_t inflated);
// A zlib stream that inflates to `inflated` bytes of zeros, about inflated / 160 bytes long.
std::string ZlibOfZeros(uint64_t inflated);
// A width x height opaque grey PNG with a chunk of that type and data before its image data.
std::string MakePngWithChunk(int width, int height, const char* type, const std::string& data);
// A 64 x 48 PNG header and then a text chunk whose length field says `length`, followed by a
// few bytes and the end: about 200 bytes in all.
std::string MakePngClaimingText(uint32_t length);
// A 24-bit BMP header of width x height pixels whose file holds only `pixel_bytes` bytes of
// rows (its file size field says so too).
std::string MakeBmpWithRowBytes(int width, int height, uint32_t pixel_bytes);
// A 24-bit BMP of width x height pixels (0x00RRGGBB, rows from the top), stored bottom-up or,
// with a negative height in its header, top-down.
std::string MakeBmp(int width, int height, const std::vector<uint32_t>& rgb, bool top_down);
// An 8 x 8 baseline JPEG whose Huffman table declares 2,040 symbols (a table holds 256 at most).
std::string MakeJpegWithOversizedHuffmanTable();
// An 8 x 8 progressive JPEG whose first scan uses a Huffman table that is never defined.
std::string MakeProgressiveJpegWithUndefinedTable();
