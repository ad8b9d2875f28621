// The editor's program-wide state as the editor starts, and model files opened and saved the
// way its Open and Save As commands do, with names relative to the current directory.
#pragma once

#include <cstdint>
#include <string>

// The client area of the editor's main window at start-up (its 480 x 600 frame less the
// borders, the caption and the menu bar): the team's reference size for layout-dependent
// answers, such as the nose and tail limits of the outline rules.
constexpr int32_t kReferenceClientWidth = 464;
constexpr int32_t kReferenceClientHeight = 496;

// The number the editor gives outline point `index` in its status strip ("Vertex 1" for the
// nose, index 0): how fmdtool names points to the user.
constexpr int EditorPointNumber(int index) {
  return index + 1;
}

// Every record as the editor has it after start-up with a client area of the given size:
// default model and outline, zoom 100 %, display switches on, point 0 selected, an untitled
// version-1 document, no project directory.
void StartEditorSession(int32_t client_width, int32_t client_height);

// Loads the file as the editor's Open does, followed by what the first paint derives (the
// tail-cone corners). Returns 1 when done; 0 with `reason` filled when the file cannot be
// read, and then the records are as StartEditorSession left them or partly loaded.
int OpenModelFile(const char* file, std::string& reason);

// Writes the records as the editor's Save does, in `version`. Returns 1 when done (with
// `reason` a warning, or empty); 0 with `reason` filled when the file cannot be written.
int SaveModelFileAs(const char* file, int32_t version, std::string& reason);
