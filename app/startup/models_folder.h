// The user's models folder, "KVN Models" in the documents folder: where the editor works when
// it is started from the desktop's menu (the --models-folder option), as the Windows
// installer's Start-menu entry does.
#pragma once

constexpr const char* kModelsFolderName = "KVN Models";

// Before the main window: makes the models folder the project directory and resets the model.
// On the first start the folder is made and the example aircraft are copied in (a file of the
// same name already there is kept); once it exists nothing is copied again. Returns 1 when
// done; 0 when there is no documents folder or the models folder cannot be made (a file has
// its name, say): then the project directory is found as usual (ReadProjectDirectory) and
// ReportModelsFolder warns.
int EnterModelsFolder();

// Once the main window is shown: when EnterModelsFolder returned 0, the warning that says why
// and where the editor works instead.
void ReportModelsFolder(int entered);
