// The blueprint's pictures on Linux: Qt's image readers (libpng, libjpeg-turbo, Qt's own BMP
// reader) over the bytes in memory. Needs no QGuiApplication, so the fuzz target runs it alone.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "boundary/window_services.h"
#include "view/blueprint_image.h"

namespace {

// Qt's limit on what its readers allocate, for every reader, set for one read and put back
// after. Set before the reader's first read of the bytes: no reader then allocates more for
// an image than the picture may honestly need.
class AllocationLimit {
 public:
  // The limit for a picture of `pixels` pixels at eight bytes a pixel (a PNG of 16 bits a
  // channel is read into pixels of that size).
  explicit AllocationLimit(int64_t pixels) : before_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(int((pixels * 8 >> 20) + 1));
  }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
  ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }

 private:
  int before_;
};

// The formats a drawing comes in, as Qt names them; it reads many more.
bool IsBlueprintFormat(const QByteArray& format) {
  return format == "png" || format == "jpeg" || format == "bmp";
}

// A reader of the bytes, in the format their contents show: 0 when it is none of the three.
// The buffer must outlive the reader.
bool OpenReader(const unsigned char* data, size_t size, QByteArray* bytes, QBuffer* buffer,
                QImageReader* reader) {
  if (size > size_t(INT32_MAX)) return false;
  *bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  buffer->setBuffer(bytes);
  if (!buffer->open(QIODevice::ReadOnly)) return false;
  const QByteArray format = QImageReader::imageFormat(buffer);
  if (!IsBlueprintFormat(format) || !buffer->seek(0)) return false;
  reader->setDevice(buffer);
  reader->setFormat(format);
  reader->setDecideFormatFromContent(false);
  reader->setAutoTransform(false);
  return true;
}

}  // namespace

int PlatformReadPictureSize(const unsigned char* data, size_t size, int32_t* width,
                            int32_t* height) {
  QByteArray bytes;
  QBuffer buffer;
  QImageReader reader;
  // Reading the size allocates no image; a reader that did could take no more than the
  // largest picture a blueprint may be.
  const AllocationLimit limit(kLargestBlueprintPixels);
  if (!OpenReader(data, size, &bytes, &buffer, &reader)) return kPictureUnknown;
  const QSize header = reader.size();
  // A BMP stored top-down gives its height negative, as its header holds it.
  const int64_t h = std::llabs(int64_t{header.height()});
  if (h > INT32_MAX ||
      (!header.isValid() && !(reader.format() == "bmp" && header.width() > 0 && h > 0))) {
    return kPictureDamaged;
  }
  *width = header.width();
  *height = int32_t(h);
  return kPictureDone;
}

int PlatformDecodePicture(const unsigned char* data, size_t size, int32_t width, int32_t height,
                          uint32_t* argb, bool* opaque) {
  *opaque = false;
  QByteArray bytes;
  QBuffer buffer;
  QImageReader reader;
  // No image larger than the header allows is allocated by the reader.
  const AllocationLimit limit(int64_t{width} * height);
  if (!OpenReader(data, size, &bytes, &buffer, &reader)) return kPictureUnknown;
  const int64_t row = int64_t{width} * 4;
  // The reader decodes straight into argb where its own format is this one (a colour JPEG's,
  // whose words are then 0xFFRRGGBB, every one opaque): the largest pictures take no second
  // copy and no pass.
  uchar* bits = reinterpret_cast<uchar*>(argb);
  QImage picture(bits, width, height, qsizetype(row), QImage::Format_RGB32);
  const bool read = reader.read(&picture);
  if (!read || picture.width() != width || picture.height() != height) return kPictureDamaged;
  if (picture.constBits() == bits && picture.format() == QImage::Format_RGB32) {
    // Qt's JPEG reader writes every row or fails; its BMP reader leaves the rows that data
    // cut short does not reach as they were, so only a JPEG is known opaque throughout.
    *opaque = reader.format() == "jpeg";
    return kPictureDone;
  }
  picture.convertTo(QImage::Format_ARGB32);
  if (picture.format() != QImage::Format_ARGB32) return kPictureDamaged;
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(bits + y * row, picture.constScanLine(y), size_t(row));
  }
  return kPictureDone;
}
