// The editor's real main window for Qt tests: the records back at their start, the window
// created and shown the way the program does it, and the user's answers to its boxes.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/display/view_navigation.h"
#include "app/document/model_reset.h"
#include "app/history/edit_history.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "platform/qt/qt_main_window.h"
#include "view/view_state.h"

inline void ResetEditorState() {
  view_state = kInitialViewState;
  display_options = kInitialDisplayOptions;
  document = Document{};
  CopyPath(document.current_path, kUntitledName);
  document.format_version = 1;
  navigation_state = NavigationState{};
  ForgetEditHistory();
  ResetModel();
}

// Returns false (after a test failure) when the window did not come up.
inline bool OpenEditorWindow() {
  ResetEditorState();
  CreateMainWindow();
  PlatformShowMainWindow();
  return QTest::qWaitForWindowExposed(QtCurrentMainWindow());
}

inline void CloseEditorWindow() {
  delete QtCurrentMainWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QAction* Command(int command) {
  return QtCurrentMainWindow()->CommandAction(command);
}

// Runs `act` on the next modal box or dialog as soon as it is open.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// Answers Qt's own file dialog (not one of the editor's templates) with `path` typed into its
// name box, after checking its title and that its filter names `pattern`. `selectFile` alone is
// not enough: it leaves the name box as it is while that box has the keyboard focus, and whether
// it has it yet depends on how soon the dialog was made active, so the accept could find no name
// and leave the dialog open for ever.
inline void ChooseInFileDialog(const QString& title, const QString& pattern, const QString& path) {
  WhenModal([title, pattern, path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY(dialog->nameFilters().join(";").contains(pattern));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Answers the unsaved-changes prompt with the button, after checking what it asks; `then`
// runs next (to play the dialog that follows, say).
inline void AnswerPrompt(QMessageBox::StandardButton answer, std::function<void()> then = nullptr) {
  WhenModal([answer, then](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Save current changes?"));
    QCOMPARE(box->windowTitle(), QString("KVN Model Editor"));
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->parentWidget(), static_cast<QWidget*>(QtCurrentMainWindow()));
    box->button(answer)->click();
    if (then) then();
  });
}

// The warning box on the screen (it is not modal), or null.
inline QMessageBox* ShownWarning() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->isVisible() && box->icon() == QMessageBox::Warning) return box;
  }
  return nullptr;
}

// Reads the next warning's text into `text` and closes it.
inline void CloseNextWarning(QString* text) {
  QTimer::singleShot(0, [text] {
    QMessageBox* box = ShownWarning();
    QVERIFY(box);
    *text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
}
