// Small pictures for the blueprint's tests, encoded by stb_image_write: PNG, JPEG and BMP files
// of a known size whose pixels are known.
#pragma once

#include <cstdint>
#include <string>

// A picture of width x height pixels in the format ("png", "jpg" or "bmp"), every pixel of the
// colour (0x00RRGGBB); with `alpha` below 255 (PNG only), that transparent. The file's bytes.
std::string EncodePicture(const std::string& format, int width, int height, uint32_t colour,
                          int alpha = 255);
