#include "document/document.h"

#include <cstring>
#include <string>

#include "boundary/window_services.h"
#include "document/recovery_watch.h"
#include "document/shown_text.h"
#include "view/comparison.h"

Document document = UntitledDocument();
char dialog_path[kPathBufferSize] = "";

void CopyPath(char (&buffer)[kPathBufferSize], const char* text) {
  // strncpy adds no terminator when the text fills the 255 characters, hence the next line.
  std::strncpy(buffer, text, kPathBufferSize - 1);
  buffer[kPathBufferSize - 1] = '\0';
}

namespace {

void SetDirty(int32_t dirty) {
  // An unchanged flag leaves the title alone, so a new path needs its own SetDocumentTitle call.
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
  // The name shown on one line, as the file lists show it: a name may hold any byte, and a
  // line break or a bidirectional control would make the title lie about which file it is.
  std::string title = kEditorTitle;
  if (!IsUntitled(name)) AppendOneLine(title += " - ", name);
  if (document.dirty) title += " *";
  // A comparison closes the title, whatever else it says of the document.
  if (comparison.active) title += std::string(" - compared with ") + ComparedFileName();
  PlatformSetWindowTitle(title.c_str());
}
