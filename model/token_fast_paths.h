// The token reader's fast paths: the blanks and the tokens of 16 and 64 bytes at a time (SSE2,
// or eight bytes of plain arithmetic elsewhere), whole tokens read by arithmetic, and short
// numbers read as eight-byte digit words. Only model_tokens.cpp includes it.
//
// Their contract: every entry reads exactly as the plain scan of model_tokens.cpp reads it,
// values, failures and what is left for the next entry alike, and they give way to it wherever
// they are not sure. The plain scan is the reference; the differential test
// (EntriesReadWholeAsInPieces, tests/model/model_tokens_test.cpp) reads texts of every kind of
// token both ways (TokenReader::plain_scan_only) and holds them to it. A change here is done
// when that test, and the fuzz target reading in pieces (fuzz/model_text_fuzz.cpp), pass.
#pragma once

#include <bit>
#include <charconv>
#include <cstring>
#include <system_error>

#include "model/model_tokens.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

// Small steps of the reader's fast path, inlined where GCC would otherwise call them.
#if defined(__GNUC__)
#define KVN_INLINE [[gnu::always_inline]] inline
#else
#define KVN_INLINE inline
#endif

#if defined(__SSE2__) || defined(_M_X64)
// 0xFF in each byte of `c` that is a blank: a space, or tab to carriage return (9 to 13).
__m128i BlankBytes(__m128i c) {
  const __m128i from_tab = _mm_sub_epi8(c, _mm_set1_epi8(9));
  const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, _mm_set1_epi8(4)), from_tab);
  return _mm_or_si128(controls, _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
}

__m128i LineEndBytes(__m128i c) {
  return _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('\n')),
                      _mm_cmpeq_epi8(c, _mm_set1_epi8('\r')));
}

__m128i Load(const char* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// The blanks of the sixteen bytes at `next`: returns where the first other byte stands, or
// null when all sixteen are blanks; notes a line end among the blanks before it.
const char* BlankBlock(const char* next, bool* new_line) {
  const __m128i c = Load(next);
  const unsigned blanks = unsigned(_mm_movemask_epi8(BlankBytes(c)));
  const unsigned line_ends = unsigned(_mm_movemask_epi8(LineEndBytes(c)));
  const int first = std::countr_one(blanks);
  if ((line_ends & ((1u << first) - 1)) != 0) *new_line = true;
  return first < 16 ? next + first : nullptr;
}

// Skips the blanks at `next` sixteen bytes at a time, so that the few between two tokens take
// one step and long runs go sixty-four bytes at a time; notes a line end among them. Returns
// where it stopped: at the first other byte, or fewer than sixteen bytes before the end.
const char* SkipBlankBlocks(const char* next, const char* end, bool* new_line) {
  if (end - next < 16) return next;
  if (const char* other = BlankBlock(next, new_line)) return other;
  for (next += 16; end - next >= 64; next += 64) {
    const __m128i a = Load(next), b = Load(next + 16), c = Load(next + 32), d = Load(next + 48);
    const __m128i blanks = _mm_and_si128(_mm_and_si128(BlankBytes(a), BlankBytes(b)),
                                         _mm_and_si128(BlankBytes(c), BlankBytes(d)));
    if (_mm_movemask_epi8(blanks) != 0xFFFF) break;
    const __m128i ends = _mm_or_si128(_mm_or_si128(LineEndBytes(a), LineEndBytes(b)),
                                      _mm_or_si128(LineEndBytes(c), LineEndBytes(d)));
    if (_mm_movemask_epi8(ends) != 0) *new_line = true;
  }
  for (; end - next >= 16; next += 16) {
    if (const char* other = BlankBlock(next, new_line)) return other;
  }
  return next;
}

// Where the token at `next` ends, sixteen bytes at a time: at its first blank, or fewer than
// sixteen bytes before the end.
const char* TokenBlocks(const char* next, const char* end) {
  for (; end - next >= 16; next += 16) {
    const unsigned blanks = unsigned(_mm_movemask_epi8(BlankBytes(Load(next))));
    if (blanks != 0) return next + std::countr_zero(blanks);
  }
  return next;
}
#else
// Eight bytes at a time, in plain arithmetic, while all eight are blanks.
const char* SkipBlankBlocks(const char* next, const char* end, bool* new_line) {
  for (; end - next >= 8; next += 8) {
    bool all_blank = true;
    bool line_end = false;
    for (int i = 0; i < 8; ++i) {
      all_blank = all_blank && IsBlank(next[i]);
      line_end = line_end || IsLineEnd(next[i]);
    }
    if (!all_blank) break;
    if (line_end) *new_line = true;
  }
  return next;
}

const char* TokenBlocks(const char* next, const char*) {
  return next;
}
#endif

constexpr ptrdiff_t kWindow = 64;

// Looks at up to 64 bytes of the current piece from reader.next, and marks their blanks: where
// 8 more follow them in the piece, in place; nearer its end, in a copy with no blank after them.
void LookAtWindow(TokenReader& reader) {
  const char* bytes = reader.next;
  if (reader.end - bytes < kWindow + 8) {
    std::memset(reader.window_bytes, 'x', sizeof reader.window_bytes);
    std::memcpy(reader.window_bytes, bytes, size_t(reader.end - bytes));
    bytes = reader.window_bytes;
  }
  reader.window = reader.next;
  reader.window_data = bytes;
  uint64_t blanks = 0;
#if defined(__SSE2__) || defined(_M_X64)
  for (int i = 0; i < 4; ++i) {
    blanks |= uint64_t{unsigned(_mm_movemask_epi8(BlankBytes(Load(bytes + 16 * i))))} << (16 * i);
  }
#else
  for (int i = 0; i < kWindow; ++i) blanks |= uint64_t{IsBlank(bytes[i])} << i;
#endif
  reader.window_blanks = blanks;
  // A token starts at a byte other than a blank with a blank (or the window's start) before
  // it, and ends at a blank with another byte before it.
  const uint64_t blank_before = (blanks << 1) | 1;
  reader.window_starts = ~blanks & blank_before;
  reader.window_ends = blanks & ~blank_before;
}

// The bits from..63, for a `from` of 0 to 63.
KVN_INLINE uint64_t BitsFrom(int from) {
  return ~uint64_t{0} << from;
}

// Where two tokens lie in the window, by their bytes: the first from start1 to the blank at
// stop1, the second from start2 to the blank at stop2.
struct TwoTokens {
  int start1, stop1, start2, stop2;
};

// The first two tokens at or after byte `from` of the window, when both end inside it. The
// starts and ends of both are taken at once from the window's marks, rather than each from
// the one before it, so that the next entry waits for few steps of this one: the tokens end at
// the first two ends past `from`, and start at the first two starts from `from` on, the byte
// at `from` counting as one when it is no blank.
KVN_INLINE bool TwoTokensInWindow(const TokenReader& reader, int from, TwoTokens* t) {
  const uint64_t after = BitsFrom(from);
  const uint64_t ends = reader.window_ends & (after << 1);
  const uint64_t later_ends = ends & (ends - 1);
  if (later_ends == 0) return false;
  const uint64_t at_from = after & ~(after << 1);
  const uint64_t starts = (reader.window_starts & after) | (at_from & ~reader.window_blanks);
  t->start1 = std::countr_zero(starts);
  t->stop1 = std::countr_zero(ends);
  t->start2 = std::countr_zero(starts & (starts - 1));
  t->stop2 = std::countr_zero(later_ends);
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of plain digits with perhaps a fraction, when both the digits as a whole number
// and the power of ten they are divided by are exact floats: one division, rounded as every
// float operation is, then gives the nearest float, as any correct reading does.
bool ExactQuotient(const char* digits, const char* stop, float* value) {
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  int32_t whole = 0;
  int fraction = -1;
  for (const char* p = digits; p != stop; ++p) {
    if (*p == '.') {
      fraction = 0;
      continue;
    }
    whole = whole * 10 + (*p - '0');
    if (whole > (1 << 24)) return false;
    if (fraction >= 0 && ++fraction > 10) return false;
  }
  *value = float(whole) / kPowersOfTen[fraction < 0 ? 0 : fraction];
  return true;
}

// A token beginning with a letter is a number only when it begins with "inf" or "nan", in any
// case ("info" reads as infinity, "incidence" as no number).
bool StartsNumberWord(const char* start, const char* stop) {
  if (stop - start < 3) return false;
  const char a = start[0] | 0x20, b = start[1] | 0x20, c = start[2] | 0x20;
  return (a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n');
}

// The tokens most files are made of, read at once from [start, stop), with the values the
// character-by-character scan gives: a key beginning with a letter that starts no number (not
// "inf" or "nan"), and a number of up to nine whole digits, perhaps signed, perhaps with a
// fraction. False for any other token, which is then scanned.
bool ReadPlainToken(const char* start, const char* stop, TokenValue* token) {
  const char first = *start;
  if ((first | 0x20) >= 'a' && (first | 0x20) <= 'z' && !StartsNumberWord(start, stop)) {
    token->is_int = false;
    token->is_float = false;
    token->int_value = 0;
    token->float_value = 0;
    return true;
  }
  if (stop - start > 40) return false;
  const bool negative = first == '-';
  const char* digits = (first == '-' || first == '+') ? start + 1 : start;
  const char* p = digits;
  int32_t whole = 0;
  while (p != stop && IsDigit(*p) && p - digits < 9) whole = whole * 10 + (*p++ - '0');
  if (p == digits || (p != stop && IsDigit(*p))) return false;
  const bool whole_only = p == stop;
  if (!whole_only) {
    if (*p != '.' || ++p == stop) return false;
    while (p != stop && IsDigit(*p)) ++p;
    if (p != stop || !IsDigit(stop[-1])) return false;
  }
  float magnitude = 0;
  if (whole_only && whole <= (1 << 24)) {
    magnitude = float(whole);  // an exact float: what the quotient by 1 gives
  } else if (!ExactQuotient(digits, stop, &magnitude) &&
             std::from_chars(digits, stop, magnitude).ec != std::errc()) {
    return false;
  }
  token->is_int = true;
  token->is_float = true;
  token->int_value = negative ? -whole : whole;
  token->float_value = negative ? -magnitude : magnitude;
  return true;
}

// The token at reader.next read at once, when it ends inside the current piece and is one of
// the tokens ReadPlainToken knows; false, with nothing taken, otherwise.
bool ReadWholeToken(TokenReader& reader, TokenValue* token) {
  const char* stop = TokenBlocks(reader.next, reader.end);
  while (stop != reader.end && !IsBlank(*stop)) ++stop;
  if (stop == reader.end || !ReadPlainToken(reader.next, stop, token)) return false;
  reader.next = stop;
  return true;
}

// Eight bytes from memory as one number, the first the lowest.
KVN_INLINE uint64_t EightBytes(const char* at) {
  uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// The value of the first `count` (one to seven) of eight bytes when they are all digits,
// checked and summed eight bytes at once; false when one of them is not a digit.
KVN_INLINE bool DigitsValue(uint64_t bytes, ptrdiff_t count, int32_t* value) {
  if (count < 1 || count > 7) return false;
  // The digits move to the last bytes, behind '0's.
  const int missing = int(8 - count);
  bytes = (bytes << (8 * missing)) | (0x3030303030303030u >> (8 * (8 - missing)));
  if (((bytes & 0xF0F0F0F0F0F0F0F0u) |
       (((bytes + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) != 0x3333333333333333u) {
    return false;
  }
  uint64_t v = bytes - 0x3030303030303030u;
  v = v * 10 + (v >> 8);  // pairs of digits
  v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
      32;
  *value = int32_t(v);
  return true;
}

// A whole number of one to seven digits, perhaps after a minus sign, as ReadPlainToken reads
// it: false for any other token. Eight bytes must be readable from the token's start on.
KVN_INLINE bool ShortInteger(const char* start, const char* stop, bool* negative, int32_t* whole) {
  *negative = *start == '-';
  const char* digits = start + (*negative ? 1 : 0);
  return DigitsValue(EightBytes(digits), stop - digits, whole);
}

// The same, or digits, a point and digits (seven digits in all), as a float: the value
// ReadPlainToken gives, the digits as a whole number over a power of ten, both exact floats.
KVN_INLINE bool ShortDecimal(const char* start, const char* stop, float* value) {
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};
  const bool negative = *start == '-';
  const char* digits = start + (negative ? 1 : 0);
  const ptrdiff_t count = stop - digits;
  const uint64_t bytes = EightBytes(digits);
  int32_t whole = 0;
  float magnitude = 0;
  if (DigitsValue(bytes, count, &whole)) {
    magnitude = float(whole);
  } else {
    if (count < 3 || count > 8) return false;
    // The first point among the token's bytes: the lowest zero byte of bytes ^ "........".
    const uint64_t points = bytes ^ 0x2E2E2E2E2E2E2E2Eu;
    uint64_t zero = (points - 0x0101010101010101u) & ~points & 0x8080808080808080u;
    if (count < 8) zero &= (uint64_t{1} << (8 * count)) - 1;
    if (zero == 0) return false;
    const int point = std::countr_zero(zero) / 8;
    if (point < 1 || point > count - 2) return false;  // digits before and after it
    // The point taken out: the digits after it move down one byte.
    const uint64_t below = (uint64_t{1} << (8 * point)) - 1;
    if (!DigitsValue((bytes & below) | ((bytes >> 8) & ~below), count - 1, &whole)) return false;
    magnitude = float(whole) / kPowersOfTen[count - 1 - point];
  }
  *value = negative ? -magnitude : magnitude;
  return true;
}

KVN_INLINE bool ShortNumber(const char* start, const char* stop, int32_t* value) {
  bool negative = false;
  int32_t whole = 0;
  if (!ShortInteger(start, stop, &negative, &whole)) return false;
  *value = negative ? -whole : whole;
  return true;
}

KVN_INLINE bool ShortNumber(const char* start, const char* stop, float* value) {
  return ShortDecimal(start, stop, value);
}

// Where the next two tokens lie in the window (looked at again from reader.next when they are
// not both inside it), when both end within 64 bytes of the current piece, as nearly every
// entry of a file does. `from` is reader.next's byte. There must be a byte to read, and no
// token looked at yet.
KVN_INLINE bool FindTwoTokens(TokenReader& reader, TwoTokens* t, int* from) {
  const ptrdiff_t at = reader.window ? reader.next - reader.window : -1;
  if (at >= 0 && at < kWindow && TwoTokensInWindow(reader, int(at), t)) {
    *from = int(at);
    return true;
  }
  if (at == 0) return false;  // the window starts where the entry does: it does not fit
  LookAtWindow(reader);
  *from = 0;
  return TwoTokensInWindow(reader, 0, t);
}

// The commonest entries of all, in one step from the window: two tokens, the second a short
// number, and so the first when `first` is given (a point); a key is taken whatever it says. The
// line ends between them do not matter when they read as numbers. False, with nothing taken
// and no value set, otherwise.
template <typename Number>
KVN_INLINE bool TakeShortEntry(TokenReader& reader, int32_t* first, Number* second) {
  TwoTokens t{};
  int from = 0;
  if (!FindTwoTokens(reader, &t, &from)) return false;
  const char* bytes = reader.window_data;
  int32_t x = 0;
  Number y{};
  if (first != nullptr && !ShortNumber(bytes + t.start1, bytes + t.stop1, &x)) return false;
  if (!ShortNumber(bytes + t.start2, bytes + t.stop2, &y)) return false;
  reader.next = reader.window + t.stop2;
  if (first != nullptr) *first = x;
  *second = y;
  return true;
}

}  // namespace
