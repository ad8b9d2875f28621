#include "model/model_tokens.h"

#include "model/number_scan.h"
#include "model/token_fast_paths.h"

// The plain scan: byte by byte, the reference every fast path is held to (token_fast_paths.h).
// It reads every entry by itself when TokenReader::plain_scan_only is set, and takes over
// wherever a fast path gives way.
namespace {

// True when there is a byte to read at reader.next, asking the source for its next piece when
// the current one is used up.
bool Fill(TokenReader& reader) {
  while (reader.next == reader.end && !reader.ended) {
    const char* piece = nullptr;
    const long got = reader.source.next_piece(reader.source.context, &piece);
    if (got <= 0) {
      reader.ended = true;
      reader.failed = got < 0;
      break;
    }
    reader.next = piece;
    reader.end = piece + got;
    reader.window = nullptr;
  }
  return reader.next != reader.end;
}

// Where the blanks from reader.next end within the current piece, noting a line end among
// them.
const char* SkipBlanks(const TokenReader& reader, bool* new_line) {
  const char* next = reader.next;
  const char* const end = reader.end;
  if (!reader.plain_scan_only) next = SkipBlankBlocks(next, end, new_line);
  for (; next != end && IsBlank(*next); ++next) {
    if (IsLineEnd(*next)) *new_line = true;
  }
  return next;
}

// Skips blanks (noting a line end among them), then takes the whole token; false at the end of
// the text.
bool ScanToken(TokenReader& reader, TokenValue* token) {
  token->new_line = false;
  while (reader.next != reader.end || Fill(reader)) {
    reader.next = SkipBlanks(reader, &token->new_line);
    if (reader.next != reader.end) break;
  }
  if (reader.next == reader.end) return false;
  if (!reader.plain_scan_only && ReadWholeToken(reader, token)) return true;
  IntScan int_scan;
  FloatScan float_scan;
  for (; Fill(reader) && !IsBlank(*reader.next); ++reader.next) {
    if (int_scan.stopped && FloatStopped(float_scan)) continue;  // the rest is dropped
    FeedInt(int_scan, *reader.next);
    FeedFloat(float_scan, *reader.next);
  }
  token->is_int = IntValue(int_scan, &token->int_value);
  token->is_float = FloatValue(float_scan, &token->float_value);
  return true;
}

// The next token, not yet taken; null at the end of the text.
const TokenValue* PeekToken(TokenReader& reader) {
  if (!reader.peeked) reader.peeked = ScanToken(reader, &reader.token);
  return reader.peeked ? &reader.token : nullptr;
}

void TakeToken(TokenReader& reader) {
  reader.peeked = false;
}

bool NumberOf(const TokenValue& token, int32_t* value) {
  *value = token.int_value;
  return token.is_int;
}

bool NumberOf(const TokenValue& token, float* value) {
  *value = token.float_value;
  return token.is_float;
}

// Reads the next value of an entry into *value. The first token of an entry is always taken;
// see the header for the later ones. Sets entry_failed when the value could not be read.
template <typename Number>
void TakeValue(TokenReader& reader, bool starts_entry, bool& entry_failed, Number* value) {
  const TokenValue* token = PeekToken(reader);
  if (token == nullptr) {
    entry_failed = true;
    return;
  }
  Number parsed{};
  const bool number = NumberOf(*token, &parsed);
  if (!starts_entry && token->new_line && (entry_failed || !number)) {
    entry_failed = true;
    return;
  }
  TakeToken(reader);
  if (!number) entry_failed = true;
  if (!entry_failed) *value = parsed;
}

// The fast path of the commonest entries (token_fast_paths.h), when nothing has been looked at
// yet; a piece used up is followed by the next first, as the first token's scan would do.
template <typename Number>
KVN_INLINE bool TryShortEntry(TokenReader& reader, int32_t* first, Number* second) {
  if (reader.plain_scan_only || reader.peeked || (reader.next == reader.end && !Fill(reader))) {
    return false;
  }
  return TakeShortEntry(reader, first, second);
}

// Takes the key of a parameter line, whatever it says; false at the end of the text.
bool TakeKey(TokenReader& reader) {
  if (PeekToken(reader) == nullptr) return false;
  TakeToken(reader);
  return true;
}

// The entries that take no fast path, out of line: so that the fast path, which is nearly
// every entry, keeps no registers and no frame for them.
#if defined(__GNUC__)
#define KVN_SLOW_PATH [[gnu::noinline]]
#else
#define KVN_SLOW_PATH
#endif

template <typename Number>
KVN_SLOW_PATH bool ScanKeyedEntry(TokenReader& reader, Number* value) {
  if (!TakeKey(reader)) return false;
  bool failed = false;
  TakeValue(reader, false, failed, value);
  return !failed;
}

KVN_SLOW_PATH bool ScanPointEntry(TokenReader& reader, int32_t* x, int32_t* y) {
  bool failed = false;
  int32_t px = 0;
  int32_t py = 0;
  TakeValue(reader, true, failed, &px);
  TakeValue(reader, false, failed, &py);
  if (failed) return false;
  *x = px;
  *y = py;
  return true;
}

template <typename Number>
bool ReadKeyedEntry(TokenReader& reader, Number* value) {
  return TryShortEntry(reader, nullptr, value) || ScanKeyedEntry(reader, value);
}

}  // namespace

TokenReader StartTokens(TextSource source) {
  TokenReader reader;
  reader.source = source;
  return reader;
}

bool IsBlank(char c) {
  // Tab, line feed, vertical tab, form feed and carriage return are 9 to 13.
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool ReadIntEntry(TokenReader& reader, int32_t* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadFloatEntry(TokenReader& reader, float* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadPointEntry(TokenReader& reader, int32_t* x, int32_t* y) {
  return TryShortEntry(reader, x, y) || ScanPointEntry(reader, x, y);
}

bool ReadHeaderEntry(TokenReader& reader, char* key, size_t key_size, int32_t* value) {
  // The key is copied as the token is skipped; the value is then read as a keyed entry's is.
  size_t length = 0;
  bool new_line = false;
  while (reader.next != reader.end || Fill(reader)) {
    reader.next = SkipBlanks(reader, &new_line);
    if (reader.next != reader.end) break;
  }
  for (; Fill(reader) && !IsBlank(*reader.next); ++reader.next) {
    if (length + 1 < key_size) key[length++] = *reader.next;
  }
  key[length] = '\0';
  if (length == 0) return false;
  bool failed = false;
  TakeValue(reader, false, failed, value);
  return !failed;
}

bool TextEnded(TokenReader& reader) {
  return PeekToken(reader) == nullptr;
}
