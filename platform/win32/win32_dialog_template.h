// The core's dialog templates as the in-memory dialog templates the dialog manager runs: the
// same controls, ids, tab order and dialog units, in the system font.
#pragma once

#include <windows.h>

#include <vector>

struct DialogTemplate;

// The DLGTEMPLATE and its DLGITEMTEMPLATEs, DWORD-aligned, ready for DialogBoxIndirectParamA.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog);
