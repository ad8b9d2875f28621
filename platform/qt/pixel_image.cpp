#include "platform/qt/pixel_image.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KVN_WIDE_STORES 1
#endif

namespace {

uint32_t GreyPixel(uint8_t level) {
  return 0xFF000000u | uint32_t{level} * 0x010101u;
}

bool IsGrey(uint32_t pixel) {
  return pixel == GreyPixel(static_cast<uint8_t>(pixel));
}

// Pictures whose drawn part is larger than this are written past the cache: a processor's
// share of its last cache is smaller, so the pixels would go to memory anyway, and a store
// that misses first reads the line it writes, which the streamed store does not.
constexpr size_t kStreamedBytes = size_t{16} << 20;

#if defined(__SSE2__)
template <bool kStreamed>
void Store(__m128i* at, __m128i value) {
  if constexpr (kStreamed) {
    _mm_stream_si128(at, value);
  } else {
    _mm_storeu_si128(at, value);
  }
}
#endif

// Each level as an opaque grey pixel, sixteen at a time where the processor has SSE2.
template <bool kStreamed>
void ExpandGreyRowNarrow(uint32_t* out, const uint8_t* in, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  if (kStreamed) {
    for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 15) != 0; ++i) {
      out[i] = GreyPixel(in[i]);
    }
  }
  const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
  for (; i + 16 <= count; i += 16) {
    const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i twice_low = _mm_unpacklo_epi8(g, g);  // g g per pixel
    const __m128i twice_high = _mm_unpackhi_epi8(g, g);
    const __m128i alpha_low = _mm_unpacklo_epi8(g, opaque);  // g FF per pixel
    const __m128i alpha_high = _mm_unpackhi_epi8(g, opaque);
    auto* o = reinterpret_cast<__m128i*>(out + i);
    Store<kStreamed>(o, _mm_unpacklo_epi16(twice_low, alpha_low));
    Store<kStreamed>(o + 1, _mm_unpackhi_epi16(twice_low, alpha_low));
    Store<kStreamed>(o + 2, _mm_unpacklo_epi16(twice_high, alpha_high));
    Store<kStreamed>(o + 3, _mm_unpackhi_epi16(twice_high, alpha_high));
  }
#endif
  for (; i < count; ++i) out[i] = GreyPixel(in[i]);
}

#if defined(KVN_WIDE_STORES)
// The same with AVX-512's stores of a whole cache line, on processors that have them: each row
// is then written at about the speed of a copy of one row into it.
template <bool kStreamed>
__attribute__((target("avx512f"))) void ExpandGreyRowWide(uint32_t* out, const uint8_t* in,
                                                          size_t count) {
  size_t i = 0;
  for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 63) != 0; ++i) {
    out[i] = GreyPixel(in[i]);
  }
  // The masked forms, all lanes on: the plain ones leave GCC 12 warning of an undefined source.
  constexpr __mmask16 kAll = 0xFFFF;
  const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 16 <= count; i += 16) {
    const __m512i g =
        _mm512_maskz_cvtepu8_epi32(kAll, _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
    const __m512i twice = _mm512_or_si512(g, _mm512_maskz_slli_epi32(kAll, g, 8));
    const __m512i thrice = _mm512_or_si512(twice, _mm512_maskz_slli_epi32(kAll, g, 16));
    if constexpr (kStreamed) {
      _mm512_stream_si512(reinterpret_cast<__m512i*>(out + i), _mm512_or_si512(thrice, opaque));
    } else {
      _mm512_store_si512(out + i, _mm512_or_si512(thrice, opaque));
    }
  }
  for (; i < count; ++i) out[i] = GreyPixel(in[i]);
}

bool HasWideStores() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}
#endif

// The row, with the widest stores the processor has.
void ExpandGreyRow(uint32_t* out, const uint8_t* in, size_t count, bool streamed) {
#if defined(KVN_WIDE_STORES)
  if (HasWideStores()) {
    streamed ? ExpandGreyRowWide<true>(out, in, count) : ExpandGreyRowWide<false>(out, in, count);
    return;
  }
#endif
  streamed ? ExpandGreyRowNarrow<true>(out, in, count) : ExpandGreyRowNarrow<false>(out, in, count);
}

// The levels of a freshly scaled picture, when every pixel is grey; nothing is set in either
// form yet.
void TakeLevels(KeptPicture* kept) {
  const ScaledPicture& s = kept->scaled;
  kept->levels_made = s.made;
  kept->in_levels = {};
  kept->in_pixels = {};
  kept->grey = std::all_of(s.pixels.begin(), s.pixels.end(), IsGrey);
  if (!kept->grey) {
    std::vector<uint8_t>().swap(kept->levels);
    return;
  }
  kept->levels.resize(s.pixels.size());
  std::transform(s.pixels.begin(), s.pixels.end(), kept->levels.begin(),
                 [](uint32_t p) { return static_cast<uint8_t>(p); });
}

bool SameColumns(const std::vector<PixelColumn>& set, const PixelColumn* columns, size_t count) {
  return set.size() == count && std::equal(set.begin(), set.end(), columns,
                                           [](const PixelColumn& a, const PixelColumn& b) {
                                             return a.x == b.x && a.top == b.top &&
                                                    a.bottom == b.bottom && a.value == b.value;
                                           });
}

// Makes `pixels` (the picture's, or its levels) hold exactly these columns over the picture:
// what the columns set before covered is put back, last first, then the new ones are set in
// their order, what each covers kept.
template <typename Pixel>
void SetColumns(const ScaledPicture& s, std::vector<Pixel>* pixels, ColumnsSet* set,
                const PixelColumn* columns, size_t count) {
  if (SameColumns(set->columns, columns, count)) return;
  const size_t width = size_t(s.right - s.left);
  const auto each_pixel = [&](const PixelColumn& c, auto visit) {
    for (int32_t y = std::max(c.top, s.top); y < std::min(c.bottom, s.bottom); ++y) {
      visit((*pixels)[size_t(y - s.top) * width + size_t(c.x - s.left)]);
    }
  };
  size_t kept = set->covered.size();
  for (auto c = set->columns.rbegin(); c != set->columns.rend(); ++c) {
    const size_t rows =
        size_t(std::max(0, std::min(c->bottom, s.bottom) - std::max(c->top, s.top)));
    kept -= rows;
    size_t i = kept;
    each_pixel(*c, [&](Pixel& p) { p = static_cast<Pixel>(set->covered[i++]); });
  }
  set->columns.assign(columns, columns + count);
  set->covered.clear();
  for (const PixelColumn& c : set->columns) {
    each_pixel(c, [&](Pixel& p) {
      set->covered.push_back(p);
      p = static_cast<Pixel>(c.value);
    });
  }
}

// True when the picture is drawn from its levels: it is grey, and so is every column (one of
// colour among them is set in the picture's own pixels instead, with the others).
bool DrawnFromLevels(KeptPicture* kept, const PixelColumn* columns, size_t count) {
  if (kept->levels_made != kept->scaled.made) TakeLevels(kept);
  const bool from_levels =
      kept->grey &&
      std::all_of(columns, columns + count, [](const PixelColumn& c) { return IsGrey(c.value); });
  if (from_levels) {
    SetColumns(kept->scaled, &kept->levels, &kept->in_levels, columns, count);
  } else {
    SetColumns(kept->scaled, &kept->scaled.pixels, &kept->in_pixels, columns, count);
  }
  return from_levels;
}

}  // namespace

void DrawKeptPicture(const PixelTarget& target, KeptPicture* kept, const PixelColumn* columns,
                     size_t column_count) {
  const ScaledPicture& s = kept->scaled;
  const int32_t top = std::max(s.top, target.top);
  const int32_t bottom = std::min(s.bottom, target.bottom);
  const int32_t left = std::max(s.left, target.left);
  const int32_t right = std::min(s.right, target.right);
  if (top >= bottom || left >= right) return;
  const bool from_levels = DrawnFromLevels(kept, columns, column_count);
  const size_t width = size_t(s.right - s.left);
  const bool streamed =
      from_levels &&
      size_t(bottom - top) * size_t(right - left) * sizeof(uint32_t) > kStreamedBytes;
  for (int32_t y = top; y < bottom; ++y) {
    uint32_t* row = target.pixels + y * target.row_pitch;
    const size_t from = size_t(y - s.top) * width + size_t(left - s.left);
    if (from_levels) {
      ExpandGreyRow(row + left, kept->levels.data() + from, size_t(right - left), streamed);
      continue;
    }
    std::memcpy(row + left, s.pixels.data() + from, size_t(right - left) * sizeof(uint32_t));
  }
#if defined(__SSE2__)
  if (streamed) _mm_sfence();  // the streamed stores before whatever is drawn over them
#endif
}
