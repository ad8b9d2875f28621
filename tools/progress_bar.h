// A one-line progress bar on standard error, shown only when standard error is a terminal.
#pragma once

#include <cstddef>

struct ProgressBar {
  bool shown;  // standard error is a terminal and there is more than one file
  size_t total;
  size_t done;
  int drawn_width;  // characters of the bar on screen now (0: nothing drawn)
  long long last_draw_ms;
};

ProgressBar StartProgressBar(size_t total);
// Counts one more file done and redraws, at most every 50 ms and always for the last one.
void AdvanceProgressBar(ProgressBar& bar);
// Takes the bar off the screen so that other text starts on a clean line; the next advance
// draws it again.
void HideProgressBar(ProgressBar& bar);
