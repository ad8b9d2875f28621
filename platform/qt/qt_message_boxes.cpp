// The editor's message boxes: the questions and the warning, each modal to the window it belongs
// to (the dialog running, else the main window) and kept above it by the window manager, which
// places a box over its owner; without one, the box is mapped over it all the same.
#include <QMessageBox>

#include "boundary/window_services.h"
#include "platform/qt/qt_dialogs.h"

namespace {

// Runs the box modally over its owner; gives the activation back when it has ended.
int RunBox(QMessageBox& box) {
  box.setWindowModality(Qt::ApplicationModal);
  const int answer = box.exec();
  QtActivateOwnerAfterModal();
  return answer;
}

// Yes and No; Escape answers No whichever is the default.
int AskYesNo(const char* text, const char* caption, QMessageBox::StandardButton default_button) {
  QMessageBox box(QMessageBox::Question, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Yes | QMessageBox::No,
                  QtModalOwner());
  box.setDefaultButton(default_button);
  box.setEscapeButton(QMessageBox::No);
  return RunBox(box) == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

}  // namespace

int PlatformAskYesNoCancel(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Question, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QtModalOwner());
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (RunBox(box)) {
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return kAnswerCancel;
  }
}

int PlatformAskYesNo(const char* text, const char* caption) {
  return AskYesNo(text, caption, QMessageBox::No);
}

int PlatformAskYesNoDefaultYes(const char* text, const char* caption) {
  return AskYesNo(text, caption, QMessageBox::Yes);
}

void PlatformShowWarning(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Warning, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, QtModalOwner());
  RunBox(box);
}
