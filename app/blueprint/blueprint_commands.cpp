#include "app/blueprint/blueprint_commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/files/blueprint_file.h"
#include "app/files/file_name_path.h"
#include "app/files/recovery_file.h"
#include "app/history/edit_history.h"
#include "app/window/menu_marks.h"
#include "app/window/window_event.h"
#include "boundary/window_services.h"
#include "dialogs/text_to_number.h"
#include "document/document.h"
#include "model/outline.h"
#include "resources/shell_resources.h"
#include "view/blueprint.h"
#include "view/view_state.h"

namespace {

constexpr double kMetresPerFoot = 0.3048;
// Two clicks closer than this (in model units) give no distance to scale by.
constexpr double kShortestMeasure = 1e-6;

// Every blueprint change ends here: it is one undo step from `before`, the document is
// changed, the menu and the view follow.
void BlueprintChanged(const EditState& before) {
  MarkDocumentChanged();
  RecordEdit(before, kNoEditRun);
  MarkBlueprintMenu();
  RequestRepaint();
}

EditState StateNow() {
  EditState state;
  CaptureEditState(&state);
  return state;
}

// Scratch while a Shift+left drag lasts (blueprint_edit.move_active): it is one step, from the
// blueprint as the press found it.
EditState move_start;

// Where the picture dialog starts: the folder of the picture shown, else the project's.
std::string PictureFolder() {
  if (blueprint.image_path[0] != '\0') {
    return PathOfName(blueprint.image_path).parent_path().string();
  }
  return document.project_dir;
}

void EndSetScale() {
  blueprint_edit.scale_clicks = 0;
  blueprint_edit.second_clicked = 0;
}

constexpr char kDistanceWarning[] = "The distance must be a number above zero.";

// Scratch while the distance dialog runs: the distance typed, in model units; 0 when cancelled.
double typed_distance = 0;

int DistanceDialogHandler(int event, int control, int) {
  if (event == kDialogInitialise) {
    PlatformSetControlText(kIdDistanceLabel, display_options.metric_units
                                                 ? "Distance between the points (metres):"
                                                 : "Distance between the points (feet):");
    return 1;
  }
  if (event == kDialogDestroy) {
    PlatformEndDialog(0);
  } else if (control == kIdOk) {
    char text[kBoxTextLimit + 1];
    PlatformGetControlText(kIdDistanceBox, text, sizeof text);
    const double typed = double(LeadingNumberAsFloat(text));
    const double metres = display_options.metric_units ? typed : typed * kMetresPerFoot;
    typed_distance = metres * view_state.units_per_meter;
    // A distance that cannot be read is asked again, the two points kept.
    if (typed_distance > 0 && std::isfinite(typed_distance)) {
      PlatformEndDialog(1);
    } else {
      ShowWarning(kDistanceWarning);
    }
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  }
  return 0;
}

// The second click is in: the distance is asked and the picture scaled about the first point.
void FinishSetScale() {
  const BlueprintEdit e = blueprint_edit;
  const double measured = std::hypot(e.second_x - e.first_x, e.second_y - e.first_y);
  typed_distance = 0;
  const int confirmed = PlatformRunDialog(kDialog17, DistanceDialogHandler);
  EndSetScale();
  if (!confirmed) {
    RequestRepaint();
    return;
  }
  const double factor = typed_distance / measured;
  const EditState before = StateNow();
  if (measured < kShortestMeasure) {
    ShowWarning("The two points are the same: Set Scale needs two points apart.");
  } else if (!std::isfinite(factor)) {
    ShowWarning(kDistanceWarning);
  } else if (!RescaleBlueprint(&blueprint, factor, e.first_x, e.first_y)) {
    ShowWarning("That scale is beyond what the editor can show.");
  } else {
    BlueprintChanged(before);
    return;
  }
  RequestRepaint();
}

// A press while Set Scale waits: the right button cancels, the left one is a click.
void TakeScaleClick(const WindowEvent& e) {
  if (e.message == kRightButtonDown || e.message == kRightButtonDoubleClick) {
    EndSetScale();
  } else if (blueprint_edit.scale_clicks == 1) {
    blueprint_edit.first_x = ScreenToModelExactX(e.x);
    blueprint_edit.first_y = ScreenToModelExactY(e.y);
    blueprint_edit.scale_clicks = 2;
  } else if (!blueprint_edit.second_clicked) {
    blueprint_edit.second_x = ScreenToModelExactX(e.x);
    blueprint_edit.second_y = ScreenToModelExactY(e.y);
    blueprint_edit.second_clicked = 1;
  }
  RequestRepaint();
}

// Set Scale takes every button message; the distance is asked at the second click's release.
Taken HandleScaleMouse(const WindowEvent& e) {
  switch (e.message) {
    case kLeftButtonDown:
    case kLeftButtonDoubleClick:
    case kRightButtonDown:
    case kRightButtonDoubleClick:
      TakeScaleClick(e);
      return Taken::kYes;
    case kLeftButtonUp:
      if (blueprint_edit.second_clicked) FinishSetScale();
      return Taken::kYes;
    case kRightButtonUp:
      return Taken::kYes;
    default:
      return Taken::kNo;  // moves, the middle button's pan and the wheel go on as ever
  }
}

bool PictureMovable() {
  return blueprint.present && blueprint.shown && blueprint.picture;
}

// Shift+left drag: the press captures the mouse, each move shifts the picture by the cursor's
// movement at the current zoom, the release lets go.
Taken HandleMoveMouse(const WindowEvent& e) {
  if (!blueprint_edit.move_active) {
    const bool shift_left = e.message == kLeftButtonDown || e.message == kLeftButtonDoubleClick;
    if (!shift_left || !(e.modifiers & kModifierShift) || !PictureMovable()) return Taken::kNo;
    // No dialog from a Shift double-click.
    if (e.message == kLeftButtonDoubleClick) return Taken::kYes;
    blueprint_edit.move_active = 1;
    blueprint_edit.move_moved = 0;
    CaptureEditState(&move_start);
    blueprint_edit.move_x = e.x;
    blueprint_edit.move_y = e.y;
    PlatformCaptureMouse();
    return Taken::kYes;
  }
  if (e.message == kMouseMove && e.left_button_down) {
    const double zoom = double(view_state.zoom);
    if (MoveBlueprint(&blueprint, (e.x - blueprint_edit.move_x) / zoom,
                      (e.y - blueprint_edit.move_y) / zoom)) {
      blueprint_edit.move_x = e.x;
      blueprint_edit.move_y = e.y;
      blueprint_edit.move_moved = 1;
      MarkDocumentChanged();
      RequestRepaint();
    }
  } else if (e.message == kLeftButtonUp) {
    blueprint_edit.move_active = 0;
    PlatformReleaseMouse();
    if (blueprint_edit.move_moved) BlueprintChanged(move_start);
  }
  return Taken::kYes;
}

}  // namespace

Taken HandleBlueprintCommand(int command) {
  switch (command) {
    case kCommandLoadBlueprint:
      LoadBlueprint();
      return Taken::kYes;
    case kCommandShowBlueprint:
      ToggleShowBlueprint();
      return Taken::kYes;
    case kCommandSetBlueprintScale:
      StartSetBlueprintScale();
      return Taken::kYes;
    case kCommandRemoveBlueprint:
      RemoveBlueprint();
      return Taken::kYes;
    default:
      break;
  }
  if (command < kCommandOpacity25 || command > kCommandOpacity100) return Taken::kNo;
  SetBlueprintOpacity(kBlueprintOpacities[command - kCommandOpacity25]);
  return Taken::kYes;
}

void LoadBlueprint() {
  char path[kBlueprintPathSize];
  KeepRecoveryNow();
  if (!PlatformAskFileToOpen("Load Blueprint", "Pictures (PNG, JPEG, BMP)",
                             "*.png;*.jpg;*.jpeg;*.bmp;*.PNG;*.JPG;*.JPEG;*.BMP",
                             PictureFolder().c_str(), path, sizeof path)) {
    return;
  }
  LoadBlueprintFrom(path);
}

void LoadBlueprintFrom(const char* path) {
  const EditState before_load = StateNow();
  const Blueprint before = blueprint;
  if (!ReadBlueprintPicture(path)) {
    blueprint = before;  // a picture that cannot be read changes nothing
    return;
  }
  blueprint.present = 1;
  std::snprintf(blueprint.image_path, sizeof blueprint.image_path, "%s", path);
  PlaceBlueprint(&blueprint, blueprint.width, blueprint.height,
                 double(outline[0].x) - double(outline[6].x));
  BlueprintChanged(before_load);
}

void ToggleShowBlueprint() {
  if (!blueprint.present) return;
  const EditState before = StateNow();
  blueprint.shown = blueprint.shown ? 0 : 1;
  BlueprintChanged(before);
}

void SetBlueprintOpacity(int percent) {
  if (!blueprint.present || !BlueprintOpacityValid(percent) || blueprint.opacity == percent) {
    MarkBlueprintMenu();
    return;
  }
  const EditState before = StateNow();
  blueprint.opacity = percent;
  BlueprintChanged(before);
}

void StartSetBlueprintScale() {
  if (!blueprint.present) {
    ShowWarning("There is no blueprint to scale: load one first (Display > Blueprint).");
    return;
  }
  blueprint_edit.scale_clicks = 1;
  blueprint_edit.second_clicked = 0;
  RequestRepaint();
}

void RemoveBlueprint() {
  if (!blueprint.present) return;
  EndSetScale();
  const EditState before = StateNow();
  ForgetBlueprint();
  BlueprintChanged(before);
}

Taken HandleBlueprintMouse(const WindowEvent& e) {
  if (blueprint_edit.scale_clicks > 0) return HandleScaleMouse(e);
  return HandleMoveMouse(e);
}

Taken HandleBlueprintKey(int key) {
  if (key != kKeyEscape || blueprint_edit.scale_clicks == 0) return Taken::kNo;
  EndSetScale();
  RequestRepaint();
  return Taken::kYes;
}
