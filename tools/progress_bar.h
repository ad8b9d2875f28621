// A one-line progress bar on standard error, shown only when standard error is a terminal.
#pragma once

#include <cstddef>

struct ProgressBar {
  bool shown;  // standard error is a terminal and there is more than one file
  size_t total;
  size_t done;
  int cells;               // the bar's width, fitted to the terminal
  int drawn_width;         // characters of the bar on screen now (0: nothing drawn)
  long long last_draw_ms;  // the start, before the first drawing
};

// Draws nothing yet: a batch done within one redraw interval never shows a bar.
ProgressBar StartProgressBar(size_t total);
// Counts one more file done and redraws, at most every 100 ms. After the last file the bar is
// taken off, leaving the cursor at the start of an empty line.
void AdvanceProgressBar(ProgressBar& bar);
// Takes the bar off the screen so that other text starts on a clean line; a later advance
// draws it again.
void HideProgressBar(ProgressBar& bar);
