// The Qt application behind the platform boundary: created when the window class is
// registered, ended by QtShutDownWindowSystem after the message loop.
#pragma once

class QSessionManager;

// Deletes what is left of the windows and the application object.
void QtShutDownWindowSystem();

// The session manager asks whether the session may end: refused (cancel()) when the user
// cancels the unsaved-changes prompt, or when there are changes and no one may be asked.
void QtCommitSessionData(QSessionManager& manager);
