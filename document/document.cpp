#include "document/document.h"

#include <cstdio>
#include <cstring>

#include "boundary/window_services.h"
#include "document/recovery_watch.h"
#include "view/comparison.h"

Document document = UntitledDocument();
char dialog_path[kPathBufferSize] = "";

void CopyPath(char (&buffer)[kPathBufferSize], const char* text) {
  std::strncpy(buffer, text, kPathBufferSize - 1);
  buffer[kPathBufferSize - 1] = '\0';
}

namespace {

void SetDirty(int32_t dirty) {
  if (document.dirty == dirty) return;
  document.dirty = dirty;
  SetDocumentTitle(document.current_path);
}

}  // namespace

void MarkDocumentChanged() {
  SetDirty(1);
  NoteDocumentChange();
}

void MarkDocumentUnchanged() {
  SetDirty(0);
}

void FollowSavedState(int at_saved_state) {
  SetDirty(at_saved_state ? 0 : 1);
  NoteDocumentChange();  // back at the saved state, the file goes
}

void SetDocumentTitle(const char* name) {
  const char* mark = document.dirty ? " *" : "";
  char title[kPathBufferSize + kComparedPathSize + 64];
  const int length =
      IsUntitled(name) ? std::snprintf(title, sizeof title, "%s%s", kEditorTitle, mark)
                       : std::snprintf(title, sizeof title, "%s - %s%s", kEditorTitle, name, mark);
  // A comparison closes the title, whatever else it says of the document.
  if (comparison.active && length >= 0 && size_t(length) < sizeof title) {
    std::snprintf(title + length, sizeof title - size_t(length), " - compared with %s",
                  ComparedFileName());
  }
  PlatformSetWindowTitle(title);
}
