#include "view/blueprint_image.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/picture_files.h"

namespace {

struct Decoded {
  std::shared_ptr<const BlueprintPixels> picture;
  std::string reason;
  int32_t width = -1, height = -1;
};

Decoded Decode(const std::string& bytes) {
  Decoded d;
  const char* reason = "";
  d.picture = DecodeBlueprintImage(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size(), &reason, &d.width, &d.height);
  d.reason = reason;
  return d;
}

// Within a JPEG's loss of a uniform colour.
void ExpectNear(uint32_t expected, uint32_t actual, int tolerance) {
  for (int shift : {16, 8, 0}) {
    EXPECT_NEAR(int((expected >> shift) & 0xFF), int((actual >> shift) & 0xFF), tolerance)
        << std::hex << expected << " " << actual;
  }
}

TEST(BlueprintImageTest, DecodesPngJpegAndBmp) {
  for (const char* format : {"png", "jpg", "bmp"}) {
    const Decoded d = Decode(EncodePicture(format, 37, 21, 0x336699));
    ASSERT_TRUE(d.picture) << format << ": " << d.reason;
    EXPECT_EQ(37, d.picture->width);
    EXPECT_EQ(21, d.picture->height);
    ExpectNear(0x336699, d.picture->pixels[0], std::string(format) == "jpg" ? 3 : 0);
    ExpectNear(0x336699, d.picture->pixels[37 * 21 - 1], std::string(format) == "jpg" ? 3 : 0);
  }
}

TEST(BlueprintImageTest, EveryPictureGetsItsOwnNumber) {
  const std::string png = EncodePicture("png", 2, 2, 0);
  EXPECT_NE(Decode(png).picture->id, Decode(png).picture->id);
}

// Black at half transparency on white paper is mid grey; fully transparent is the paper.
TEST(BlueprintImageTest, TransparencyIsShownOverWhite) {
  EXPECT_EQ(0x808080u, Decode(EncodePicture("png", 3, 3, 0x000000, 127)).picture->pixels[4]);
  EXPECT_EQ(0xFFFFFFu, Decode(EncodePicture("png", 3, 3, 0x123456, 0)).picture->pixels[4]);
}

TEST(BlueprintImageTest, RefusesWhatIsNoPictureOrIsCutShort) {
  const std::string png = EncodePicture("png", 64, 64, 0x112233);
  const std::string jpg = EncodePicture("jpg", 64, 64, 0x112233);
  const std::string bmp = EncodePicture("bmp", 64, 64, 0x112233);
  const struct {
    std::string name, bytes, reason;
  } cases[] = {
      {"empty", "", "not a PNG, JPEG or BMP"},
      {"text", "KVN_Model 2\r\nmodel_type 1\r\n", "not a PNG, JPEG or BMP"},
      {"gif", "GIF89a\x01\x00\x01\x00", "not a PNG, JPEG or BMP"},
      {"png header only", png.substr(0, 40), "damaged or cut short"},
      {"png cut", png.substr(0, png.size() / 2), "damaged or cut short"},
      {"jpeg cut", jpg.substr(0, jpg.size() - 40), "damaged or cut short"},
      {"bmp cut", bmp.substr(0, bmp.size() / 2), "damaged or cut short"},
  };
  for (const auto& c : cases) {
    const Decoded d = Decode(c.bytes);
    EXPECT_FALSE(d.picture) << c.name;
    EXPECT_NE(std::string::npos, d.reason.find(c.reason)) << c.name << ": " << d.reason;
  }
}

// The header of a PNG that claims to be width x height pixels, with nothing after it.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {width, height}) {
    for (int shift : {24, 16, 8, 0}) bytes += char((v >> shift) & 0xFF);
  }
  bytes += std::string("\x08\x06\0\0\0", 5);
  bytes += std::string(4, '\0');  // the chunk's CRC, not checked by a header read
  return bytes;
}

// Refused from the header's size alone, before anything is allocated for its pixels; the size
// is told where the header reader gives it (stb_image itself refuses the largest headers).
TEST(BlueprintImageTest, RefusesAHugePictureByItsHeader) {
  for (const auto& [w, h] : {std::pair{20000u, 20000u}, {16385u, 10u}, {8000u, 6000u}}) {
    const Decoded d = Decode(PngHeader(w, h));
    EXPECT_FALSE(d.picture);
    EXPECT_NE(std::string::npos, d.reason.find("larger than a blueprint may be")) << d.reason;
    if (d.width != 0) {
      EXPECT_EQ(int32_t(w), d.width);
      EXPECT_EQ(int32_t(h), d.height);
    }
  }
}

}  // namespace
