// The ".fmd" model file on the disk: the reader, the writer, and where a name is found.
#pragma once

#include "model/model_file_text.h"

// The path opened for a name: project_dir immediately followed by the name. The result lives in
// one shared buffer that the next call overwrites. It is empty when the path would be longer
// than 255 characters: opening it fails, as for a file that does not exist.
const char* ResolveProjectPath(const char* name);

// Reads the file, to its end, into the flight model, the outline (points 0..20) and the view.
// Returns 1 when done; 0 when the name is untitled ('*' first), the file cannot be opened or
// read, is larger than any model file can be (RefusedFileSize tells its size), or its header
// gives no version number: then nothing has changed.
int LoadModelFile(const char* name);

// Reads the model file at path (a full path, or one relative to the current directory: no
// project directory is put in front) into *content and nothing else. Returns 1 when done; 0
// when it cannot be opened or read, or is no model file: ModelReadFailureReason then says why.
int ReadModelFileAt(const char* path, ModelFileContent* content);

// Puts a read file into the program's records, all at once (the document's version too). The
// view ends as the program always has it (its own scale and grid, the origin where the layout
// puts it), whatever the file said.
void ApplyModelFileContent(const ModelFileContent& content);

// The document as a save would write it: the program's model, outline and view block.
ModelFileContent CurrentModelFileContent();

// After a LoadModelFile or ReadModelFileAt that returned 0 for a named file: why, in a few
// words, as the first failing step found it ("empty file", "cannot open: No such file or
// directory", "too large: 70000000 bytes"). Empty after an untitled name or a read that
// succeeded.
const char* ModelReadFailureReason();

// After a successful LoadModelFile: the first entry the file lacked because it ends early (its
// values from there on are the defaults), or empty when the file was whole.
const char* MissingModelEntry();
// Empties both, as the program starts.
void ForgetModelFileReads();

// After a successful LoadModelFile: the header's first word as the file gave it (its first 31
// bytes), whatever it said; the version it gave is document.format_version.
const char* ModelHeaderWord();

// Writes the model in document.format_version's layout, replacing the file only once the whole
// text is on the disk. Returns 1 when done; 0 when the name is untitled, the path does not fit,
// or the file cannot be written: the file on the disk is then as it was. Changes nothing in
// memory.
int SaveModelFile(const char* name);

// "Could not read model file 'name'", the warning of a failed open, the name on one line
// (document/shown_text.h), with the reason on a second line (none when reason is empty).
void WarnCouldNotRead(const char* name, const char* reason);
