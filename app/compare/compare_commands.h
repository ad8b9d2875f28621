// Comparing the document with another model file: File > Compare With..., Stop Comparing,
// Compare With Saved, and Display > Differences. Comparing changes nothing in the document: not
// its model, its unsaved-changes flag, its history or its file.
#pragma once

#include "app/window/window_event.h"

// Handles the four compare commands; Taken::kNo for any other command.
Taken HandleCompareCommand(int command);

// The platform's file dialog, in the project directory; the chosen file is read and compared.
void CompareWith();
// Reads the model file at path (shown in a failure's warning as `shown`) and compares the
// document with it. Returns 1 when done; 0 when it cannot be read: the warning says why, and
// whatever was compared before stays.
int CompareWithFile(const char* path, const char* shown);
// The document's own file as it is on the disk, to see what is unsaved.
void CompareWithSaved();
void StopComparing();
// New and Open end a comparison: the compared file belonged to the document before.
void EndComparison();
// The Differences dialog, "DIALOG_19".
void ShowDifferences();
