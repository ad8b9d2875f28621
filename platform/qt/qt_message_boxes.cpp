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
  QMessageBox box(QMessageBox::Question, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Yes | QMessageBox::No,
                  QtModalOwner());
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return RunBox(box) == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

void PlatformShowWarning(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Warning, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, QtModalOwner());
  RunBox(box);
}
