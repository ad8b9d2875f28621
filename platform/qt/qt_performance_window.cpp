// The modeless Performance window: made once from its template, hidden and shown again; the core
// reaches its controls through the dialogs' control services (app/window/open_dialogs.h). The
// main window's shortcut keys are taken before the focused control sees them, as a Windows
// message loop translates them against the main window's table before the dialog manager gets
// the message.
#include "platform/qt/qt_performance_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "app/editing/keyboard_editing.h"
#include "app/startup/main_window.h"
#include "app/window/open_dialogs.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_dialog_builder.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_main_window_ref.h"
#include "platform/qt/qt_panel.h"
#include "platform/qt/qt_window_placement.h"
#include "resources/templates.h"

namespace {

// Scratch: the window's record for the core, valid while the window exists.
OpenDialog performance_dialog;

class PerformanceDialog : public QDialog {
 public:
  explicit PerformanceDialog(QWidget* owner) : QDialog(owner) {}
  void reject() override {
    TellDialog(&performance_dialog, kDialogCommand, kIdCancel, kNotifyClicked);
  }
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Made as the main window's child, it goes when that window goes.
QPointer<PerformanceDialog> performance_window;

// A key that is one of the main window's shortcuts runs its command, wherever in this window
// the focus is; every other key goes on to the control.
bool PerformanceDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const int command = FindAcceleratorCommand(QtKeyCode(key), QtModifiers(key->modifiers()));
  if (command == 0) return false;
  event->accept();
  if (event->type() == QEvent::ShortcutOverride) return true;  // the key press follows
  WindowEvent e{kWindowCommand};
  e.command = command;
  MainWindowProc(e);
  return true;
}

// Found once, when the window is made: a repaint comes with every drag move.
QPointer<QtPanel> performance_panel;

QtPanel* Panel() {
  return performance_window ? performance_panel.data() : nullptr;
}

void Make(const DialogTemplate& dialog, DialogHandler handler, PanelPainter paint) {
  performance_window = new PerformanceDialog(qt_main_window);
  performance_window->setModal(false);
  performance_dialog = OpenDialog{handler, static_cast<QDialog*>(performance_window)};
  SetModelessDialog(&performance_dialog);
  QObject::connect(performance_window, &QObject::destroyed, [] { SetModelessDialog(nullptr); });
  BuildDialogFromTemplate(*performance_window, dialog, [](int control, int notification) {
    TellDialog(&performance_dialog, kDialogCommand, control, notification);
  });
  performance_panel = performance_window->findChild<QtPanel*>();
  if (performance_panel) performance_panel->SetPainter(paint);
  // Its own controls' keys only: the rest of the program's events pass by untouched.
  for (QWidget* control : performance_window->findChildren<QWidget*>()) {
    control->installEventFilter(performance_window);
  }
  performance_window->installEventFilter(performance_window);
  TellDialog(&performance_dialog, kDialogInitialise);
}

}  // namespace

QDialog* QtPerformanceWindow() {
  return performance_window;
}

QWidget* QtPerformanceControl(int control) {
  if (!performance_window) return nullptr;
  return performance_window->findChild<QWidget*>(DialogControlName(control),
                                                 Qt::FindDirectChildrenOnly);
}

// --- the platform boundary ---

void PlatformShowPerformanceWindow(const DialogTemplate& dialog, DialogHandler handler,
                                   PanelPainter paint) {
  if (!performance_window) Make(dialog, handler, paint);
  QtShowBesideMainWindow(performance_window);
}

void PlatformHidePerformanceWindow() {
  if (!performance_window || !performance_window->isVisible()) return;
  performance_window->hide();
  if (qt_main_window) qt_main_window->activateWindow();
}

int PlatformIsPerformanceWindowShown() {
  return performance_window && performance_window->isVisible() ? 1 : 0;
}

void PlatformRepaintPerformancePanel() {
  QtPanel* panel = Panel();
  if (!panel || !performance_window->isVisible()) return;
  panel->repaint();
}

void PlatformDescribePerformancePanel(const char* name, const char* description) {
  QtPanel* panel = Panel();
  if (!panel) return;
  panel->setAccessibleName(QString::fromUtf8(name));
  panel->setAccessibleDescription(QString::fromUtf8(description));
}
