// One row of a picture scaled and blended by the rule of the surface's draw_image
// (scaled_picture.h): each position takes the picture's pixel at its column and blends every
// channel through the opacity's table. Written once for every surface, with the processor's
// byte permutes where it has them (a zoom step scales every pixel the panel shows, and one
// pixel at a time that is most of the paint); the pixels are the same either way.
#pragma once

#include <cstddef>
#include <cstdint>

// out[i] = 0xFF000000 | table[r] << 16 | table[g] << 8 | table[b] of row[columns[i]], for
// `count` positions; `columns` rise (or stay) from one position to the next and lie in
// 0..row_width-1.
void ScaleColourRow(uint32_t* out, const uint32_t* row, int32_t row_width, const int32_t* columns,
                    size_t count, const uint8_t (&table)[256]);
// The same for a grey picture kept at one byte a pixel: out[i] = table[row[columns[i]]].
void ScaleGreyRow(uint8_t* out, const uint8_t* row, int32_t row_width, const int32_t* columns,
                  size_t count, const uint8_t (&table)[256]);
// Asks the processor to bring those bytes toward its cache, as the next row to be scaled will
// read them: a hint, which changes no pixel.
void PrefetchPictureBytes(const void* from, size_t bytes);
