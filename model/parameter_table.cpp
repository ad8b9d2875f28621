/*
 * Cuts a parameter's key at its first space; the length returned is the full one even when the
 * buffer truncates the text.
 */
#include "model/parameter_table.h"

#include <cstdio>
#include <cstring>

int CopyParameterKey(int parameter, char* buffer, int size) {
  const char* key = kParameters[parameter].key;
  const char* pad = std::strchr(key, ' ');
  const int length = pad ? int(pad - key) : int(std::strlen(key));
  return std::snprintf(buffer, size_t(size), "%.*s", length, key);
}
