#include "app/performance/performance_window.h"

#include <cstdio>
#include <cstring>

#include "app/history/edit_history.h"
#include "app/window/open_dialogs.h"
#include "boundary/window_services.h"
#include "dialogs/text_to_number.h"
#include "document/document.h"
#include "estimate/speed_target.h"
#include "model/decimal_text.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/performance_panel.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

// The tail cone's corners (points 20 and 21) are worked out afresh at every paint from
// the others; only the points before them are the outline's own.
constexpr int kOwnPointCount = 20;

// What a result was worked out from: the records as they were and the question asked. A
// result holds while all of it is as it was; a move of the history tells a New, an Open, an
// undo or a redo even when they leave the same records.
struct ResultBasis {
  FlightModel model;
  OutlinePoint points[kOwnPointCount];
  int32_t units_per_meter;
  uint32_t history_moves;
  int32_t parameter;
  int32_t target;
  char wanted[kBoxTextLimit + 1];
};

// What the window remembers between its events: the parameter chosen and the last result
// shown (a value found to apply, or only a text), with what it was worked out from.
struct PerformanceWindowState {
  int parameter = kInputDryWeight;
  int result_shown = 0;
  int has_result = 0;
  int result_parameter = 0;
  double result_value = 0;
  ResultBasis basis{};
  char described[kPerformanceRowsTextSize] = "";  // the rows as last handed to the platform
};

PerformanceWindowState window_state;

// What the panel's picture is worked out from. Every byte is set, so that two compare with
// memcmp.
struct PanelShown {
  int32_t painted;
  int32_t parameter;
  PerformanceInputs inputs;
};

PanelShown PanelNow() {
  PanelShown now;
  std::memset(&now, 0, sizeof now);
  now.painted = 1;
  now.parameter = window_state.parameter;
  now.inputs = CurrentPerformanceInputs();
  return now;
}

// A picture with what it was worked out from.
struct PanelPicture {
  PanelShown from;
  PerformancePicture picture;
};

// What the panel shows, as its last paint had it or a refresh found it equal to: a refresh that
// would show the same (a pan, a zoom, an expose of the main view; a drag move or an edit that
// changed inputs but no figure) leaves the panel as it is.
PanelPicture panel_shown{};
// The picture last worked out, which the paint a refresh asks for draws without working it out
// again.
PanelPicture panel_worked_out{};

const PerformancePicture& PictureOf(const PanelShown& from) {
  if (std::memcmp(&from, &panel_worked_out.from, sizeof from) != 0) {
    panel_worked_out.from = from;
    ComputePerformancePicture(from.inputs, from.parameter, &panel_worked_out.picture);
  }
  return panel_worked_out.picture;
}

int ChosenTarget() {
  return PlatformGetListIndex(kIdTargetSpeedChoice) == kTargetMinSpeed ? kTargetMinSpeed
                                                                               : kTargetMaxSpeed;
}

// Every byte is set (the record has no padding), so that two of them compare with memcmp.
ResultBasis BasisNow() {
  ResultBasis now{};
  now.model = flight_model;
  std::memcpy(now.points, outline, sizeof now.points);
  now.units_per_meter = view_state.units_per_meter;
  now.history_moves = EditHistoryMoves();
  now.parameter = window_state.parameter;
  now.target = ChosenTarget();
  PlatformGetControlText(kIdTargetSpeedBox, now.wanted, sizeof now.wanted);
  return now;
}

bool ResultHolds() {
  const ResultBasis now = BasisNow();
  return std::memcmp(&now, &window_state.basis, sizeof now) == 0;
}

// A text shown, worked out from the records and the question as they are now.
void ShowResultText(const char* text, int can_apply) {
  PlatformSetControlText(kIdTargetResult, text);
  PlatformEnableControl(kIdApplyTarget, can_apply);
  window_state.result_shown = 1;
  window_state.has_result = can_apply;
  window_state.basis = BasisNow();
}

// Indexed by the target number, so the order must match kTargetMaxSpeed and kTargetMinSpeed.
constexpr const char* kSpeedNames[] = {"max speed", "min speed"};

// A whole-number input loses its fraction toward zero, so 3.9 would print as 3; other inputs go
// through FormatFixed2 as a float.
int FormatValue(char* buffer, int size, int input, double value) {
  if (IsWholeNumberInput(input)) return std::snprintf(buffer, size_t(size), "%d", int(value));
  return FormatFixed2(buffer, size, float(value));
}

void ForgetResult(const char* text) {
  window_state.result_shown = 0;
  window_state.has_result = 0;
  PlatformSetControlText(kIdTargetResult, text);
  PlatformEnableControl(kIdApplyTarget, 0);
}

// A result that no longer holds goes, text and all, and Apply is greyed.
void ForgetStaleResult() {
  if (window_state.result_shown && !ResultHolds()) ForgetResult("");
}

void FillChoices() {
  for (int i = 0; i < kParameterInputCount; ++i) {
    PlatformAddListLine(kIdParameterChoice, PerformanceInputName(i));
  }
  PlatformSelectListItem(kIdParameterChoice, window_state.parameter);
  PlatformAddListLine(kIdTargetSpeedChoice, "Max speed");
  PlatformAddListLine(kIdTargetSpeedChoice, "Min speed");
  PlatformSelectListItem(kIdTargetSpeedChoice, kTargetMaxSpeed);
  ForgetResult("Type a speed and choose Find.");
}

void ShowResult(const TargetResult& r, int target, int32_t wanted) {
  const char* name = PerformanceInputName(window_state.parameter);
  char value[48];
  FormatValue(value, sizeof value, window_state.parameter, r.value);
  char text[200];
  if (r.reached) {
    std::snprintf(text, sizeof text, "%s %s gives a %s of %d.", name, value, kSpeedNames[target],
                  wanted);
  } else if (r.speed == kSpeedUndefined) {
    std::snprintf(text, sizeof text, "No %s within its limits gives a %s of %d; nearest: none.",
                  name, kSpeedNames[target], wanted);
  } else {
    std::snprintf(text, sizeof text, "No %s within its limits gives %d; nearest: %s gives %d.",
                  name, wanted, value, r.speed);
  }
  window_state.result_parameter = window_state.parameter;
  window_state.result_value = r.value;
  ShowResultText(text, r.speed != kSpeedUndefined);
}

void FindTarget() {
  char typed[kBoxTextLimit + 1];
  PlatformGetControlText(kIdTargetSpeedBox, typed, sizeof typed);
  const int target = ChosenTarget();
  const int32_t wanted = LeadingInteger(typed);
  // An empty box, letters or a speed of zero or less name no speed an aircraft could fly at.
  if (wanted <= 0) {
    ForgetResult("Type a speed above zero and choose Find.");
    return;
  }
  const TargetResult r =
      FindInputForSpeed(CurrentPerformanceInputs(), window_state.parameter, target, wanted);
  ShowResult(r, target, wanted);
}

void ChooseParameter() {
  const int chosen = PlatformGetListIndex(kIdParameterChoice);
  if (chosen < 0 || chosen >= kParameterInputCount) return;
  window_state.parameter = chosen;
  ForgetResult("");
  PlatformRepaintPerformancePanel();
}

void HidePerformanceWindow() {
  PlatformHidePerformanceWindow();
  PlatformCheckMenuItem(kCommandPerformance, 0);
}

}  // namespace

void ForgetPerformanceWindow() {
  window_state = PerformanceWindowState{};
  panel_shown = PanelPicture{};
  panel_worked_out = PanelPicture{};
}

void TogglePerformanceWindow() {
  if (PlatformIsPerformanceWindowShown()) {
    HidePerformanceWindow();
    return;
  }
  PlatformShowPerformanceWindow(kDialog21, HandlePerformanceWindow, PaintPerformancePanel);
  ActOnDialog on(ModelessDialog());
  ForgetStaleResult();  // the document may have changed while it was hidden
  PlatformCheckMenuItem(kCommandPerformance, PlatformIsPerformanceWindowShown());
}

void RefreshPerformanceWindow() {
  if (!PlatformIsPerformanceWindowShown()) return;
  ActOnDialog on(ModelessDialog());
  ForgetStaleResult();
  const PanelShown now = PanelNow();
  if (std::memcmp(&now, &panel_shown.from, sizeof now) == 0) return;
  const PerformancePicture& picture = PictureOf(now);
  if (panel_shown.from.painted && SamePerformancePicture(picture, panel_shown.picture)) {
    panel_shown.from = now;  // shown already: the same figures from other inputs
    return;
  }
  PlatformRepaintPerformancePanel();
}

int HandlePerformanceWindow(int event, int control, int notification) {
  if (event == kDialogInitialise) {
    FillChoices();
    return 1;
  }
  if (event != kDialogCommand) return 0;
  if (control == kIdCancel) HidePerformanceWindow();
  if (control == kIdFindTarget) FindTarget();
  if (control == kIdApplyTarget) ApplyPerformanceTarget();
  if (control == kIdParameterChoice && notification == kNotifySelectionChange) ChooseParameter();
  if (control == kIdTargetSpeedChoice && notification == kNotifySelectionChange) ForgetResult("");
  if (control == kIdTargetSpeedBox && notification == kNotifyEditChange) ForgetStaleResult();
  return 0;
}

// The outline as it is now: during a drag, with the point where the drag has it. A screen
// reader hears the rows whenever their text changes.
void PaintPerformancePanel(DrawingSurface* surface, const ClientRect& area) {
  const PanelShown now = PanelNow();
  const PerformancePicture& picture = PictureOf(now);
  panel_shown = PanelPicture{now, picture};
  DrawPerformancePanel(surface, area, picture);
  char rows[kPerformanceRowsTextSize];
  FormatPerformanceRows(rows, sizeof rows, picture);
  if (std::strcmp(rows, window_state.described) == 0) return;
  std::memcpy(window_state.described, rows, sizeof rows);
  PlatformDescribePerformancePanel(kPerformancePanelName, rows);
}

// As a parameter dialog's OK: the value is set, dirty is set, and ClampModel brings every field
// within its limits; the edit is one step when the model's bytes changed. A value found for the
// model as it was is never set on the model as it is.
int ApplyPerformanceTarget() {
  ActOnDialog on(ModelessDialog());
  ForgetStaleResult();
  if (!window_state.has_result) return 0;
  EditState before;
  CaptureEditState(&before);
  PerformanceInputs inputs = CurrentPerformanceInputs();
  SetPerformanceInput(&inputs, window_state.result_parameter, window_state.result_value);
  flight_model = inputs.model;
  MarkDocumentChanged();
  ClampModel();
  if (std::memcmp(&before.model, &flight_model, sizeof flight_model) != 0) {
    RecordEdit(before, kNoEditRun);
  }
  char value[48];
  FormatValue(value, sizeof value, window_state.result_parameter, window_state.result_value);
  char text[96];
  std::snprintf(text, sizeof text, "%s %s applied.",
                PerformanceInputName(window_state.result_parameter), value);
  ShowResultText(text, 0);  // the model is now the one it was found for no longer
  RequestRepaint();
  return 1;
}
