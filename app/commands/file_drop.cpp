/*
 * Sorts a dropped path by its extension alone, without opening the file, and passes it to the
 * document or the blueprint code. Both of those report their own outcome; only the refusal of
 * other files is worded here.
 */
#include "app/commands/file_drop.h"

#include <cctype>
#include <string>

#include "app/blueprint/blueprint_commands.h"
#include "app/document/document_life.h"
#include "document/shown_text.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "view/view_state.h"

namespace {

std::string LowerExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t separator = path.find_last_of("/\\");
  // A dot before the last separator belongs to a folder: "plans.old/wing" has no extension, and
  // the result is empty.
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  std::string extension = path.substr(dot);
  // The cast matters for bytes above 127: std::tolower is undefined for a negative char.
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

DroppedKind DroppedKindOf(const char* path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".fmd") return DroppedKind::kModelFile;
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".bmp") {
    return DroppedKind::kPicture;
  }
  return DroppedKind::kOther;
}

void HandleDroppedFile(const char* path) {
  switch (DroppedKindOf(path)) {
    case DroppedKind::kModelFile:
      // Asked before the model is opened, so a refusal leaves the present document as it was.
      if (!MayLeaveDocument()) return;
      OpenModelFileAt(path);
      if (document.dirty) NoteDocumentChange();  // still open after a No: kept again
      break;
    case DroppedKind::kPicture:
      LoadBlueprintFrom(path);
      break;
    case DroppedKind::kOther: {
      const std::string text = "'" + ShownPath(path) +
                               "' was not opened: only a model file (.fmd) or a picture for the "
                               "blueprint (PNG, JPEG, BMP) can be dropped on the window.";
      ShowWarning(text.c_str());
      // Nothing has changed, so the repaint below is skipped.
      return;
    }
  }
  RequestRepaint();
}
