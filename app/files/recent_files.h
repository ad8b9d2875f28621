// The File menu's recent files: the last model files opened or saved, newest first, kept
// between runs (boundary/saved_state.h says where).
#pragma once

#include <string>
#include <vector>

// At start: reads the stored list and shows it in the menu. Until then nothing is noted (the
// tests and fmdtool keep no list).
void StartRecentFiles();
// The list as the menu shows it, full paths, newest first.
const std::vector<std::string>& RecentFiles();
// A model file was opened or saved (path as the program names it): to the front, once, and
// stored. Where it cannot be stored the editor says so, once.
void NoteRecentFile(const char* path);
// A file of the list is gone: it leaves the list.
void ForgetRecentFile(const std::string& path);
// "&1 PATH": the path as ShownPath gives it, its '&'s doubled for the menu.
std::string RecentMenuText(int index, const std::string& path);
