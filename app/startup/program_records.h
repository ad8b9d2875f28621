// The program-wide records, all together.
#pragma once

// Puts every program-wide record back as the program starts (the view, the display switches,
// the mouse-editing and navigation states, the edit history, the document and the dialogs'
// name buffer, the outline and its scaled copy, the palette, the comparison, the Performance
// window's state, what the last model file read found), then resets the model as New does
// (the model, the blueprint and its Set Scale and move state). docs/architecture.md, "The
// records", names each record with who writes it.
// Start-up, the tests and the command-line tool's per-file session begin with it, so a record
// added later is reset in all of them.
void ResetProgramRecords();
