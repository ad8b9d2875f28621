// Picture files built byte by byte for the decoders' tests, on Linux and under Wine alike:
// small valid PNG and BMP files of known pixels, and the hostile files a probe found (a JPEG
// whose Huffman table declares too many symbols, a progressive JPEG naming a table it never
// defines, a PNG whose first IDAT chunk is empty, a 1 x 1 PNG whose data inflates far past it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// A 24-bit BMP of width x height pixels (0x00RRGGBB, rows from the top), stored bottom-up or,
// with a negative height in its header, top-down.
std::string MakeBmp(int width, int height, const std::vector<uint32_t>& rgb, bool top_down);
// An 8 x 8 baseline JPEG whose Huffman table declares 2,040 symbols (a table holds 256 at most).
std::string MakeJpegWithOversizedHuffmanTable();
// An 8 x 8 progressive JPEG whose first scan uses a Huffman table that is never defined.
std::string MakeProgressiveJpegWithUndefinedTable();
