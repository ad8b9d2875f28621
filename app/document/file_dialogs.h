// The two file dialogs: the model file to open ("DIALOG_5") and the name and version to save
// under ("DIALOG_14"). Both pass the name through dialog_path; names come back bare, to be
// joined to the project directory when the file is read or written.
#pragma once

#include "document/document.h"

// On entry dialog_path holds the listing pattern (the project directory and "*.fmd").
// Returns 1 on OK with the chosen name in dialog_path, 0 when cancelled. OK with no name
// selected keeps the dialog open; the list reached by Tab selects its first name.
// Browse... there opens the platform's own dialog in the project directory instead: a file
// chosen there returns kChosenElsewhere, its full path in BrowsedFilePath().
int ChooseFileToOpen();

// On entry dialog_path holds the document's name. Returns 1 on OK with the name box's text in
// dialog_path and format_version set from "New model file", 0 when cancelled (format_version
// unchanged; dialog_path may hold a name picked from the list).
// Browse... there asks the platform's save dialog, which asks before replacing a file: a path
// given returns kChosenElsewhere (format_version set as for OK).
int ChooseFileToSave();

constexpr int kChosenElsewhere = 2;
// The full path of the file chosen by the last Browse....
const char* BrowsedFilePath();
