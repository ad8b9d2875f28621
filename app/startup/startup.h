// The program's start and end: the window class, the main window's place on the screen, and
// the order of the steps from the entry to the exit code.
#pragma once

#include <cstdint>

constexpr const char* kWindowClassName = "Korvane Model Editor";
constexpr int32_t kMainWindowWidth = 480;  // outer size, frame included
constexpr int32_t kMainWindowHeight = 600;

struct WindowPosition {
  int32_t x;
  int32_t y;
};

// The outer frame's top-left corner that centres the window on a screen of the given size
// (truncating divisions: a screen smaller than the window gives a negative position).
WindowPosition MainWindowPosition(int32_t screen_width, int32_t screen_height);

// Creates the main window, centred, with the untitled title and the menu "MENU_1".
void CreateMainWindow();

// The whole run: the window class, the project directory and the reset, the main window, the
// message loop, the palette released. With a model file, its folder is the project directory
// and the file is opened once the window is shown; without one, with models_folder, the user's
// models folder is (app/startup/models_folder.h). Returns the exit code: 0 on every path of a
// run that started; where the window system cannot be reached, it says why on standard error
// and returns kNoDisplayExitCode.
constexpr int kNoDisplayExitCode = 1;
int RunEditor(const char* model_file = nullptr, int models_folder = 0);
