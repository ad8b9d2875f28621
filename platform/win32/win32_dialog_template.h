// The core's dialog templates as the in-memory dialog templates the dialog manager runs: the
// same controls, ids, tab order and dialog units, in the system font.
#pragma once

#include <windows.h>

#include <vector>

struct DialogTemplate;

// The horizontal dialog unit the template is laid out in, against the dialog manager's own:
// `wider` / `base` of it (1 / 1 when the texts fit).
struct DialogWidening {
  int wider;
  int base;
};

// The templates were laid out for a system font whose words are about as wide as its average
// letter says; the dialog manager's unit comes from that average. Where the system font's words
// run wider (under Wine, DejaVu Sans: "Airframe Drag" takes 106 pixels of the 101 its 45 units
// give), the unit is widened, at most to twice its size, until no label or check box cuts its
// text off, as the Qt layer does.
DialogWidening WidenToFitTexts(const DialogTemplate& dialog);

// The DLGTEMPLATE and its DLGITEMTEMPLATEs, DWORD-aligned, ready for DialogBoxIndirectParamA;
// across, every place and width widened as given.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog,
                                      DialogWidening widening = {1, 1});
