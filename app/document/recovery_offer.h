// At start, the unsaved changes of runs that ended before they were saved are offered back.
#pragma once

#include <string>

#include "app/files/recovery_text.h"

// "KVN Model Editor closed before 'NAME' was saved. Restore the unsaved changes from HH:MM on
// YYYY-MM-DD?"
std::string RestoreQuestion(const RecoveredDocument& document);

// For each recovery file no running editor holds, asks RestoreQuestion, Yes the default. Yes
// opens it as the document it was (its name, project folder and version, unsaved) and the
// rest wait for the next start; No removes it. A file that is damaged or not a recovery file is
// reported and renamed aside. Returns 1 when a document was restored.
int OfferLeftRecoveries();

// Makes the recovered document the open one, with unsaved changes.
void RestoreDocument(const RecoveredDocument& document);
