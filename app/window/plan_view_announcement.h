// The plan view as assistive technology hears it: its name and what it shows of the selected
// point and the speeds, handed to the window system whenever that text changes.
#pragma once

// Works the description out from the records as they are now and, when it differs from the
// one last handed over, hands it to the window system, which announces it. Called after each
// paint of the main view and each move of a point drag: a selection, a move, a release, an
// undo and a dialog's OK all end in one of them.
void AnnouncePlanView();

// Nothing handed over yet, as the program starts: the first paint hands the text over.
void ForgetPlanViewAnnouncement();
