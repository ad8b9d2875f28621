// Playing the user in a real modal dialog: the script runs from the dialog's own event loop,
// once the dialog is up and active (so that it has the keyboard focus). A dialog the script leaves
// open is ended with -1, so that a failing test ends instead of waiting for a user.
#pragma once

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "boundary/window_services.h"
#include "platform/qt/qt_dialogs.h"

inline void WhenDialogShown(std::function<void()> script) {
  QTimer::singleShot(0, [script = std::move(script)] {
    QDialog* dialog = QtActiveDialog();
    // Offscreen, a modal dialog over the main window is not made active by itself, and
    // qWaitForWindowActive does not wait there.
    if (dialog) dialog->activateWindow();
    if (dialog && !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 2000)) {
      qWarning("The dialog never became active");
    }
    script();
    if (dialog == QtActiveDialog() && dialog && dialog->isVisible()) PlatformEndDialog(-1);
  });
}

// The control's widget of the running dialog, as its class.
template <typename Widget>
Widget* DialogControl(int id) {
  return qobject_cast<Widget*>(QtDialogControl(id));
}
