/*
 * Overwrites the shared view, model, outline and blueprint state with defaults in place; the edit
 * history, name, title, menu marks and repaint are left to the caller, as in NewDocument.
 */
#include "app/document/model_reset.h"

#include <cstring>

#include "app/document/version1_question.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "view/blueprint.h"
#include "view/view_state.h"

void ResetModel() {
  view_state.pan_x = 0;
  view_state.pan_y = 0;
  view_state.zoom = 1.0f;
  MarkDocumentUnchanged();
  flight_model = kModelDefaults;
  std::memcpy(outline, kDefaultOutline, sizeof(kDefaultOutline));
  ForgetBlueprint();
  blueprint_edit = BlueprintEdit{};
  NoteDocumentUnchangedContent();
}
