// The program-wide records, all together.
#pragma once

// Puts every program-wide record back as the program starts (the view, the display switches,
// the mouse-editing and navigation states, the edit history, the document and the dialogs'
// name buffer, the outline and its scaled copy, the palette, the blueprint and its Set Scale
// and move state, the comparison), then resets the model as New does.
// Start-up, the tests and the command-line tool's per-file session begin with it, so a record
// added later is reset in all of them.
void ResetProgramRecords();
