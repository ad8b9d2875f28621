// Before a version-1 model file is written: the values it would not keep, named as the
// dialogs label them, and the user's word on dropping them.
#pragma once

// Notes the document as it stands now, new, opened or saved: the values a version-1 save asks
// about are those changed since.
void NoteDocumentUnchangedContent();

// Asks before the document is written as version 1. Converting (a version-2 document saved as
// version 1) names every value the old file would not keep; otherwise only those the user has
// changed since NoteDocumentUnchangedContent, since the others were lost already. Returns 1
// when the file may be written (nothing named, or Yes), 0 after No.
int MayWriteVersion1(bool converting);
