// The editor's manual: what --help prints, and the source of its manual page.
#pragma once

// The whole page, laid out as a manual page reads on a terminal.
const char* EditorManual();
