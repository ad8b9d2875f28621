// The user's folders on Linux: the documents folder as XDG names it (user-dirs.dirs, which
// `xdg-user-dir DOCUMENTS` reads; ~/Documents without one), and the example aircraft the
// package installs beside the program (cmake/packaging.cmake puts them there).
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstring>

#include "boundary/window_services.h"

namespace {

constexpr const char* kExamplesBesideProgram = "/../share/kvn-model-editor/examples";

QString FolderPath(UserFolder folder) {
  if (folder == UserFolder::kDocuments) {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  return QCoreApplication::applicationDirPath() + kExamplesBesideProgram;
}

}  // namespace

int PlatformGetUserFolder(UserFolder folder, char* buffer, int size) {
  const QString path = FolderPath(folder);
  if (path.isEmpty()) return 0;
  const QByteArray text = QDir::cleanPath(path).toUtf8();
  if (text.size() >= size) return 0;
  std::memcpy(buffer, text.constData(), size_t(text.size()) + 1);
  return 1;
}
