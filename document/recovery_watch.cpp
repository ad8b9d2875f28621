/*
 * The waiting flag mirrors the running timer: a change sets both, and taking or stopping clears
 * both.
 */
#include "document/recovery_watch.h"

#include "boundary/window_services.h"

RecoveryWatch recovery_watch;

void NoteDocumentChange() {
  // Comes before the early return, so a change that starts no timer clears it too.
  recovery_watch.given_up = 0;
  if (!recovery_watch.on || recovery_watch.waiting) return;
  recovery_watch.waiting = 1;
  PlatformStartTimer(kRecoveryTimer, kRecoveryDelay);
}

int TakeWaitingChange() {
  const int waiting = recovery_watch.waiting;
  if (waiting) PlatformStopTimer(kRecoveryTimer);
  recovery_watch.waiting = 0;
  return waiting;
}

void StopRecoveryTimer() {
  TakeWaitingChange();
}
