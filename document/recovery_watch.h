// When the recovery file of unsaved changes is written: a change starts the recovery timer,
// unless it runs already, so that the file holds every change within a second of it and a drag
// writes it once a second at most, not at each move. What is written, and where, is
// app/files/recovery_file.h's. Off until the editor's start turns it on: the tests and fmdtool
// write none.
#pragma once

#include <cstdint>

constexpr int kRecoveryTimer = 1;
constexpr uint32_t kRecoveryDelay = 1000;  // milliseconds from a change to its write

struct RecoveryWatch {
  int32_t on = 0;
  int32_t waiting = 0;   // the timer runs: a change is not yet in the file
  int32_t given_up = 0;  // the user gave up the changes; none since
};

extern RecoveryWatch recovery_watch;

// A change of the document (its model, outline, blueprint or dirty flag).
void NoteDocumentChange();
// The timer ran out, or the write comes sooner: returns 1 when a change waits for the file.
int TakeWaitingChange();
// The changes were saved or given up: nothing waits any longer.
void StopRecoveryTimer();
