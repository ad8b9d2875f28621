// The names assistive technology gives a dialog's boxes, read off its template: a box is named
// by the label before it, and where one label covers a row of boxes, by that label and the
// column head above each ("Thrust Produced: Maximum").
#pragma once

#include "resources/templates.h"

// The controls of a template (by index) that name a box: its label and its column head; -1
// where it has none. A control that is no box (an edit box, a list, a drop-down list) has none.
struct BoxLabels {
  int label = -1;
  int head = -1;
};
BoxLabels FindBoxLabels(const DialogTemplate& dialog, int index);

// The name from the label's and the head's texts as they are shown (head may be null): their
// mnemonic marks and the label's closing colon left out. Returns its length (cut short to
// size - 1 characters).
int JoinBoxName(char* buffer, int size, const char* label, const char* head);
