// Prints a batch's results in the order of its files, whichever order they come in, and keeps
// the progress bar. Results wait in a window of slots for the files from `next` on, by index
// modulo its size: work is handed out only for files inside it, so that however many files
// there are, few results wait.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/batch_runner.h"
#include "tools/progress_bar.h"
#include "tools/result_ring.h"

// One file's result: its status and where its text lies.
struct ResultView {
  int status;
  std::string_view out;
  std::string_view err;
};

// Room in a worker's ring that a printed text gives back (none for text from elsewhere).
struct RingRoom {
  ResultRing* ring = nullptr;
  uint64_t end = 0;
};

// A result as it comes. Lasting text stays where it is until the next WriteQueuedOutput
// (text in a worker's ring, and what a worker sent, until the printer has been told to write
// it); other text (a FileResult the caller reuses) is written, or copied, before Deliver
// returns.
struct Arrival {
  ResultView view;
  RingRoom room;
  bool lasting;
};

// A result that came before its turn.
struct Waiting {
  bool present = false;
  ResultView view{};
  RingRoom room;
  std::string out, err;  // its text, when it could not stay where it was
};

struct Printer {
  const Batch& batch;
  ProgressBar bar;
  bool stdout_on_terminal;  // then the bar shares its line with the output
  std::vector<Waiting> window;
  size_t next = 0;
  int status = 0;
  // Standard output is gathered as pieces of text where they lie and written for many files
  // at once.
  std::vector<iovec> pieces;    // queued, not yet written
  std::vector<RingRoom> rooms;  // given back once those are written: one for each ring
};

// Files from `next` on wait in `window` slots.
Printer StartPrinter(const Batch& batch, size_t window);

// `index` lies in the window: from next on, before next plus its size. The result of the file
// at `next` is printed from where it is, so a caller that gives each file the same FileResult
// keeps its strings' room from file to file; a later file's waits in the window.
void Deliver(Printer& p, size_t index, const Arrival& arrival);

// The caller's result: lasting when the caller keeps it as it is until the next
// WriteQueuedOutput.
Arrival ArrivalOf(const FileResult& result, bool lasting);

// Writes what is queued and gives its rings' room back. Before the lasting text is dropped,
// and before slots of the window are handed out again.
void WriteQueuedOutput(Printer& p);

// After the last file.
void FinishPrinting(Printer& p);
