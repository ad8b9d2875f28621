// The About box ("DIALOG_1"), owned by the main window.
#pragma once

// Returns when the user presses OK; Escape and the caption's close button do not close it.
void ShowAboutBox();
