// While a point is dragged, the outline as the rules will leave it at the release is drawn over
// the view (Display > Rule Preview, on from the start): the partner mirrored, the points that
// the order or the limits move. It is XORed, like the drag marker: each move takes the last one
// away before it draws the new one, and the release takes it away before its repaint.
#pragma once

#include "model/outline.h"

struct DrawingSurface;

// At the press: the outline as the screen shows it, against which the preview finds what the
// drag changes. A preview still drawn is forgotten, as a marker is; the release repaints.
void StartRulePreview();
// At a move, after the point moved: the preview drawn last is taken away and, while Rule
// Preview is on, the new one drawn.
void ShowRulePreview(DrawingSurface* surface);
// Takes away the preview drawn last, if one is drawn.
void EraseRulePreview(DrawingSurface* surface);
// After a paint in the middle of a drag, which showed the outline as it now stands and no
// preview: the preview found against that outline and drawn again, so that the next move takes
// away what is on the screen.
void RedrawRulePreview(DrawingSurface* surface);
// What the release will leave of the outline as it stands now (points 0..21, the tail-cone
// corners derived): the rules for the selected point, applied to a copy.
void ComputeRulePreview(Outline& preview);
// The preview on the screen now, or null.
const OutlinePoint* ShownRulePreview();
