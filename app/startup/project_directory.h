// Where the model files are: the project directory, found once at start-up.
#pragma once

// Fills document.project_dir with the first token of "project.dat" in the current directory,
// taken verbatim (empty when the file holds none); without a readable "project.dat", with the
// current directory and one directory separator. Then resets the model (ResetModel).
void ReadProjectDirectory();
