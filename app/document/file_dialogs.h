// The two file dialogs: the model file to open ("DIALOG_5") and the name and version to save
// under ("DIALOG_14"). Both pass the name through dialog_path; names come back bare, to be
// joined to the project directory when the file is read or written.
#pragma once

// On entry dialog_path holds the listing pattern (the project directory and "*.fmd").
// Returns 1 on OK with the chosen name in dialog_path, 0 when cancelled. OK with no name
// selected keeps the dialog open; the list reached by Tab selects its first name.
int ChooseFileToOpen();

// On entry dialog_path holds the document's name. Returns 1 on OK with the name box's text in
// dialog_path and format_version set from "New model file", 0 when cancelled (format_version
// unchanged; dialog_path may hold a name picked from the list).
int ChooseFileToSave();
