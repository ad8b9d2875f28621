// The window manager's frame around the main window, as the X11 window manager reports it
// (_NET_FRAME_EXTENTS) or Qt knows it, so that the outer size the editor asks for is the frame's.
#pragma once

#include <QMargins>

class QWidget;

// Asks the running window manager for the frame it will put around the top-level `window`
// (possibly not shown yet) and waits briefly for the answer; on a window system other than X11,
// takes the frame Qt knows for a shown window. Returns 1 with the frame's left, top, right and
// bottom widths in *extents; 0 when there is no frame or no one tells it (no window manager, a
// window manager that does not answer before the window is shown), leaving *extents alone.
int QtReadFrameExtents(QWidget* window, QMargins* extents);
