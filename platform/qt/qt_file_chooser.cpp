// The platform's own dialogs for opening and saving a file anywhere on the disk: Qt's
// QFileDialog.
#include <QFile>
#include <QFileDialog>
#include <QString>
#include <cstring>

#include "boundary/window_services.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_main_window.h"

namespace {

// "Pictures (*.png *.jpg)" from the kind and the patterns "*.png;*.jpg".
QString NameFilter(const char* kind, const char* patterns) {
  return QString::fromUtf8(kind) + " (" + QString::fromUtf8(patterns).replace(';', ' ') + ")";
}

// The chosen path in the file system's own bytes; 0 when cancelled or it would not fit.
int CopyChosenPath(const QString& chosen, char* path, int size) {
  if (chosen.isEmpty()) return 0;
  const QByteArray bytes = QFile::encodeName(chosen);
  if (size <= 0 || bytes.size() + 1 > size) return 0;
  std::memcpy(path, bytes.constData(), size_t(bytes.size()) + 1);
  return 1;
}

}  // namespace

int PlatformAskFileToOpen(const char* caption, const char* kind, const char* patterns,
                          const char* start_dir, char* path, int size) {
  const QString chosen =
      QFileDialog::getOpenFileName(QtCurrentMainWindow(), QString::fromUtf8(caption),
                                   QFile::decodeName(start_dir), NameFilter(kind, patterns));
  QtActivateOwnerAfterModal();
  return CopyChosenPath(chosen, path, size);
}

// QFileDialog asks itself before an existing file is replaced.
int PlatformAskFileToSave(const char* caption, const char* kind, const char* patterns,
                          const char* extension, const char* start_dir, const char* name,
                          char* path, int size) {
  QFileDialog dialog(QtCurrentMainWindow(), QString::fromUtf8(caption),
                     QFile::decodeName(start_dir), NameFilter(kind, patterns));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromUtf8(extension));
  dialog.selectFile(QFile::decodeName(name));
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  QtActivateOwnerAfterModal();
  return accepted ? CopyChosenPath(dialog.selectedFiles().first(), path, size) : 0;
}
