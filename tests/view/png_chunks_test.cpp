// The PNG's chunks as the editor walks them before a decoder sees them: lengths within the
// file, the image data counted, large text and profile chunks dropped and the rest kept as
// they were.
#include "view/png_chunks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pictures/probe_pictures.h"

namespace {

PngChunks Walk(const std::string& png) {
  return WalkPngChunks(reinterpret_cast<const unsigned char*>(png.data()), png.size());
}

std::string Kept(const PngChunks& chunks) {
  return std::string(chunks.kept.begin(), chunks.kept.end());
}

TEST(PngChunksTest, APlainPngIsWholeAndKeptAsItIs) {
  const std::string png = MakePng(3, 2, std::vector<uint32_t>(6, 0xFF102030));
  const PngChunks chunks = Walk(png);
  EXPECT_TRUE(chunks.whole);
  EXPECT_TRUE(chunks.kept.empty()) << "nothing dropped, nothing copied";
  // Two rows of a filter byte and 3 RGBA pixels, stored: 2 + 5 + 26 + 4 bytes of zlib.
  EXPECT_EQ(37u, chunks.image_data);
}

TEST(PngChunksTest, AChunkPastTheEndMakesItCutShort) {
  const std::string png = MakePng(3, 2, std::vector<uint32_t>(6, 0xFF102030));
  for (const std::string& bytes :
       {MakePngClaimingText(0x7FFFFFFF), MakePngClaimingText(0xFFFFFFFF),
        MakePngClaimingText(200), png.substr(0, png.size() - 1), png.substr(0, 20)}) {
    EXPECT_FALSE(Walk(bytes).whole) << bytes.size();
  }
}

// Small text is kept; beyond the bound, each text and profile chunk is dropped, whatever its
// kind, and the chunks around it are kept byte for byte.
TEST(PngChunksTest, LargeTextAndProfileChunksAreDropped) {
  const std::string small(100, 'a'), large(kLargestPngTextChunks + 1, 'b');
  const std::string with_small = MakePngWithChunk(4, 4, "tEXt", "Title" + small);
  EXPECT_TRUE(Walk(with_small).kept.empty());
  for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP"}) {
    const std::string png = MakePngWithChunk(4, 4, type, large);
    const PngChunks chunks = Walk(png);
    EXPECT_TRUE(chunks.whole) << type;
    EXPECT_EQ(png.size() - large.size() - 12, chunks.kept.size()) << type;
    EXPECT_EQ(Kept(chunks), MakePng(4, 4, std::vector<uint32_t>(16, 0xFF808080))) << type;
  }
}

}  // namespace
