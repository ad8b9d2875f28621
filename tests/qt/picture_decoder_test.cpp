// The blueprint's pictures through the real decode path on Linux: the editor's picture rule
// over Qt's image readers. Pictures Qt writes, and the hostile files a probe found, built here.
#include <sys/resource.h>

#include <QBuffer>
#include <QImage>
#include <QtTest>
#include <string>
#include <vector>

#include "boundary/window_services.h"
#include "tests/pictures/decoded_picture.h"
#include "tests/pictures/probe_pictures.h"
#include "view/blueprint_image.h"

namespace {

std::string Saved(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 95);
  return bytes.toStdString();
}

std::string Saved(int width, int height, QRgb colour, const char* format) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return Saved(image, format);
}

// Peak resident memory of this process so far, in MB.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Within a JPEG's loss of a uniform colour.
// Opaque, and each colour within the tolerance.
bool Near(uint32_t expected, uint32_t actual, int tolerance) {
  if (actual >> 24 != 0xFF) return false;
  for (int shift : {16, 8, 0}) {
    if (std::abs(int((expected >> shift) & 0xFF) - int((actual >> shift) & 0xFF)) > tolerance) {
      return false;
    }
  }
  return true;
}

const std::string kDamaged = "its picture data is damaged or cut short";

}  // namespace

class PictureDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  // First, while this process has used little memory: each hostile picture is shown (its
  // text and profile chunks dropped) or refused with its reason, and none takes 64 MB on the
  // way (those shown are 64 x 48).
  void hostilePicturesTakeOnlyWhatTheyNeed() {
    const std::vector<HostilePicture> pictures = HostilePictures();
    for (const HostilePicture& p : pictures) {
      const long before = PeakMegabytes();
      const DecodedPicture d = DecodePicture(p.bytes);
      const long added = PeakMegabytes() - before;
      QVERIFY2(added < 64, qPrintable(QString("%1: %2 MB").arg(p.name).arg(added)));
      QCOMPARE(d.reason, std::string(p.reason));
      QVERIFY2(bool(d.picture) == (p.reason[0] == '\0'), p.name);
      QCOMPARE(d.width, p.width);
      QCOMPARE(d.height, p.height);
    }
  }

  void decodesPngJpegAndBmp() {
    for (const char* format : {"PNG", "JPEG", "BMP"}) {
      const DecodedPicture d = DecodePicture(Saved(37, 21, qRgb(0x33, 0x66, 0x99), format));
      QVERIFY2(d.picture, format);
      QCOMPARE(d.picture->width, 37);
      QCOMPARE(d.picture->height, 21);
      const int tolerance = std::string(format) == "JPEG" ? 3 : 0;
      QVERIFY2(Near(0x336699, d.picture->pixels[0], tolerance), format);
      QVERIFY2(Near(0x336699, d.picture->pixels[37 * 21 - 1], tolerance), format);
    }
  }

  // Black at half transparency on white paper is mid grey; fully transparent is the paper.
  void transparencyIsShownOverWhite() {
    QCOMPARE(DecodePicture(Saved(3, 3, qRgba(0, 0, 0, 127), "PNG")).picture->pixels[4],
             0xFF808080u);
    QCOMPARE(DecodePicture(Saved(3, 3, qRgba(0x12, 0x34, 0x56, 0), "PNG")).picture->pixels[4],
             0xFFFFFFFFu);
  }

  // Where each pixel lands: a picture of four colours in its corners, in every format, and
  // a BMP stored top-down (a negative height in its header) as well as bottom-up.
  void pixelsKeepTheirPlaces() {
    const std::vector<uint32_t> corners = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000,
                                           0xFFFFFF, 0x808080};  // 3 x 2, rows from the top
    QImage image(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, corners[i]);
    const struct {
      const char* name;
      std::string bytes;
    } cases[] = {
        {"png", Saved(image, "PNG")},
        {"bmp", Saved(image, "BMP")},
        {"bottom-up bmp", MakeBmp(3, 2, corners, false)},
        {"top-down bmp", MakeBmp(3, 2, corners, true)},
    };
    for (const auto& c : cases) {
      const DecodedPicture d = DecodePicture(c.bytes);
      QVERIFY2(d.picture, qPrintable(QString(c.name) + ": " + d.reason.c_str()));
      QCOMPARE(d.width, 3);
      QCOMPARE(d.height, 2);
      for (int i = 0; i < 6; ++i) QCOMPARE(d.picture->pixels[i], 0xFF000000u | corners[i]);
    }
  }

  // A PNG of 16 bits a channel, large enough that its decoded rows take twice the memory of
  // the picture at 8 bits: it decodes to its colours like any other.
  void aPngOfSixteenBitsAChannelDecodes() {
    const int width = 640, height = 480;
    std::vector<uint32_t> argb(size_t(width) * height);
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    const DecodedPicture d = DecodePicture(MakePng(width, height, argb, false, 16));
    QVERIFY2(d.picture, d.reason.c_str());
    QCOMPARE(d.width, width);
    QCOMPARE(d.height, height);
    for (const size_t i : {size_t(0), size_t(width) + 7, argb.size() - 1}) {
      QCOMPARE(d.picture->pixels[i], argb[i]);
    }
  }

  // A BMP whose pixel data stops rows short of its height (found by the fuzz target): what
  // the reader leaves unwritten must still come out opaque, laid over white like the rest.
  void aBmpCutShortOfItsRowsIsOpaqueThroughout() {
    const QByteArray bytes = QByteArray::fromBase64(
        "Qk1OAAAAAAAAADYAAAAoAAAAAwAAAAsAAAABABgAAAAAABgAAAATCwAAEwsAAAAAAAAAAAAAAAD/AP8A/"
        "wAAAAAAAAAA"
        "////gICAAAAA");
    for (int round = 0; round < 50; ++round) {  // on memory other pictures used before
      const DecodedPicture d = DecodePicture(bytes.toStdString());
      if (!d.picture) continue;
      for (int i = 0; i < d.width * d.height; ++i) QCOMPARE(d.picture->pixels[i] >> 24, 0xFFu);
      DecodePicture(Saved(3, 11, qRgba(1, 2, 3, 4), "PNG"));
    }
  }

  // A legal PNG whose first IDAT chunk is empty decodes like any other.
  void aPngWithAnEmptyFirstIdatDecodes() {
    const std::vector<uint32_t> argb = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC};
    const DecodedPicture d = DecodePicture(MakePng(2, 2, argb, true));
    QVERIFY2(d.picture, d.reason.c_str());
    for (int i = 0; i < 4; ++i) QCOMPARE(d.picture->pixels[i], argb[i]);
  }

  // JPEGs whose Huffman tables are broken are refused, nothing decoded from them.
  void brokenHuffmanTablesAreRefused() {
    for (const std::string& bytes :
         {MakeJpegWithOversizedHuffmanTable(), MakeProgressiveJpegWithUndefinedTable()}) {
      const DecodedPicture d = DecodePicture(bytes);
      QVERIFY(!d.picture);
      QCOMPARE(d.reason, kDamaged);
    }
  }

  // 1 x 1 PNGs whose data inflates to 100 KB and to a gigabyte: refused from their size, before
  // decoding; a PNG stored without compression, the most data a picture needs, is not.
  void aPngWhoseDataInflatesPastItsSizeIsRefused() {
    for (uint64_t inflated : {uint64_t{100000}, uint64_t{1} << 30}) {
      const DecodedPicture d = DecodePicture(MakePngBomb(inflated));
      QVERIFY(!d.picture);
      QCOMPARE(d.reason, std::string("its picture data is far larger than its size allows"));
    }
    QVERIFY(DecodePicture(MakePng(300, 200, std::vector<uint32_t>(300 * 200, 0xFF000000))).picture);
    const std::string bomb = MakePngBomb(uint64_t{1} << 30);
    const long before = PeakMegabytes();
    // The platform's decoder, given it on its own, stops at the picture's one pixel.
    uint32_t pixel = 0;
    bool opaque = false;
    PlatformDecodePicture(reinterpret_cast<const unsigned char*>(bomb.data()), bomb.size(), 1, 1,
                          &pixel, &opaque);
    QVERIFY2(PeakMegabytes() - before < 64, qPrintable(QString::number(PeakMegabytes() - before)));
  }

  void aHugePictureIsRefusedByItsHeader() {
    for (const auto& [w, h] : {std::pair{20000u, 20000u}, {16385u, 10u}, {8000u, 6000u}}) {
      const DecodedPicture d = DecodePicture(MakePngHeader(w, h));
      QVERIFY(!d.picture);
      QCOMPARE(d.reason,
               std::string("the picture is larger than a blueprint may be (16384 pixels a "
                           "side, 36 million pixels)"));
      QCOMPARE(d.width, int32_t(w));
      QCOMPARE(d.height, int32_t(h));
    }
  }

  void whatIsNoPictureOrIsCutShortIsRefused() {
    const std::string png = Saved(64, 64, qRgb(1, 2, 3), "PNG");
    const std::string jpg = Saved(64, 64, qRgb(1, 2, 3), "JPEG");
    const std::string bmp = Saved(64, 64, qRgb(1, 2, 3), "BMP");
    const std::string not_ours = "it is not a PNG, JPEG or BMP picture";
    const struct {
      const char* name;
      std::string bytes;
      std::string reason;
    } cases[] = {
        {"empty", "", not_ours},
        {"text", "KVN_Model 2\r\nmodel_type 1\r\n", not_ours},
        {"ppm, which Qt reads too", Saved(4, 4, qRgb(1, 2, 3), "PPM"), not_ours},
        {"png header only", png.substr(0, 40), kDamaged},
        {"png cut", png.substr(0, png.size() / 2), kDamaged},
        {"jpeg cut", jpg.substr(0, jpg.size() - 40), kDamaged},
        {"bmp cut", bmp.substr(0, bmp.size() / 2),
         "its picture data is shorter than the rows its header gives need"},
    };
    for (const auto& c : cases) {
      const DecodedPicture d = DecodePicture(c.bytes);
      QVERIFY2(!d.picture, c.name);
      QCOMPARE(d.reason, c.reason);
    }
  }
};

QTEST_GUILESS_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
