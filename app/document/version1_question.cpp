/*
 * Asks about a version-1 save by weighing the document as it stands against two other views of it:
 * the copy noted when it last counted as unchanged, and the document read back as each version.
 * MayWriteVersion1 lists the losses, keeps those that Changed finds among the differences from the
 * noted copy (or all of them when converting), and has LossLine word each one. The noted copy is
 * shared state, so NoteDocumentUnchangedContent has to run after each new, open or save, or
 * changes are measured from an older document.
 */
#include "app/document/version1_question.h"

#include <string>

#include "app/compare/difference_rows.h"
#include "app/files/model_file.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "model/model_differences.h"
#include "model/version1_losses.h"

namespace {

ModelFileContent unchanged_content{};

// Whether the user changed the lost value since the document was new, opened or saved.
bool Changed(const Version1Loss& loss, const ModelDifferences& changes) {
  for (int i = 0; i < changes.count; ++i) {
    const ModelDifference& d = changes.items[i];
    // A negative field marks the loss of a point: field 3 is looked up by field, field -1 by its
    // point.
    if (loss.field >= 0 ? d.field == loss.field : d.point == loss.point) return true;
  }
  return false;
}

// "Thrust Produced: Idle: 1200 (reads back as 600)"; a point as the losses name it.
std::string LossLine(const Version1Loss& loss, const ModelFileContent& kept,
                     const ModelFileContent& old) {
  if (loss.field < 0) return std::string(loss.what) + " (reads back as " + loss.read_back + ")";
  char value[kFieldValueTextSize];
  char read_back[kFieldValueTextSize];
  FormatFieldValues(loss.field, kept.model, old.model, value, read_back);
  return std::string(FieldLabel(loss.field)) + ": " + value + " (reads back as " + read_back + ")";
}

}  // namespace

void NoteDocumentUnchangedContent() {
  unchanged_content = CurrentModelFileContent();
}

int MayWriteVersion1(bool converting) {
  const ModelFileContent content = CurrentModelFileContent();
  Version1Loss losses[kMostVersion1Losses];
  const int count = ListVersion1Losses(content, losses);
  ModelDifferences changes;
  CompareModelContents(content, unchanged_content, &changes);
  const ModelFileContent kept = ReadBackAsVersion(content, 2);
  const ModelFileContent old = ReadBackAsVersion(content, 1);
  std::string lines;
  for (int i = 0; i < count; ++i) {
    if (converting || Changed(losses[i], changes)) lines += "\n" + LossLine(losses[i], kept, old);
  }
  if (lines.empty()) return 1;
  const std::string text = "The old model file (version 1) does not keep these values:\n" + lines +
                           "\n\nSave as version 1 all the same?";
  return PlatformAskYesNo(text.c_str(), kEditorTitle) == kAnswerYes;
}
