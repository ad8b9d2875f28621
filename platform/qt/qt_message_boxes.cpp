// The two message boxes of the editor: the Yes/No/Cancel question, owned by the main window,
// and the warning, which has no owner and so leaves the main window working while it is open.
#include <QEventLoop>
#include <QMessageBox>

#include "boundary/window_services.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_main_window_ref.h"

int PlatformAskYesNoCancel(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Question, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, qt_main_window);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  QtActivateOwnerAfterModal();
  switch (answer) {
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
                  QString::fromLocal8Bit(text), QMessageBox::Yes | QMessageBox::No, qt_main_window);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

void PlatformShowWarning(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Warning, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok);
  // Not modal: the main window keeps taking input, as a box without an owner allows.
  box.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
  box.show();
  loop.exec();
  QtActivateOwnerAfterModal();
}

int PlatformAskYesNoDefaultYes(const char* text, const char* caption) {
  QMessageBox box(QMessageBox::Question, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Yes | QMessageBox::No, qt_main_window);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  const int answer = box.exec();
  QtActivateOwnerAfterModal();
  return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}
