// The recovery files on the disk. Each running editor keeps its unsaved changes in a file of
// its own in RecoveryFolder() ("NAME.recovery"), beside a lock file ("NAME.lock") whose lock it
// holds from its start to its end: a recovery file whose lock nobody holds was left by a run
// that ended. (The lock is not taken on the recovery file itself, which each write replaces by
// a rename.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/files/recovery_text.h"

// At start: makes the folder, takes this run's lock and turns the recovery timer on. Where
// that fails, the editor works on without recovery files and says so, once. Returns 1 when on.
int StartRecovery();
// The recovery timer ran out: the file follows the document, written while there are unsaved
// changes the user has not given up, removed otherwise.
void KeepRecovery();
// Before a dialog that might never return (a file chooser on a hung network folder): writes a
// change still waiting for the timer now.
void KeepRecoveryNow();
// The document was saved, or its changes were given up by the user: the file goes.
void DiscardRecovery();
// At the end of the run: keeps the file only for changes neither saved nor given up (the
// session ended without asking), then releases the lock and removes the lock file.
void EndRecovery();

// The document as the program holds it now, as a recovery file keeps it.
RecoveredDocument CurrentRecoveredDocument();

// A recovery file left by a run that ended, its lock now held by this run.
struct LeftRecovery {
  std::string path;
  intptr_t lock;
};
// Those in the folder, oldest name first, this run's own left out.
std::vector<LeftRecovery> FindLeftRecoveries();
// Reads and parses one. Returns 0 when it cannot be read or is no whole recovery file.
int ReadLeftRecovery(const LeftRecovery& left, RecoveredDocument* document);
// Its changes were restored or given up: the file and its lock file go.
void RemoveLeftRecovery(const LeftRecovery& left);
// Damaged or foreign: renamed aside as "NAME.damaged", never read again; its lock file goes.
// Returns the new name (empty when the rename failed and the file stays).
std::string SetAsideLeftRecovery(const LeftRecovery& left);
// Leaves it for a later start: only its lock is released.
void LeaveLeftRecovery(const LeftRecovery& left);
