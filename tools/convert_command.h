// fmdtool convert and fmdtool clamp: a file opened as the editor opens it and written with the
// editor's writer.
#pragma once

// convert --to 1|2 IN OUT: warns on standard error about each value that a version-1 OUT
// loses. Returns the exit status (2 when IN cannot be read or OUT written).
int RunConvertCommand();

// clamp IN OUT: the limits applied as closing a parameter dialog applies them, OUT written in
// IN's version. Returns the exit status.
int RunClampCommand();
