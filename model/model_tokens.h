// Reading a model file's text as blank-separated tokens and the numbers in them, the same way
// whatever the C library's locale, for any bytes at all. The text comes in pieces, so that a
// file of any length is read in the same small memory.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the text comes from: next_piece points *piece at the next bytes of the text and returns
// their number; 0 at the end of the text, -1 when it cannot be read.
struct TextSource {
  long (*next_piece)(void* context, const char** piece);
  void* context;
};

// A token as the numbers read from its start, "%d" and "%f" alike (the rest of the token is
// dropped): is_int and is_float say whether each could be read.
struct TokenValue {
  bool new_line;  // a line end lies between the previous token and this one
  bool is_int;
  bool is_float;
  int32_t int_value;
  float float_value;
};

// What is left of the text to read: [next, end) of the current piece, then the source's later
// pieces. The next token may have been looked at already without being taken.
struct TokenReader {
  TextSource source{};
  const char* next = nullptr;
  const char* end = nullptr;
  bool ended = false;   // the source has given its last piece
  bool failed = false;  // the source could not be read
  bool peeked = false;  // token holds the next token
  TokenValue token{};
  // 64 bytes of the current piece from `window` on, with a bit for each of their blanks: the
  // entries in them are read from one look. window_data is where they are read:
  // the piece itself, or near its end window_bytes, a copy with no blank after the piece's
  // bytes. Null until a first look, and again whenever another piece comes.
  const char* window = nullptr;
  const char* window_data = nullptr;
  uint64_t window_blanks = 0;
  uint64_t window_starts = 0;  // a bit for the first byte of each token
  uint64_t window_ends = 0;    // a bit for the blank after each token
  // Left uncleared: a look fills it before it reads it, and a model file is read for every
  // file of a check.
  char window_bytes[64 + 8];
  // Every entry read by the plain scan alone, no fast path taken: the reference the fast paths
  // are held to (model/token_fast_paths.h).
  bool plain_scan_only = false;
};

TokenReader StartTokens(TextSource source);

// Space, tab, line feed, vertical tab, form feed and carriage return, as in the "C" locale.
bool IsBlank(char c);
// Line feed and carriage return: a line ends at either.
inline bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// An entry is a key then an integer or a float (a parameter line), or two integers (a point
// line). Each returns false and leaves the values alone when the entry's number(s) could not be
// read: the text ended, or a value is not a number. Integers are read as "%d" reads them
// (decimal, an optional sign), saturating at the 32-bit ends. Floats are read as "%f" reads them
// in the "C" locale: decimal and hexadecimal ("0x1p3") numbers rounded to the nearest single-
// precision value, infinite beyond its range (zero when too small), "inf", "infinity" and "nan"
// in any case. A value that is not a number is dropped when it stands on the line of the token
// before it; at the start of a later line it is left to be the next entry's first token.
bool ReadIntEntry(TokenReader& reader, int32_t* value);
bool ReadFloatEntry(TokenReader& reader, float* value);
bool ReadPointEntry(TokenReader& reader, int32_t* x, int32_t* y);
// The file's first entry, read as ReadIntEntry reads it, with its key's text kept in `key` (at
// most key_size - 1 bytes of it, terminated), empty when the text has no token. Only for a
// reader that has looked at nothing yet.
bool ReadHeaderEntry(TokenReader& reader, char* key, size_t key_size, int32_t* value);

// True when no token is left: the text has ended (or could not be read further).
bool TextEnded(TokenReader& reader);
