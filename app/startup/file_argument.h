// A model file named on the command line: its folder is the project directory, and it is
// opened as the Open command opens a chosen file.
#pragma once

#include "app/files/file_name_path.h"  // SplitFileArgument
#include "document/document.h"

// Before the main window: the argument's folder becomes the project directory and its name
// waits in dialog_path; the model is reset. When the argument cannot be split, the project
// directory is found as usual (ReadProjectDirectory). Returns 1 when split, else 0.
int EnterFileArgumentFolder(const char* file);

// Once the main window is shown: opens the name as Open does (the same warning, and the
// untitled document, when it cannot be read) and repaints. entered is what
// EnterFileArgumentFolder returned; when 0 the argument is reported as unreadable.
void OpenFileArgument(const char* file, int entered);

// Whether the argument names the file the open document is, by the file's identity (a link or
// another spelling of its path too): a document restored from a recovery file of that same
// file is then that file with its unsaved changes, and nothing is to be opened.
bool FileArgumentIsTheDocument(const char* file);
