/*
 * Picks a picture format from a file name and writes an image in it, encoding to memory before the
 * disk is touched, so a failed encoding leaves the old file alone.
 */
#include "tools/picture_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <cerrno>

#include "boundary/file_access.h"
#include "tools/file_failure.h"

QByteArray PictureFormatFor(const std::string& path) {
  // The last dot or slash decides: "out.d/pic" stops at the slash and falls back to png, while
  // "pic.BMP" stops at the dot and looks up bmp.
  const size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return "png";
  const QByteArray extension = QByteArray(path.c_str() + dot + 1).toLower();
  return QImageWriter::supportedImageFormats().contains(extension) ? extension : QByteArray();
}

std::string PictureFormatList() {
  std::string list;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    list += (list.empty() ? "" : ", ") + format.toStdString();
  }
  return list;
}

int EncodePicture(const QImage& image, const QByteArray& format, QByteArray& encoded,
                  std::string& reason) {
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (writer.write(image)) return 1;
  reason = "cannot encode the picture as " + format.toStdString() + ": " +
           writer.errorString().toStdString();
  return 0;
}

int WritePicture(const QImage& image, const std::string& path, const QByteArray& format,
                 std::string& reason) {
  QByteArray encoded;
  if (!EncodePicture(image, format, encoded, reason)) return 0;
  // Cleared so that a failure which sets no errno is not explained by an older error.
  errno = 0;
  if (ReplaceFileContents(path.c_str(), encoded.constData(), size_t(encoded.size()))) return 1;
  reason = WriteFailureReason(path.c_str(), errno);
  return 0;
}
