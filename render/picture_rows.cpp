#include "render/picture_rows.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KVN_BYTE_PERMUTES 1
#endif

namespace {

uint32_t BlendedPixel(uint32_t c, const uint8_t (&table)[256]) {
  return 0xFF000000u | uint32_t{table[(c >> 16) & 0xFF]} << 16 |
         uint32_t{table[(c >> 8) & 0xFF]} << 8 | table[c & 0xFF];
}

void ScaleColourRowNarrow(uint32_t* out, const uint32_t* row, const int32_t* columns,
                          size_t count, const uint8_t (&table)[256]) {
  for (size_t i = 0; i < count; ++i) out[i] = BlendedPixel(row[columns[i]], table);
}

void ScaleGreyRowNarrow(uint8_t* out, const uint8_t* row, const int32_t* columns, size_t count,
                        const uint8_t (&table)[256]) {
  for (size_t i = 0; i < count; ++i) out[i] = table[row[columns[i]]];
}

#if defined(KVN_BYTE_PERMUTES)
#define KVN_WIDE __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// The table as four registers of 64 bytes, held in registers through a row.
struct WideTable {
  __m512i q0, q1, q2, q3;
};

KVN_WIDE WideTable LoadTable(const uint8_t (&table)[256]) {
  return {_mm512_loadu_si512(table), _mm512_loadu_si512(table + 64),
          _mm512_loadu_si512(table + 128), _mm512_loadu_si512(table + 192)};
}

// Every byte b of v as table[b]: two permutes over 128 bytes each, the top bit choosing.
KVN_WIDE __m512i Blend(__m512i v, const WideTable& t) {
  const __m512i low = _mm512_permutex2var_epi8(t.q0, v, t.q1);
  const __m512i high = _mm512_permutex2var_epi8(t.q2, v, t.q3);
  return _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high);
}

// Sixteen columns less the base, narrowed to bytes.
KVN_WIDE __m128i Narrowed(const int32_t* columns, __m512i base) {
  return _mm512_maskz_cvtepi32_epi8(0xFFFF,
                                    _mm512_sub_epi32(_mm512_loadu_si512(columns), base));
}

// Sixty-four columns less the first, as bytes (they lie within 128 of it).
KVN_WIDE __m512i ByteOffsets(const int32_t* columns, int32_t first) {
  const __m512i base = _mm512_set1_epi32(first);
  __m512i offsets = _mm512_zextsi128_si512(Narrowed(columns, base));
  offsets = _mm512_inserti32x4(offsets, Narrowed(columns + 16, base), 1);
  offsets = _mm512_inserti32x4(offsets, Narrowed(columns + 32, base), 2);
  return _mm512_inserti32x4(offsets, Narrowed(columns + 48, base), 3);
}

// The mask of the first n of `lanes` lanes (n may be negative or beyond them).
inline uint64_t FirstLanes(int64_t n, int lanes) {
  if (n <= 0) return 0;
  if (n >= lanes) return lanes == 64 ? ~uint64_t{0} : (uint64_t{1} << lanes) - 1;
  return (uint64_t{1} << n) - 1;
}

// Sixteen positions at a time: where their columns lie within 32 pixels (the picture reduced
// by at most two), the pixels are two loads and one permute; farther apart, a gather. Loads
// that would pass the row's end are masked there, so that nothing beyond it is read.
KVN_WIDE void ScaleColourRowWide(uint32_t* out, const uint32_t* row, int32_t row_width,
                                 const int32_t* columns, size_t count,
                                 const uint8_t (&table)[256]) {
  const WideTable t = LoadTable(table);
  const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m512i at = _mm512_loadu_si512(columns + i);
    const int32_t first = columns[i];
    __m512i pixels;
    if (columns[i + 15] - first < 32) {
      const __m512i index = _mm512_sub_epi32(at, _mm512_set1_epi32(first));
      const int64_t left = int64_t{row_width} - first;
      __m512i low, high;
      if (left >= 32) {
        low = _mm512_loadu_si512(row + first);
        high = _mm512_loadu_si512(row + first + 16);
      } else {
        low = _mm512_maskz_loadu_epi32(__mmask16(FirstLanes(left, 16)), row + first);
        high = _mm512_maskz_loadu_epi32(__mmask16(FirstLanes(left - 16, 16)), row + first + 16);
      }
      pixels = _mm512_permutex2var_epi32(low, index, high);
    } else {
      pixels = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), 0xFFFF, at, row, 4);
    }
    _mm512_storeu_si512(out + i, _mm512_or_si512(Blend(pixels, t), opaque));
  }
  ScaleColourRowNarrow(out + i, row, columns + i, count - i, table);
}

// Sixty-four positions at a time, where their columns lie within 128 bytes (the picture
// reduced by at most two): two loads and one permute, with the columns narrowed to bytes.
KVN_WIDE void ScaleGreyRowWide(uint8_t* out, const uint8_t* row, int32_t row_width,
                               const int32_t* columns, size_t count,
                               const uint8_t (&table)[256]) {
  const WideTable t = LoadTable(table);
  size_t i = 0;
  for (; i + 64 <= count; i += 64) {
    const int32_t first = columns[i];
    if (columns[i + 63] - first >= 128) {
      ScaleGreyRowNarrow(out + i, row, columns + i, 64, table);
      continue;
    }
    const __m512i index = ByteOffsets(columns + i, first);
    const int64_t left = int64_t{row_width} - first;
    __m512i low, high;
    if (left >= 128) {
      low = _mm512_loadu_si512(row + first);
      high = _mm512_loadu_si512(row + first + 64);
    } else {
      low = _mm512_maskz_loadu_epi8(FirstLanes(left, 64), row + first);
      high = _mm512_maskz_loadu_epi8(FirstLanes(left - 64, 64), row + first + 64);
    }
    _mm512_storeu_si512(out + i, Blend(_mm512_permutex2var_epi8(low, index, high), t));
  }
  ScaleGreyRowNarrow(out + i, row, columns + i, count - i, table);
}

bool HasBytePermutes() {
  static const bool has = __builtin_cpu_supports("avx512f") &&
                          __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi");
  return has;
}
#endif

}  // namespace

void ScaleColourRow(uint32_t* out, const uint32_t* row, int32_t row_width, const int32_t* columns,
                    size_t count, const uint8_t (&table)[256]) {
#if defined(KVN_BYTE_PERMUTES)
  if (count >= 16 && HasBytePermutes()) {  // a pan's strip is a pixel or two a row
    ScaleColourRowWide(out, row, row_width, columns, count, table);
    return;
  }
#endif
  (void)row_width;
  ScaleColourRowNarrow(out, row, columns, count, table);
}

void ScaleGreyRow(uint8_t* out, const uint8_t* row, int32_t row_width, const int32_t* columns,
                  size_t count, const uint8_t (&table)[256]) {
#if defined(KVN_BYTE_PERMUTES)
  if (count >= 64 && HasBytePermutes()) {
    ScaleGreyRowWide(out, row, row_width, columns, count, table);
    return;
  }
#endif
  (void)row_width;
  ScaleGreyRowNarrow(out, row, columns, count, table);
}

void PrefetchPictureBytes(const void* from, size_t bytes) {
  const char* at = static_cast<const char*>(from);
  for (size_t i = 0; i < bytes; i += 64) __builtin_prefetch(at + i);
}
