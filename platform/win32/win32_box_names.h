// A dialog's boxes named for MSAA as the core names them (resources/box_names.h): the standard
// proxy names a box by the text before it, which gives a row of boxes all one label; this gives
// each box its label and its column head, read from the dialog's texts as they are shown.
#pragma once

#include <windows.h>

struct DialogTemplate;

// Called once the dialog made from the template has its controls (WM_INITDIALOG).
void NameDialogBoxes(HWND dialog, const DialogTemplate& made_from);
