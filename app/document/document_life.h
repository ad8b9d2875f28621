// The life of the open document: new, open, save, save as, the unsaved-changes prompt, the
// window title and the model file extension.
#pragma once

#include "document/document.h"

// Asks about unsaved changes as Open does; unless cancelled, resets to the default aircraft,
// untitled, and the zoom marks follow the reset.
void NewDocument();
// Asks about unsaved changes, then loads the file chosen from the project directory's list; a
// failed load is reported and changes nothing. Repaints unless the prompt was cancelled.
void OpenDocument();
// Loads dialog_path from the project directory as Open does once a file is chosen: the name,
// the title and dirty follow, and the file heads the recent files; a file that cannot be read
// is reported and changes nothing. Returns 1 when it was opened.
int OpenChosenFile();
// Opens the model file at a path from anywhere (a recent file, a dropped file, one chosen by
// Browse...) as the command-line file is opened: its folder becomes the project directory. A
// file that cannot be read is reported, and the project directory stays. Asks nothing about
// unsaved changes: the caller has. Returns 1 when it was opened.
int OpenModelFileAt(const char* path);
// File > 1 to 4: after the unsaved-changes question, opens the recent file as OpenModelFileAt
// does; one that is no longer there is reported and leaves the list.
void OpenRecentFile(int index);
// Writes a named document under its name; an untitled one goes through SaveDocumentAs.
void SaveDocument();
// Asks for a name and a version and writes the document. Returns 1 when it was written (the
// name, the title and dirty follow), 0 when cancelled, refused or the write failed (then the
// document keeps its name, title and dirty; a failed write is reported).
int SaveDocumentAs();

// Writes the document at a path from anywhere (Browse...): its folder becomes the project
// directory, as for a file opened there; a failed write is reported and the project directory
// stays. Returns 1 when it was written.
int SaveDocumentAt(const char* path);
// Writes the document under a name of the project directory; then the name, the title and dirty
// follow. Returns 1 when written, 0 after a warning.
int SaveUnder(const char* name);

// "Save current changes?" with Yes, No and Cancel; Yes runs SaveDocumentAs and becomes Cancel
// when nothing was saved. Returns kAnswerYes, kAnswerNo or kAnswerCancel.
int AskSaveChanges();
// 1 when the changes may be left behind: nothing unsaved, or the prompt answered Yes or No.
int MayLeaveDocument();

// Replaces the part from the last '.' on by ".fmd", or appends it. Returns 0 and leaves the
// name alone when it starts with '*' (untitled) or would no longer fit the buffer.
int ForceModelExtension(char (&name)[kPathBufferSize]);
