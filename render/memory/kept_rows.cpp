#include "render/memory/kept_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KVN_WIDE_STORES 1
#endif

namespace {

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

// The level at i, under the columns when there are any.
struct Levels {
  const uint8_t* in;
  const uint8_t* keep;  // null: no columns
  const uint8_t* set;
  uint8_t operator[](size_t i) const {
    return keep ? static_cast<uint8_t>((in[i] & keep[i]) | set[i]) : in[i];
  }
};

// Each level as an opaque grey pixel, sixteen at a time where the processor has SSE2.
template <bool kStreamed>
void ExpandGreyRowNarrow(uint32_t* out, const Levels& in, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  if (kStreamed) {
    for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 15) != 0; ++i) {
      out[i] = GreyPixel(in[i]);
    }
  }
  const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
  for (; i + 16 <= count; i += 16) {
    __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.in + i));
    if (in.keep) {
      const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.keep + i));
      const __m128i set = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.set + i));
      g = _mm_or_si128(_mm_and_si128(g, keep), set);
    }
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
__attribute__((target("avx512f"))) void ExpandGreyRowWide(uint32_t* out, const Levels& in,
                                                          size_t count) {
  size_t i = 0;
  for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 63) != 0; ++i) {
    out[i] = GreyPixel(in[i]);
  }
  // The masked forms, all lanes on: the plain ones leave GCC 12 warning of an undefined source.
  constexpr __mmask16 kAll = 0xFFFF;
  const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 16 <= count; i += 16) {
    __m128i levels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.in + i));
    if (in.keep) {
      levels = _mm_or_si128(
          _mm_and_si128(levels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.keep + i))),
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.set + i)));
    }
    const __m512i g = _mm512_maskz_cvtepu8_epi32(kAll, levels);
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

}  // namespace

namespace {

void Expand(uint32_t* out, const Levels& in, size_t count, bool streamed) {
#if defined(KVN_WIDE_STORES)
  if (HasWideStores()) {
    streamed ? ExpandGreyRowWide<true>(out, in, count) : ExpandGreyRowWide<false>(out, in, count);
    return;
  }
#endif
  streamed ? ExpandGreyRowNarrow<true>(out, in, count) : ExpandGreyRowNarrow<false>(out, in, count);
}

}  // namespace

void ExpandGreyRow(uint32_t* out, const uint8_t* in, size_t count, bool streamed) {
  Expand(out, Levels{in, nullptr, nullptr}, count, streamed);
}

void ExpandGreyRowUnder(uint32_t* out, const uint8_t* in, const uint8_t* keep, const uint8_t* set,
                        size_t count, bool streamed) {
  Expand(out, Levels{in, keep, set}, count, streamed);
}

void EndStreamedRows() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}
