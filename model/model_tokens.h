// Reading a model file's text as blank-separated tokens and the numbers in them, the same way
// whatever the C library's locale, for any bytes at all.
#pragma once

#include <cstdint>

// What is left of the text to read: [next, end).
struct TokenReader {
  const char* next;
  const char* end;
};

// Space, tab, line feed, vertical tab, form feed and carriage return, as in the "C" locale.
bool IsBlank(char c);

// An entry is a key then an integer or a float (a parameter line), or two integers (a point
// line). Each returns false and leaves the values alone when the entry's number(s) could not be
// read: the text ended, or a value is not a number. A number is read from the start of its token
// as "%d" or "%f" would (the rest of that token is dropped); integers beyond 32 bits saturate,
// floats beyond single precision become infinite (or zero when too small), "inf" and "nan" read
// as such. A value that is not a number is dropped when it stands on the line of the token before
// it; at the start of a later line it is left to be the next entry's first token.
bool ReadIntEntry(TokenReader& reader, int32_t* value);
bool ReadFloatEntry(TokenReader& reader, float* value);
bool ReadPointEntry(TokenReader& reader, int32_t* x, int32_t* y);
