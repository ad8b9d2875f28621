// Edit > Point...: the place of one outline point typed in the units the view shows.
#pragma once

struct OutlinePoint;

// Runs the Point dialog for outline point `index` (0..18) where it stands now. OK with two
// lengths within the plan ends it and returns 1 with *place set in model units; a text that is
// no length, or a place beyond the plan, is explained and the dialog stays, its texts kept.
// Cancel and Escape return 0, *place untouched.
int RunPointDialog(int index, OutlinePoint* place);
