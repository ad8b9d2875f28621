#include "dialogs/point_dialog.h"

#include <cstdio>

#include "boundary/window_services.h"
#include "dialogs/place_text.h"
#include "dialogs/text_to_number.h"
#include "model/outline.h"
#include "render/point_text.h"
#include "resources/shell_resources.h"
#include "view/view_state.h"

namespace {

// The dialog that runs: its point, and the place typed once OK has read it.
int point_index = 0;
OutlinePoint typed_place = {};

void ShowCoordinate(int box, int32_t units) {
  char text[kPointTextBufferSize];
  FormatCoordinateText(text, sizeof text, units);
  PlatformSetControlText(box, text);
}

void Initialise() {
  char name[32];
  std::snprintf(name, sizeof name, "Vertex %d", point_index + 1);
  PlatformSetControlText(kIdPointName, name);
  const char* units = display_options.metric_units ? "metres" : "feet and inches";
  char label[32];
  std::snprintf(label, sizeof label, "X (%s):", units);
  PlatformSetControlText(kIdPointXLabel, label);
  std::snprintf(label, sizeof label, "Y (%s):", units);
  PlatformSetControlText(kIdPointYLabel, label);
  ShowCoordinate(kIdPointXBox, outline[point_index].x);
  ShowCoordinate(kIdPointYBox, outline[point_index].y);
}

// One box read into *units; a warning says what is wrong with it otherwise.
bool ReadBox(int box, const char* axis, int32_t* units) {
  char text[kBoxTextLimit + 1];
  PlatformGetControlText(box, text, sizeof text);
  const PlaceReading reading = ReadPlaceText(text, display_options.metric_units,
                                             view_state.units_per_meter, units);
  if (reading == PlaceReading::kRead) return true;
  char warning[320];
  if (reading == PlaceReading::kNotALength) {
    std::snprintf(warning, sizeof warning,
                  "%s \"%s\" is not a length. Type metres as 7.08 or 7.08 m, feet and inches "
                  "as 23'3\".",
                  axis, text);
  } else {
    const double metres = double(kFarthestPlace) / view_state.units_per_meter;
    std::snprintf(warning, sizeof warning,
                  "%s \"%s\" is beyond the plan: a point can be placed up to %.0f m (%.0f ft) "
                  "from the origin either way.",
                  axis, text, metres, metres * kTextInchesPerMetre / 12);
  }
  ShowWarning(warning);
  return false;
}

int PointDialogHandler(int event, int control, int) {
  if (event == kDialogInitialise) {
    Initialise();
    return 1;  // the focus in X, its text selected
  }
  if (event == kDialogDestroy) {
    PlatformEndDialog(0);
  } else if (control == kIdOk) {
    OutlinePoint place;
    if (ReadBox(kIdPointXBox, "X", &place.x) && ReadBox(kIdPointYBox, "Y", &place.y)) {
      typed_place = place;
      PlatformEndDialog(1);
    }
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  }
  return 0;
}

}  // namespace

int RunPointDialog(int index, OutlinePoint* place) {
  point_index = index;
  if (!PlatformRunDialog(kDialog23, PointDialogHandler)) return 0;
  *place = typed_place;
  return 1;
}
