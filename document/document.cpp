#include "document/document.h"

#include <cstring>

Document document = UntitledDocument();
char dialog_path[kPathBufferSize] = "";

void CopyPath(char (&buffer)[kPathBufferSize], const char* text) {
  std::strncpy(buffer, text, kPathBufferSize - 1);
  buffer[kPathBufferSize - 1] = '\0';
}
