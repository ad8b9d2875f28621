// The blueprint's pictures through the real decode path on Windows: the editor's picture rule
// over the Windows Imaging Component (here Wine's). The probe's hostile files are built byte by
// byte; real JPEGs come from the picture fuzz target's seeds.
#include <windows.h>
// after windows.h, which it needs
#include <gtest/gtest.h>
#include <psapi.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boundary/window_services.h"
#include "tests/pictures/decoded_picture.h"
#include "tests/pictures/probe_pictures.h"
#include "view/blueprint_image.h"

namespace {

std::string Seed(const char* name) {
  std::ifstream file(std::string(KVN_PICTURE_SEEDS_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t PeakMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize >> 20;
}

const std::string kDamaged = "its picture data is damaged or cut short";

// Four colours and two greys, 3 x 2, rows from the top.
const std::vector<uint32_t> kCorners = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080};

// First, while this process has used little memory: each hostile picture is shown (its text
// and profile chunks dropped) or refused with its reason, and none takes 64 MB on the way
// (those shown are 64 x 48).
TEST(Win32PictureDecoderTest, HostilePicturesTakeOnlyWhatTheyNeed) {
  const std::vector<HostilePicture> pictures = HostilePictures();
  for (const HostilePicture& p : pictures) {
    const size_t before = PeakMegabytes();
    const DecodedPicture d = DecodePicture(p.bytes);
    EXPECT_LT(PeakMegabytes() - before, 64u) << p.name;
    EXPECT_EQ(p.reason, d.reason) << p.name;
    EXPECT_EQ(p.reason[0] == '\0', bool(d.picture)) << p.name;
    EXPECT_EQ(p.width, d.width) << p.name;
    EXPECT_EQ(p.height, d.height) << p.name;
  }
}

TEST(Win32PictureDecoderTest, PixelsKeepTheirPlacesInPngAndBothKindsOfBmp) {
  std::vector<uint32_t> argb;
  for (uint32_t c : kCorners) argb.push_back(0xFF000000 | c);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"png", MakePng(3, 2, argb)},
      {"png with an empty first IDAT", MakePng(3, 2, argb, true)},
      {"bottom-up bmp", MakeBmp(3, 2, kCorners, false)},
      {"top-down bmp", MakeBmp(3, 2, kCorners, true)},
  };
  for (const auto& c : cases) {
    const DecodedPicture d = DecodePicture(c.bytes);
    ASSERT_TRUE(d.picture) << c.name << ": " << d.reason;
    EXPECT_EQ(3, d.width) << c.name;
    EXPECT_EQ(2, d.height) << c.name;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(0xFF000000u | kCorners[i], d.picture->pixels[i]) << c.name << " " << i;
    }
  }
}

// A PNG of 16 bits a channel, large enough that its decoded rows take twice the memory of the
// picture at 8 bits: it decodes to its colours like any other.
TEST(Win32PictureDecoderTest, APngOfSixteenBitsAChannelDecodes) {
  const int width = 640, height = 480;
  std::vector<uint32_t> argb(size_t(width) * height);
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  const DecodedPicture d = DecodePicture(MakePng(width, height, argb, false, 16));
  ASSERT_TRUE(d.picture) << d.reason;
  EXPECT_EQ(width, d.width);
  EXPECT_EQ(height, d.height);
  for (const size_t i : {size_t(0), size_t(width) + 7, argb.size() - 1}) {
    EXPECT_EQ(argb[i], d.picture->pixels[i]) << i;
  }
}

// Black at half transparency on white paper is mid grey.
TEST(Win32PictureDecoderTest, TransparencyIsShownOverWhite) {
  const DecodedPicture d = DecodePicture(MakePng(1, 1, {0x7F000000}));
  ASSERT_TRUE(d.picture) << d.reason;
  EXPECT_EQ(0xFF808080u, d.picture->pixels[0]);
}

TEST(Win32PictureDecoderTest, DecodesBaselineProgressiveAndGreyJpegs) {
  for (const char* name : {"drawing.jpg", "progressive.jpg", "grey.jpg"}) {
    const DecodedPicture d = DecodePicture(Seed(name));
    ASSERT_TRUE(d.picture) << name << ": " << d.reason;
    EXPECT_EQ(24, d.width);
    EXPECT_EQ(16, d.height);
  }
}

// A table of 2,040 symbols is refused. A table a progressive scan names but never defines is
// refused, or stood in for by the standard tables (as libjpeg does for Motion-JPEG): either
// way nothing is decoded from memory the file did not fill.
TEST(Win32PictureDecoderTest, BrokenHuffmanTablesAreRefusedOrDecodedSafely) {
  const DecodedPicture oversized = DecodePicture(MakeJpegWithOversizedHuffmanTable());
  EXPECT_FALSE(oversized.picture);
  EXPECT_EQ(kDamaged, oversized.reason);
  const DecodedPicture undefined = DecodePicture(MakeProgressiveJpegWithUndefinedTable());
  if (undefined.picture) {
    EXPECT_EQ(8, undefined.picture->width);
    EXPECT_EQ(8, undefined.picture->height);
  } else {
    EXPECT_EQ(kDamaged, undefined.reason);
  }
}

TEST(Win32PictureDecoderTest, APngWhoseDataInflatesPastItsSizeIsRefused) {
  const std::string bomb = MakePngBomb(uint64_t{1} << 30);
  const size_t before = PeakMegabytes();
  for (const std::string& bytes : {MakePngBomb(100000), bomb}) {
    const DecodedPicture d = DecodePicture(bytes);
    EXPECT_FALSE(d.picture);
    EXPECT_EQ("its picture data is far larger than its size allows", d.reason);
  }
  // The Imaging Component, given it on its own, copies no more than the one pixel it is sized.
  uint32_t pixel = 0;
  bool opaque = false;
  PlatformDecodePicture(reinterpret_cast<const unsigned char*>(bomb.data()), bomb.size(), 1, 1,
                        &pixel, &opaque);
  EXPECT_LT(PeakMegabytes() - before, 64u);
}

// A BMP whose pixel data stops rows short of its height (the Linux fuzz target found Qt's
// reader leaving such rows unwritten): refused, or opaque throughout, laid over white.
TEST(Win32PictureDecoderTest, ABmpCutShortOfItsRowsIsRefusedOrOpaqueThroughout) {
  const unsigned char bytes[] = {
      0x42, 0x4D, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00,
      0x00, 0x28, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00,
      0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x13,
      0x0B, 0x00, 0x00, 0x13, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x00, 0x00, 0x00,
  };
  for (int round = 0; round < 50; ++round) {  // on memory other pictures used before
    const DecodedPicture d = DecodePicture(std::string(std::begin(bytes), std::end(bytes)));
    if (!d.picture) continue;
    for (int i = 0; i < d.width * d.height; ++i) {
      ASSERT_EQ(0xFFu, d.picture->pixels[i] >> 24) << i;
    }
    DecodePicture(MakePng(3, 11, std::vector<uint32_t>(33, 0x04010203)));
  }
}

TEST(Win32PictureDecoderTest, RefusesHugePicturesByTheirHeaderAndWhatIsNoPicture) {
  const DecodedPicture huge = DecodePicture(MakePngHeader(20000, 20000));
  EXPECT_FALSE(huge.picture);
  EXPECT_EQ(
      "the picture is larger than a blueprint may be (16384 pixels a side, 36 million pixels)",
      huge.reason);
  EXPECT_EQ(20000, huge.width);
  const std::string png = MakePng(8, 8, std::vector<uint32_t>(64, 0xFF102030));
  const std::string jpg = Seed("drawing.jpg");
  const struct {
    const char* name;
    std::string bytes, reason;
  } cases[] = {
      {"text", "KVN_Model 2\r\nmodel_type 1\r\n", "it is not a PNG, JPEG or BMP picture"},
      {"png cut", png.substr(0, png.size() / 2), kDamaged},
      {"jpeg cut", jpg.substr(0, jpg.size() - 40), kDamaged},
  };
  for (const auto& c : cases) {
    const DecodedPicture d = DecodePicture(c.bytes);
    EXPECT_FALSE(d.picture) << c.name;
    EXPECT_EQ(c.reason, d.reason) << c.name;
  }
}

}  // namespace
