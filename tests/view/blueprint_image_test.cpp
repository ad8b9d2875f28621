#include "view/blueprint_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/pictures/decoded_picture.h"
#include "tests/pictures/probe_pictures.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_files.h"

namespace {

bool PlatformAskedToDecode() {
  const auto& log = fake::state.log;
  return std::any_of(log.begin(), log.end(),
                     [](const std::string& line) { return line.rfind("decode picture", 0) == 0; });
}

class BlueprintImageTest : public ::testing::Test {
 protected:
  void SetUp() override { fake::Reset(); }
};

TEST_F(BlueprintImageTest, DecodesThroughThePlatformAtTheHeadersSize) {
  const DecodedPicture d = DecodePicture(FakePicture(37, 21, 0x336699));
  ASSERT_TRUE(d.picture) << d.reason;
  EXPECT_EQ(37, d.picture->width);
  EXPECT_EQ(21, d.picture->height);
  EXPECT_EQ(37, d.width);
  EXPECT_EQ(0xFF336699u, d.picture->pixels[0]);
  EXPECT_EQ(0xFF336699u, d.picture->pixels[37 * 21 - 1]);
  EXPECT_EQ((std::vector<std::string>{"picture size", "decode picture 37 21"}), fake::state.log);
}

TEST_F(BlueprintImageTest, EveryPictureGetsItsOwnNumber) {
  const std::string picture = FakePicture(2, 2, 0);
  EXPECT_NE(DecodePicture(picture).picture->id, DecodePicture(picture).picture->id);
}

// Black at half transparency on white paper is mid grey; fully transparent is the paper.
TEST_F(BlueprintImageTest, TransparencyIsShownOverWhite) {
  EXPECT_EQ(0xFF808080u, DecodePicture(FakePicture(3, 3, 0x000000, 127)).picture->pixels[4]);
  EXPECT_EQ(0xFFFFFFFFu, DecodePicture(FakePicture(3, 3, 0x123456, 0)).picture->pixels[4]);
}

TEST_F(BlueprintImageTest, RefusesWhatIsNoPictureOrIsDamaged) {
  const std::string picture = FakePicture(8, 8, 0x112233);
  const struct {
    std::string name, bytes, reason;
  } cases[] = {
      {"empty", "", "not a PNG, JPEG or BMP"},
      {"text", "KVN_Model 2\r\nmodel_type 1\r\n", "not a PNG, JPEG or BMP"},
      // Bytes that begin as a picture does but whose header cannot be read.
      {"png signature", "\x89PNG\r\n\x1a\n\0\0", "damaged or cut short"},
      {"jpeg signature", "\xFF\xD8\xFF\xE0", "damaged or cut short"},
      {"cut", picture.substr(0, picture.size() - 1), "damaged or cut short"},
  };
  for (const auto& c : cases) {
    const DecodedPicture d = DecodePicture(c.bytes);
    EXPECT_FALSE(d.picture) << c.name;
    EXPECT_NE(std::string::npos, d.reason.find(c.reason)) << c.name << ": " << d.reason;
  }
}

// Refused from the header's size alone: the platform is never asked to decode its pixels.
TEST_F(BlueprintImageTest, RefusesAHugePictureByItsHeader) {
  for (const auto& [w, h] : {std::pair{20000, 20000}, {16385, 10}, {10, 16385}, {8000, 6000}}) {
    fake::Reset();
    const DecodedPicture d =
        DecodePicture("fake picture " + std::to_string(w) + " " + std::to_string(h) + "\n");
    EXPECT_FALSE(d.picture);
    EXPECT_EQ(
        "the picture is larger than a blueprint may be (16384 pixels a side, 36 million pixels)",
        d.reason);
    EXPECT_EQ(w, d.width);
    EXPECT_EQ(h, d.height);
    EXPECT_FALSE(PlatformAskedToDecode()) << w << " x " << h;
  }
  // The largest allowed.
  EXPECT_TRUE(DecodePicture(FakePicture(16384, 1, 0)).picture);
}

// The headers of the three formats are read by the editor itself: a picture too large is
// refused before any platform decoder opens it (some decode everything as soon as opened).
TEST_F(BlueprintImageTest, RefusesHugePngBmpAndJpegHeadersBeforeThePlatformSeesThem) {
  std::string bmp = "BM";
  for (uint32_t v : {54u, 0u, 54u, 40u, 20000u, uint32_t(-20000), 0x00180001u}) {
    for (int shift : {0, 8, 16, 24}) bmp += char((v >> shift) & 0xFF);
  }
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) +
                           std::string("\xFF\xC2\x00\x0B\x08\x4E\x20\x4E\x20\x01\x01\x11\x00", 13);
  for (const std::string& bytes : {MakePngHeader(20000, 20000), bmp, jpeg}) {
    fake::Reset();
    const DecodedPicture d = DecodePicture(bytes);
    EXPECT_FALSE(d.picture);
    EXPECT_NE(std::string::npos, d.reason.find("larger than a blueprint may be")) << d.reason;
    EXPECT_EQ(20000, d.width);
    EXPECT_EQ(20000, d.height);
    EXPECT_TRUE(fake::state.log.empty());
  }
}

// A PNG with a chunk past its end and a BMP whose rows are cut short are refused, with the
// reason, by the editor's own reading: no platform decoder sees them.
TEST_F(BlueprintImageTest, RefusesCutShortPngChunksAndBmpRowsBeforeThePlatformSeesThem) {
  for (const HostilePicture& p : HostilePictures()) {
    if (p.reason[0] == '\0') continue;
    fake::Reset();
    const DecodedPicture d = DecodePicture(p.bytes);
    EXPECT_FALSE(d.picture) << p.name;
    EXPECT_EQ(p.reason, d.reason) << p.name;
    EXPECT_EQ(p.width, d.width) << p.name;
    EXPECT_EQ(p.height, d.height) << p.name;
    EXPECT_TRUE(fake::state.log.empty()) << p.name;
  }
  // A BMP whose file holds every row is the decoder's to read.
  fake::Reset();
  DecodePicture(MakeBmpWithRowBytes(64, 64, 64 * 64 * 3));
  EXPECT_FALSE(fake::state.log.empty());
}

}  // namespace
