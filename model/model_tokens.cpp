#include "model/model_tokens.h"

#include "model/number_scan.h"

namespace {

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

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
  }
  return reader.next != reader.end;
}

// Skips blanks (noting a line end among them), then takes the whole token; false at the end of
// the text.
bool ScanToken(TokenReader& reader, TokenValue* token) {
  token->new_line = false;
  for (; Fill(reader) && IsBlank(*reader.next); ++reader.next) {
    if (IsLineEnd(*reader.next)) token->new_line = true;
  }
  if (!Fill(reader)) return false;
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

// Takes the key of a parameter line, whatever it says; false at the end of the text.
bool TakeKey(TokenReader& reader) {
  if (PeekToken(reader) == nullptr) return false;
  TakeToken(reader);
  return true;
}

template <typename Number>
bool ReadKeyedEntry(TokenReader& reader, Number* value) {
  if (!TakeKey(reader)) return false;
  bool failed = false;
  TakeValue(reader, false, failed, value);
  return !failed;
}

}  // namespace

TokenReader StartTokens(TextSource source) {
  TokenReader reader{};
  reader.source = source;
  return reader;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ReadIntEntry(TokenReader& reader, int32_t* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadFloatEntry(TokenReader& reader, float* value) {
  return ReadKeyedEntry(reader, value);
}

bool ReadPointEntry(TokenReader& reader, int32_t* x, int32_t* y) {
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

bool TextEnded(TokenReader& reader) {
  return PeekToken(reader) == nullptr;
}
