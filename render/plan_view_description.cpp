/*
 * Joins the selected outline point's position and the two speed estimates into one sentence, each
 * part first formatted into its own local buffer.
 */
#include "render/plan_view_description.h"

#include <cstdio>

#include "estimate/speed_estimates.h"
#include "model/outline.h"
#include "render/point_text.h"
#include "render/speed_texts.h"
#include "view/drag_state.h"
#include "view/view_state.h"

int FormatPlanViewDescription(char* buffer, int size) {
  // Goes into outline unchecked, so a valid point must be selected before the call.
  const int index = drag_state.selected_point;
  char place[kPointTextBufferSize];
  FormatPositionText(place, sizeof place, outline[index]);
  char max_speed[16];
  char min_speed[16];
  FormatSpeedValue(max_speed, sizeof max_speed, EstimateMaxSpeed());
  FormatSpeedValue(min_speed, sizeof min_speed, EstimateMinSpeed());
  const int wanted =
      std::snprintf(buffer, size_t(size), "Vertex %d: %s%s. Max speed %s, min speed %s", index + 1,
                    place, display_options.metric_units ? " m" : "", max_speed, min_speed);
  if (wanted < 0) return 0;
  // snprintf returns the length it wanted: at size 128, a wanted 130 gives 127.
  return wanted < size ? wanted : size - 1;
}
