// The blueprint's picture: PNG, JPEG and BMP held in memory, decoded by the platform's own
// decoders (boundary/window_services.h) under the editor's rule: the size read from the header first and
// held to the limits, a picture whose data is far larger than its size allows refused, and the
// decoded pixels laid over white paper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "view/blueprint.h"

// The largest picture decoded: its size is read from the header before anything is decoded, so
// a larger one (a 20,000 x 20,000 scan) is refused without its pixels ever being allocated.
constexpr int32_t kLargestBlueprintSide = 16384;
constexpr int64_t kLargestBlueprintPixels = 36000000;

// Decodes the picture. A picture with transparency is shown as it would look on white paper.
// Returns it, or null with *reason set to a sentence for the user when the bytes are no PNG,
// JPEG or BMP picture, are damaged or cut short, hold far more data than the picture's size
// allows, or the picture is larger than the limits;
// *width and *height are its size whenever the header could be read (0 otherwise).
std::shared_ptr<const BlueprintPixels> DecodeBlueprintImage(const unsigned char* data, size_t size,
                                                            const char** reason, int32_t* width,
                                                            int32_t* height);
