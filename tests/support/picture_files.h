// Pictures for the core's blueprint tests, in the fake platform's own format, which only the
// fake decodes: the text "fake picture W H" and a line end, then W x H pixels of four bytes
// (red, green, blue, alpha in that order), rows from the top. The real decoders are tested with real files
// (tests/qt/, tests/win32/).
#pragma once

#include <cstdint>
#include <string>

// A fake picture of width x height pixels, every pixel of the colour (0x00RRGGBB) at alpha.
std::string FakePicture(int width, int height, uint32_t colour, int alpha = 255);
