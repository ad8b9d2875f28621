// A model file named on the command line: its folder is the project directory, and it is
// opened as the Open command opens a chosen file.
#pragma once

#include "document/document.h"

// Splits a file argument into its folder (absolute, links and dots resolved, with one
// separator at the end) and its name as given. Returns 0 when the argument names no file (it
// ends in a separator) or when either part would not fit 255 characters.
int SplitFileArgument(const char* file, char (&folder)[kPathBufferSize],
                      char (&name)[kPathBufferSize]);

// Before the main window: the argument's folder becomes the project directory and its name
// waits in dialog_path; the model is reset. When the argument cannot be split, the project
// directory is found as usual (ReadProjectDirectory). Returns 1 when split, else 0.
int EnterFileArgumentFolder(const char* file);

// Once the main window is shown: opens the name as Open does (the same warning, and the
// untitled document, when it cannot be read) and repaints. entered is what
// EnterFileArgumentFolder returned; when 0 the argument is reported as unreadable.
void OpenFileArgument(const char* file, int entered);
