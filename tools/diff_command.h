// fmdtool diff: what differs between two model files, as the editor's Differences dialog
// finds it.
#pragma once

// Reads tool_options (two files, --json, --quiet); returns 0 when nothing differs, 1 when a
// difference was found, 2 when a file cannot be read.
int RunDiffCommand();
