// The menu's check marks and greyed items that show a record: each reads the record it shows,
// so whatever changes the record calls it, from any room.
#pragma once

// Greys what acts on a blueprint (Show, the Opacity submenu and its items, Set Scale, Remove)
// while there is none; Load is always there.
void EnableBlueprintMenu();
// Puts the Blueprint submenu where the blueprint stands: greyed as above, "Show Blueprint"
// checked while one is shown, the opacity it has checked (50 % when there is none).
void MarkBlueprintMenu();
// Stop Comparing and Differences are greyed while nothing is compared, Compare With Saved
// while the document has no file (untitled): call it whenever the document's name changes.
void MarkCompareMenu();
// Checks the Zoom menu's item of a level 1..5 (50 % .. 200 %) alone; any other level checks none.
void MarkZoomMenu(int level);
