// Shared by the two programs the Windows start-up benchmark runs (the editor and a bare Win32
// window with a menu): once the first WM_PAINT of a top-level window has been handled, the
// program writes the performance counter on stdout and closes that window, as the user would;
// as it ends, it writes its peak working set and peak private bytes. Nothing else in either
// program changes.
#pragma once

// Call on the thread that creates the window, before it is created.
void InstallFirstPaintProbe();
