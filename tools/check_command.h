// fmdtool check: will the editor change this file, and where?
#pragma once

// Reads tool_options (files, --json, --jobs); returns the exit status: 1 when any file has a
// finding, 2 when any file could not be read.
int RunCheckCommand();
