// The differences between two models as loads of their files give them: every field kind,
// points, the derived tail-cone corner, versions and scales that are no difference.
#include "model/model_differences.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/model_file_text.h"
#include "tests/model/model_file_fixture.h"

namespace {

ModelFileContent Parsed(const std::string& text) {
  ModelFileContent content{};
  EXPECT_EQ(ParseModelFile(text.data(), text.size(), 24, &content), 1);
  return content;
}

// "airframe_weight" for a field, "point 8" (counted from 1) for a point.
std::vector<std::string> Named(const ModelFileContent& a, const ModelFileContent& b) {
  ModelDifferences d;
  const int count = CompareModelContents(a, b, &d);
  EXPECT_EQ(count, d.count);
  std::vector<std::string> names;
  for (int i = 0; i < d.count; ++i) {
    char key[32];
    if (d.items[i].field >= 0) {
      CopyParameterKey(d.items[i].field, key, sizeof key);
      names.push_back(key);
    } else {
      names.push_back("point " + std::to_string(d.items[i].point + 1));
    }
  }
  return names;
}

// The default version-2 text with the line of point `index` replaced.
std::string WithPoint(const std::string& text, int index, const std::string& line) {
  std::vector<std::string> lines = CrLfLines(text);
  lines[lines.size() - 21 + index] = line;
  std::string joined;
  for (const std::string& l : lines) joined += l + "\r\n";
  return joined;
}

struct DifferenceCase {
  const char* name;
  std::string other;  // against the default version-2 file
  std::vector<std::string> expected;
};

TEST(ModelDifferences, OneRowForEachFieldOrPointThatDiffers) {
  const std::string v2 = ReadTestData("default_v2.fmd");
  const DifferenceCase cases[] = {
      {"the same file", v2, {}},
      {"an integer", WithValue(v2, "airframe_weight", "6000"), {"airframe_weight"}},
      {"a float", WithValue(v2, "stall_angle", "16.50"), {"stall_angle"}},
      {"a float in its last bit", WithValue(v2, "stall_angle", "15.000001"), {"stall_angle"}},
      {"a flag", WithValue(v2, "biplane", "1"), {"biplane"}},
      {"an engine field", WithValue(v2, "cargo_load", "10"), {"cargo_load"}},
      {"two fields in file order",
       WithValue(WithValue(v2, "thrust", "3500"), "dihedral", "3.00"),
       {"dihedral", "thrust"}},
      {"a point", WithPoint(v2, 7, "-30 118"), {"point 8"}},
      {"the spare point", WithPoint(v2, 19, "-120 19"), {"point 20"}},
      // The tail-cone corner is what the paint derives, not what the file stores...
      {"a stored tail-cone corner", WithPoint(v2, 20, "0 0"), {}},
      // ...so it follows the points and the engine type it comes from.
      {"the engine type", WithValue(v2, "jet_engine", "2"), {"jet_engine", "point 21"}},
      {"another version number", "KVN_Model 3" + v2.substr(v2.find("\r\n")), {}},
      {"no number where one was", WithValue(v2, "flaps", "x"), {}},
  };
  const ModelFileContent here = Parsed(v2);
  for (const DifferenceCase& c : cases) {
    EXPECT_EQ(Named(here, Parsed(c.other)), c.expected) << c.name;
    EXPECT_EQ(Named(Parsed(c.other), here), c.expected) << c.name << ", the other way round";
  }
}

// What a version-1 file does not hold is supplied on reading, and its version-2 conversion
// writes exactly that: the two compare equal, though the versions differ.
TEST(ModelDifferences, Version1FileEqualsItsVersion2Conversion) {
  std::string v1 = ReadTestData("default_v1.fmd");
  v1 = WithValue(WithValue(v1, "thrust", "3001"), "jet_engine", "1");
  const ModelFileContent old_file = Parsed(v1);
  ModelFileContent converted = old_file;
  converted.version = 2;
  char text[kModelFileTextSize];
  const size_t size = FormatModelFile(converted, text, sizeof text);
  ASSERT_GT(size, 0u);
  const ModelFileContent new_file = Parsed(std::string(text, size));
  EXPECT_EQ(old_file.version, 1);
  EXPECT_EQ(new_file.version, 2);
  EXPECT_TRUE(Named(old_file, new_file).empty());
  // Against the default version-2 file the supplied values are differences all the same.
  EXPECT_EQ(Named(old_file, Parsed(ReadTestData("default_v2.fmd"))),
            (std::vector<std::string>{"reheat", "idle_thrust", "thrust", "reheat_thrust"}));
}

// Points drawn at another scale are compared as the reader brings them to the editor's.
TEST(ModelDifferences, AScaleIsNoDifference) {
  const std::string v2 = ReadTestData("default_v2.fmd");
  std::string doubled = WithValue(v2, "units_per_meter", "48");
  for (int i = 0; i < 21; ++i) {
    const OutlinePoint p = kDefaultOutline[i];
    doubled = WithPoint(doubled, i, std::to_string(p.x * 2) + " " + std::to_string(p.y * 2));
  }
  EXPECT_TRUE(Named(Parsed(v2), Parsed(doubled)).empty());
}

TEST(ModelDifferences, FloatsCompareByTheirBits) {
  ModelFileContent a = Parsed(ReadTestData("default_v2.fmd"));
  ModelFileContent b = a;
  a.model.dihedral = b.model.dihedral = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(Named(a, b).empty()) << "a NaN equals itself";
  b.model.dihedral = 0.0f;
  EXPECT_EQ(Named(a, b), std::vector<std::string>{"dihedral"});
}

TEST(ModelDifferences, EveryFieldHasItsKey) {
  std::vector<std::string> keys;
  for (int field = 0; field < kParameterCount; ++field) {
    char key[32];
    CopyParameterKey(field, key, sizeof key);
    keys.push_back(key);
  }
  EXPECT_EQ(keys.front(), "airframe_weight");
  EXPECT_EQ(keys[17], "autopilot");
  EXPECT_EQ(keys.back(), "cargo_load");
  EXPECT_EQ(keys[27], "max_vector_thrust_angle");
}

}  // namespace
