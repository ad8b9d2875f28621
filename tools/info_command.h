// fmdtool info: what the editor holds after opening each file.
#pragma once

// Reads tool_options (files, --json, --jobs); returns the exit status.
int RunInfoCommand();
