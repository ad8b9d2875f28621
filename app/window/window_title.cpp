#include "app/window/window_title.h"

#include <cstdio>
#include <cstring>

#include "boundary/window_services.h"
#include "document/document.h"
#include "view/comparison.h"

void SetDocumentTitle(const char* name) {
  char title[kPathBufferSize + 64 + kComparedPathSize];
  if (IsUntitled(name)) {
    std::snprintf(title, sizeof title, "%s", kEditorTitle);
  } else {
    std::snprintf(title, sizeof title, "%s - %s", kEditorTitle, name);
  }
  // The comparison always closes the title, whatever else it says of the document.
  if (comparison.active) {
    std::snprintf(title + std::strlen(title), sizeof title - std::strlen(title),
                  " - compared with %s", ComparedFileName());
  }
  PlatformSetWindowTitle(title);
}
