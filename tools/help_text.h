// fmdtool's manual: one page per command, printed by --help.
#pragma once

// The page for a command ("info", "check", "convert", "clamp", "render"), or the overview for
// any other name (nullptr included).
const char* HelpText(const char* command);
