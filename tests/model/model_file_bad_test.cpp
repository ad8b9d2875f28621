// Files the format does not allow, as hand-edited files and old tools leave them: each reads
// without harm, and this table says what it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "boundary/file_access.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tests/model/model_file_fixture.h"

namespace {

// The initial values are what a successful load gives for entries the text doesn't supply, so a
// row names only what differs from them.
struct BadFile {
  const char* name;
  std::string text;
  int result = 1;
  int32_t weight = 5000;  // airframe_weight
  float drag = 2.0f;      // airframe_drag
  OutlinePoint p0 = {141, 0};
  OutlinePoint p1 = {50, 19};
};

// After these two lines the next value is the weight and the one after it the drag. Values are
// taken by position, which is why rows can use keys such as "w" and "d".
const std::string kHead = "KVN_Model 2\r\nmodel_type 1\r\n";

// The weight of 1 fills the place before the drag; finding it afterwards shows that the odd drag
// text didn't disturb the value before it.
std::string Drag(const std::string& value) {
  return kHead + "airframe_weight 1\r\nairframe_drag " + value + "\r\n";
}

// The search resumes after the inserted text, so a replacement that contains `from` isn't replaced
// again. `from` must not be empty, or the loop would never end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<BadFile> BadFiles() {
  const std::string v2 = ReadTestData("default_v2.fmd");
  // With 400 zeros after the point, the final 1 stands for 1e-401, too small even for a double, so
  // the drag reads as 0.
  const std::string zeros(400, '0');
  // The rows that fail are those without a readable version number; any later damage costs only
  // the value concerned. In the scale 48 row, the stored x of 141 becomes 141 * 24 / 48 = 70.5,
  // rounded to 71, while the second point, absent from the text, keeps its default unscaled. The
  // binary row passes its length of 18 because the zero byte inside would otherwise end the
  // string.
  return {
      {.name = "empty", .text = "", .result = 0},
      {.name = "blanks only", .text = " \r\n\t\v\f ", .result = 0},
      {.name = "header without version", .text = "KVN_Model\r\n", .result = 0},
      {.name = "version not a number",
       .text = "KVN_Model two\r\nmodel_type 1\r\nairframe_weight 7000\r\n",
       .result = 0},
      {.name = "header only: defaults", .text = "KVN_Model 2\r\n"},
      {.name = "long header word",
       .text = std::string(100000, 'K') + " 2\r\nm 1\r\nw 7000",
       .weight = 7000},
      {.name = "value not a number", .text = kHead + "w heavy\r\nd 3.5\r\n", .drag = 3.5f},
      {.name = "value missing",
       .text = kHead + "airframe_weight\r\nairframe_drag 3.5\r\n",
       .drag = 3.5f},
      {.name = "text after the number",
       .text = kHead + "w 7000lb\r\nd 3.5\r\n",
       .weight = 7000,
       .drag = 3.5f},
      {.name = "beyond 32 bits", .text = kHead + "w 99999999999\r\n", .weight = INT32_MAX},
      {.name = "below 32 bits", .text = kHead + "w -99999999999\r\n", .weight = INT32_MIN},
      {.name = "plus signs", .text = kHead + "w +42\r\nd +2.5\r\n", .weight = 42, .drag = 2.5f},
      {.name = "1e40", .text = Drag("1e40"), .weight = 1, .drag = INFINITY},
      {.name = "-1e40", .text = Drag("-1e40"), .weight = 1, .drag = -INFINITY},
      {.name = "huge exponent", .text = Drag("1e999999999999"), .weight = 1, .drag = INFINITY},
      {.name = "1e-50", .text = Drag("1e-50"), .weight = 1, .drag = 0.0f},
      {.name = "tiny without exponent",
       .text = Drag("0." + zeros + "1"),
       .weight = 1,
       .drag = 0.0f},
      {.name = "inf", .text = Drag("inf"), .weight = 1, .drag = INFINITY},
      {.name = "nan", .text = Drag("nan"), .weight = 1, .drag = NAN},
      {.name = "+-2", .text = Drag("+-2"), .weight = 1},
      {.name = "decimal comma", .text = Drag("1,5"), .weight = 1, .drag = 1.0f},
      {.name = "no leading digit", .text = Drag(".5"), .weight = 1, .drag = 0.5f},
      {.name = "hex", .text = Drag("0x1p3"), .weight = 1, .drag = 8.0f},
      {.name = "key of any length",
       .text = kHead + std::string(100000, 'k') + " 7000",
       .weight = 7000},
      {.name = "binary bytes",
       .text = kHead + std::string("a\0b\xff\x01 7000\r\nd \x01\x02\r\n", 18),
       .weight = 7000},
      {.name = "no line ends",
       .text = Replaced(Replaced(v2, "\r\n", " "), "5000", "7000"),
       .weight = 7000},
      {.name = "LF only", .text = Replaced(v2, "\r\n", "\n")},
      {.name = "CR only", .text = Replaced(v2, "\r\n", "\r")},
      {.name = "point not a number: the next one still reads",
       .text = Replaced(Replaced(v2, "\r\n141 0\r\n", "\r\nabc 19\r\n"), "\r\n50 19\r\n",
                        "\r\n51 20\r\n"),
       .p1 = {51, 20}},
      {.name = "points end early at scale 48",
       .text = Replaced(v2.substr(0, v2.find("\r\n50 19\r\n") + 2), "r 24", "r 48"),
       .p0 = {71, 0}},
      {.name = "scale not a number: points as stored",
       .text = Replaced(Replaced(v2, "r 24", "r abc"), "\r\n50 19\r\n", "\r\n51 20\r\n"),
       .p1 = {51, 20}},
      {.name = "far beyond 1 MiB, read to the end",
       .text = kHead + "w 7000\r\n" + std::string(3 << 20, ' ') + "d 3.5\r\n",
       .weight = 7000,
       .drag = 3.5f},
  };
}

class BadModelFileTest : public ModelFileFixture {};

TEST_F(BadModelFileTest, EveryBadFileReadsWithoutHarm) {
  for (const BadFile& c : BadFiles()) {
    ResetModel();
    // These markers differ from both the defaults and the file values. A failed load must leave
    // them, and a successful one must overwrite them even where the text lacks the entry.
    flight_model.airframe_weight = 123;  // stays on a failed load
    outline[0] = {-1, -1};
    WriteFile("bad.fmd", c.text);
    ASSERT_EQ(c.result, LoadModelFile("bad.fmd")) << c.name;
    const bool failed = c.result == 0;
    EXPECT_EQ(failed ? 123 : c.weight, flight_model.airframe_weight) << c.name;
    // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
    if (std::isnan(c.drag)) {
      EXPECT_TRUE(std::isnan(flight_model.airframe_drag)) << c.name;
    } else {
      // Failed rows pass here with 2.0, the drag that ResetModel set before the load.
      EXPECT_EQ(c.drag, flight_model.airframe_drag) << c.name;
    }
    EXPECT_EQ(failed ? -1 : c.p0.x, outline[0].x) << c.name;
    EXPECT_EQ(failed ? -1 : c.p0.y, outline[0].y) << c.name;
    // The second point got no marker, so after a failed load it would tell nothing.
    if (failed) continue;
    EXPECT_EQ(c.p1.x, outline[1].x) << c.name;
    EXPECT_EQ(c.p1.y, outline[1].y) << c.name;
  }
}

// Beyond the limit a file is refused as a whole, never read in part; up to it, it reads.
TEST_F(BadModelFileTest, AFileBeyond64MiBIsRefusedNotCut) {
  // 7777 differs from the default 5000, so the weight alone shows whether the file was read or
  // refused.
  const std::string v2 = WithValue(ReadTestData("default_v2.fmd"), "airframe_weight", "7777");
  // The two sizes sit on either side of the boundary: the limit itself is accepted, one byte more
  // is not.
  for (const uint64_t size : {kLargestReadableFile, kLargestReadableFile + 1}) {
    ResetModel();
    WriteFile("big.fmd", v2);
    // Only the length changes; the model text stays at the front, so a reader that cut the file at
    // the limit would still find 7777 and fail the weight check.
    std::filesystem::resize_file(PathOf("big.fmd"), size);  // the rest: a hole of zero bytes
    const int expected = size <= kLargestReadableFile ? 1 : 0;
    EXPECT_EQ(expected, LoadModelFile("big.fmd")) << size;
    EXPECT_EQ(expected ? 7777 : 5000, flight_model.airframe_weight) << size;
    // A refusal reports the full size of the file, and a load that succeeds reports 0.
    EXPECT_EQ(expected ? 0 : size, RefusedFileSize()) << size;
  }
}

}  // namespace
