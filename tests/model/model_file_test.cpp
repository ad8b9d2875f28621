/*
 * Saves and loads model files through SaveModelFile and LoadModelFile, which are called with a
 * file name and work on the shared records flight_model, outline, view_state and document. The
 * reader's tests take a stored default file, replace single lines or values in it and check the
 * records after the load. Replacing by line index depends on the layout: the points start at index
 * 37 in version 2 and at 25 in version 1. Both calls return 1 on success and 0 on failure. A
 * successful load overwrites the records, so a test that needs the old values copies them first.
 */
#include "app/files/model_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/document/model_reset.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/german_locale.h"
#include "view/view_state.h"

namespace {

class ModelFileTest : public ModelFileFixture {
 protected:
  // Loads the text from a file of the project directory.
  int LoadText(const std::string& text) {
    WriteFile("in.fmd", text);
    return LoadModelFile("in.fmd");
  }
  // Saves the current records as the given version and returns the bytes of the file. The version
  // stays set in document, and each call replaces out.fmd, which some tests load afterwards. The
  // check is an EXPECT because an ASSERT works only in a function that returns void.
  std::string SavedText(int32_t version) {
    document.format_version = version;
    EXPECT_EQ(1, SaveModelFile("out.fmd"));
    return ReadFile("out.fmd");
  }
};

// --- the writer ---

TEST_F(ModelFileTest, DefaultModelIsWrittenLineForLineInBothVersions) {
  for (const int version : {2, 1}) {
    const std::string expected = ReadTestData("default_v" + std::to_string(version) + ".fmd");
    const std::string written = SavedText(version);
    const std::vector<std::string> want = CrLfLines(expected);
    const std::vector<std::string> got = CrLfLines(written);
    // The counts are one header line, the entries and the points: 1 + 36 + 21 = 58 for version 2
    // and 1 + 24 + 19 = 44 for version 1.
    ASSERT_EQ(version == 2 ? 58u : 44u, got.size()) << "version " << version;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i], got[i]) << "line " << i + 1;
    EXPECT_EQ(expected, written) << "every line ends with CR LF";
  }
}

// "%3.2f" of the C library in the "C" locale (the tests run in it) is the reference.
TEST_F(ModelFileTest, FloatsAreWrittenAsPrintfWouldWithTwoDecimals) {
  // Rounding follows the exact value of the float, not its decimal spelling: 12.345f is stored
  // slightly above 12.345 and gives 12.35, while 2.675f is stored slightly below and gives 2.67. A
  // small negative such as -0.001f keeps its sign as -0.00.
  const float values[] = {12.345f,  -20.0f, 0.125f,   2.675f,    -0.001f, 0.005f, 1e30f, FLT_MAX,
                          -FLT_MAX, 1e-40f, INFINITY, -INFINITY, NAN,     -NAN,   0.0f,  -0.0f};
  for (const float value : values) {
    flight_model.airframe_drag = value;
    // The longest text comes from -FLT_MAX: 16 characters of key and blanks, a sign, 39 digits and
    // ".00", 59 in all, plus the terminator.
    char expected[96];
    std::snprintf(expected, sizeof expected, "airframe_drag   %3.2f", double{value});
    // Files are the same on every platform: a NaN keeps its sign as the GNU C library prints
    // it, where other C libraries drop it.
    if (std::isnan(value)) {
      std::snprintf(expected, sizeof expected, "airframe_drag   %snan",
                    std::signbit(value) ? "-" : "");
    }
    EXPECT_EQ(expected, CrLfLines(SavedText(2)).at(3)) << value;
  }
}

// Digits beyond the second decimal are lost on saving, so the load gives 12.35f and not the
// 12.345f set at first. The line ends in the searched texts pin the whole line: 12.350 would not
// match.
TEST_F(ModelFileTest, SavingRoundsToTwoDecimalsAndReadsBackSo) {
  flight_model.stall_angle = 12.345f;
  flight_model.dihedral = -20.0f;
  const std::string text = SavedText(2);
  EXPECT_NE(std::string::npos, text.find("\r\nstall_angle     12.35\r\n"));
  EXPECT_NE(std::string::npos, text.find("\r\ndihedral        -20.00\r\n"));
  ASSERT_EQ(1, LoadModelFile("out.fmd"));
  EXPECT_EQ(12.35f, flight_model.stall_angle);
  EXPECT_EQ(-20.0f, flight_model.dihedral);
}

// After QApplication starts, the C library's numeric locale follows the user's; a German one
// writes "2,00" with printf. The files must not change with it. The locale is built for the test
// when the machine has the locale sources.
TEST_F(ModelFileTest, FilesDoNotDependOnTheNumericLocale) {
  if (!UseGermanLocale(LC_ALL, dir_ + "/locales")) GTEST_SKIP() << "no German locale";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%3.2f", 2.0);
  EXPECT_STREQ("2,00", probe);
  // Both the save and the load must run before the locale is dropped, or they would prove nothing.
  // A reader that expected a decimal comma would stop at the point in 2.50 and give 2.
  const std::string written = SavedText(2);
  const int loaded = LoadText(WithValue(written, "airframe_drag", "2.50"));
  ForgetGermanLocale();
  EXPECT_EQ(ReadTestData("default_v2.fmd"), written);
  EXPECT_EQ(1, loaded);
  EXPECT_EQ(2.5f, flight_model.airframe_drag);
}

// --- the reader: the versions and what follows from them ---

struct ShortEngineCase {
  // The three texts go into the file; the integers below are what the load must leave in
  // flight_model.
  const char* thrust;
  const char* fuel_weight;
  const char* jet_engine;
  int32_t idle_thrust, fuel_consumption, reheat, reheat_thrust;
};

// Idle thrust is a fifth of the thrust, consumption equals the fuel weight, and a jet gets a
// reheat thrust of one and a half times the thrust. Fractions are cut toward zero: 3001 gives 600
// and 4501, -7 gives -1 and -10. Without a jet, reheat is 0 and the factor is not applied; the
// 3750 expected there cannot be left over from the previous case, which ended with 4501.
TEST_F(ModelFileTest, Version1CompletesIdleThrustConsumptionAndAfterburner) {
  const ShortEngineCase cases[] = {
      {"3001", "800", "1", 600, 800, 1, 4501},
      {"3001", "800", "0", 600, 800, 0, 3750},
      {"-7", "800", "1", -1, 800, 1, -10},
      {"2000000000", "50", "1", 400000000, 50, 1, INT32_MAX},  // 1.5 x saturates
  };
  for (const ShortEngineCase& c : cases) {
    std::string text = ReadTestData("default_v1.fmd");
    text = WithValue(WithValue(text, "thrust", c.thrust), "fuel_weight", c.fuel_weight);
    ASSERT_EQ(1, LoadText(WithValue(text, "jet_engine", c.jet_engine)));
    EXPECT_EQ(c.idle_thrust, flight_model.idle_thrust) << c.thrust;
    EXPECT_EQ(c.fuel_consumption, flight_model.fuel_consumption) << c.thrust;
    EXPECT_EQ(c.reheat, flight_model.reheat) << c.thrust << " jet " << c.jet_engine;
    EXPECT_EQ(c.reheat_thrust, flight_model.reheat_thrust) << c.thrust << " jet " << c.jet_engine;
    EXPECT_EQ(1, document.format_version);
  }
}

// Both corners take their x from point 5; corner 19 takes its y from point 2 and corner 20 from
// point 4.
TEST_F(ModelFileTest, Version1SynthesisesTheTailConeCornersFromPoints2And4And5) {
  // These values differ from the expected ones, so corners that the load failed to set would show.
  outline[19] = {1, 1};
  outline[20] = {2, 2};
  std::string text = WithLine(ReadTestData("default_v1.fmd"), 25 + 2, "-70 25");
  text = WithLine(text, 25 + 4, "-70 -26");
  ASSERT_EQ(1, LoadText(WithLine(text, 25 + 5, "-130 0")));
  EXPECT_EQ(-130, outline[19].x);
  EXPECT_EQ(25, outline[19].y);
  EXPECT_EQ(-130, outline[20].x);
  EXPECT_EQ(-26, outline[20].y);
}

// A version above 2 is read with the full layout, up to the last point at line index 57, and
// document keeps the number found in the file.
TEST_F(ModelFileTest, Version3ReadsLikeVersion2AndVersion0HasTheShortEngineBlock) {
  std::string v3 = WithLine(ReadTestData("default_v2.fmd"), 0, "KVN_Model 3");
  v3 = WithValue(WithValue(v3, "autopilot", "1"), "cargo_load", "77");
  ASSERT_EQ(1, LoadText(WithLine(v3, 57, "-1 -2")));
  EXPECT_EQ(3, document.format_version);
  EXPECT_EQ(1, flight_model.autopilot);
  EXPECT_EQ(77, flight_model.cargo_load);
  EXPECT_EQ(-1, outline[20].x);

  // Version 0: the model_type line, then the version-1 engine block, then 21 points.
  std::vector<std::string> lines = CrLfLines(ReadTestData("default_v1.fmd"));
  lines[0] = "KVN_Model 0";
  lines.insert(lines.begin() + 1, "model_type       1");
  // In the version 1 file thrust stands at index 18; the inserted model_type line moves it to 19.
  lines[1 + 1 + 17] = "thrust          3001";
  lines.push_back("-5 6");
  lines.push_back("-7 8");
  std::string v0;
  // The lines are joined with a bare LF here, so this load also shows that the reader does not
  // need CR LF.
  for (const std::string& line : lines) v0 += line + "\n";
  ASSERT_EQ(1, LoadText(v0));
  EXPECT_EQ(0, document.format_version);
  EXPECT_EQ(3001, flight_model.thrust);
  EXPECT_EQ(600, flight_model.idle_thrust);
  EXPECT_EQ(4501, flight_model.reheat_thrust);
  EXPECT_EQ(-5, outline[19].x);  // read, not synthesised
  EXPECT_EQ(8, outline[20].y);
}

// The last two replaced lines have their keys exchanged. Each value still goes to the field that
// belongs to its place, so 3.25 reaches uc_drag although its line says airbrake_drag.
TEST_F(ModelFileTest, HeaderWordAndKeysAreNeverComparedOnlyPositions) {
  std::string text = WithLine(ReadTestData("default_v2.fmd"), 0, "Whatever 2");
  text = WithLine(text, 2, "wieght 6000");
  text = WithLine(text, 4, "airbrake_drag 3.25");  // uc_drag's place
  ASSERT_EQ(1, LoadText(WithLine(text, 5, "uc_drag 0.75")));
  EXPECT_EQ(6000, flight_model.airframe_weight);
  EXPECT_EQ(3.25f, flight_model.uc_drag);
  EXPECT_EQ(0.75f, flight_model.airbrake_drag);
}

// --- the reader: points ---

struct RescaleCase {
  int32_t units;
  OutlinePoint stored, loaded;
};

// A stored coordinate is multiplied by 24 and divided by the file's units. With 48 units, 141
// becomes 70.5 and then 71, and -125 becomes -62.5 and then -63. With 1 unit, 100000000 would
// become 2400000000, which does not fit in 32 bits and is held at INT32_MAX.
TEST_F(ModelFileTest, PointsDrawnAtAnotherScaleAreRoundedHalvesAwayFromZero) {
  const RescaleCase cases[] = {
      {48, {141, 0}, {71, 0}},
      {48, {-72, 19}, {-36, 10}},
      {48, {-125, -19}, {-63, -10}},
      {12, {-72, 19}, {-144, 38}},
      {48, {INT32_MIN, INT32_MAX}, {-1073741824, 1073741824}},
      {1, {100000000, -100000000}, {INT32_MAX, INT32_MIN}},  // saturates
      {2147483647, {INT32_MAX, 1}, {24, 0}},
      {0, {141, -7}, {141, -7}},  // no scale to divide by: as stored
      {-24, {141, -7}, {141, -7}},
  };
  for (const RescaleCase& c : cases) {
    std::string text =
        WithValue(ReadTestData("default_v2.fmd"), "units_per_meter", std::to_string(c.units));
    // Point 1 is not one of the fin points 15 to 18, so the fin move that follows the rescaling
    // cannot disturb the result.
    text = WithLine(text, 37 + 1, std::to_string(c.stored.x) + " " + std::to_string(c.stored.y));
    ASSERT_EQ(1, LoadText(text));
    EXPECT_EQ(c.loaded.x, outline[1].x) << c.units << " " << c.stored.x;
    EXPECT_EQ(c.loaded.y, outline[1].y) << c.units << " " << c.stored.y;
    EXPECT_EQ(24, view_state.units_per_meter);
  }
}

// Doubling takes the fin root from y = 288 to 576 and the tips from 216 to 432. The fin then moves
// by 576 - 288 = 288, which brings the root back to 288 and the tips to 144. Only y is moved: the
// x of point 15 stays at its doubled -416.
TEST_F(ModelFileTest, HalfScaleDoublesTheFinWhichIsThenMovedBackToItsBaseLine) {
  ASSERT_EQ(1, LoadText(WithValue(ReadTestData("default_v2.fmd"), "units_per_meter", "12")));
  EXPECT_EQ(282, outline[0].x);
  EXPECT_EQ(144, outline[15].y);  // 432 - (576 - 288)
  EXPECT_EQ(144, outline[16].y);
  EXPECT_EQ(288, outline[17].y);
  EXPECT_EQ(288, outline[18].y);
  EXPECT_EQ(-416, outline[15].x);
}

// y grows downward, so a root at 300 lies 12 below the base line at 288. The tips move up by 12,
// from 216 to 204, while both root points are set to 288 outright; point 18 goes there from 250
// instead of to 238.
TEST_F(ModelFileTest, FinRootBelowTheBaseLineMovesTheFinUp) {
  const std::string base = ReadTestData("default_v2.fmd");
  std::string text = WithLine(WithLine(base, 37 + 17, "-129 300"), 37 + 18, "-224 250");
  ASSERT_EQ(1, LoadText(text));
  EXPECT_EQ(204, outline[15].y);
  EXPECT_EQ(204, outline[16].y);
  EXPECT_EQ(288, outline[17].y);
  EXPECT_EQ(288, outline[18].y);
  EXPECT_EQ(-224, outline[18].x);

  // With both root points above the base line nothing is moved, and they keep their different
  // heights.
  ASSERT_EQ(1, LoadText(WithLine(WithLine(base, 37 + 17, "-129 280"), 37 + 18, "-224 250")));
  EXPECT_EQ(216, outline[15].y);
  EXPECT_EQ(280, outline[17].y);
  EXPECT_EQ(250, outline[18].y);

  text = WithLine(WithLine(base, 37 + 15, "-208 -2147483648"), 37 + 17, "-129 2147483647");
  ASSERT_EQ(1, LoadText(text));
  EXPECT_EQ(INT32_MIN, outline[15].y);  // saturates
}

TEST_F(ModelFileTest, LoadEndsWithTheProgramsOwnViewValues) {
  UpdateLayout(464, 496);
  // Neither these values nor the 999 in the file may survive: the load has to work out the origin
  // again from the layout given to UpdateLayout.
  view_state.x_centre = 1;
  view_state.y_centre = 2;
  std::string text = WithValue(ReadTestData("default_v2.fmd"), "grid_space", "3");
  ASSERT_EQ(1, LoadText(WithValue(text, "x_centre", "999")));
  EXPECT_EQ(8, view_state.grid_space);
  EXPECT_EQ(24, view_state.units_per_meter);
  EXPECT_EQ(271, view_state.x_centre);
  EXPECT_EQ(184, view_state.y_centre);
}

// --- names and paths ---

TEST_F(ModelFileTest, UntitledNameIsNeitherReadNorWritten) {
  flight_model.thrust = 1234;
  const FlightModel before = flight_model;
  EXPECT_EQ(0, SaveModelFile(kUntitledName));
  EXPECT_EQ(0, LoadModelFile(kUntitledName));
  // The refused save must not leave a file behind, not even an empty one.
  EXPECT_TRUE(Listing().empty());
  EXPECT_EQ(0, std::memcmp(&before, &flight_model, sizeof before));
}

TEST_F(ModelFileTest, MissingFileChangesNothing) {
  flight_model.thrust = 1234;
  outline[3] = {7, 7};
  view_state.x_centre = 5;
  document.format_version = 2;
  const FlightModel model = flight_model;
  const ViewState view = view_state;
  Outline points;
  std::memcpy(points, outline, sizeof points);
  EXPECT_EQ(0, LoadModelFile("none.fmd"));
  WriteFile("empty.fmd", "");
  EXPECT_EQ(0, LoadModelFile("empty.fmd"));  // no version: as good as missing
  // A directory exists under its name but holds no text to read, so it has to fail like the
  // missing file.
  std::filesystem::create_directory(PathOf("folder.fmd"));
  EXPECT_EQ(0, LoadModelFile("folder.fmd"));
  EXPECT_EQ(0, std::memcmp(&model, &flight_model, sizeof model));
  EXPECT_EQ(0, std::memcmp(&view, &view_state, sizeof view));
  EXPECT_EQ(0, std::memcmp(points, outline, sizeof points));
  EXPECT_EQ(2, document.format_version);
}

struct ResolveCase {
  std::string project_dir, name, path;
};

// No separator is inserted between the two parts: "D:\models" and "jet.fmd" join to
// "D:\modelsjet.fmd". A project directory therefore has to carry its own trailing separator.
TEST_F(ModelFileTest, ProjectPathIsTheDirectoryTextFollowedByTheName) {
  const std::string dir200(200, 'd');
  const ResolveCase cases[] = {
      {"/work/models/", "jet.fmd", "/work/models/jet.fmd"},
      {"", "jet.fmd", "jet.fmd"},
      {"D:\\models", "jet.fmd", "D:\\modelsjet.fmd"},
      {"/m/", "*.fmd", "/m/*.fmd"},
      {dir200, std::string(55, 'n'), dir200 + std::string(55, 'n')},  // 255 characters fit
      {dir200, std::string(56, 'n'), ""},                             // 256 do not
  };
  for (const ResolveCase& c : cases) {
    CopyPath(document.project_dir, c.project_dir.c_str());
    EXPECT_EQ(c.path, ResolveProjectPath(c.name.c_str())) << c.project_dir << c.name;
  }
}

TEST_F(ModelFileTest, PathTooLongFailsLikeAFileThatCannotBeOpened) {
  const std::string name(255 - dir_.size(), 'n');  // with the separator, one too many
  // This file's name is one character shorter, so its path just fits. If a long path were cut to
  // fit instead of refused, the load would find this file and change thrust, and the save would
  // overwrite it.
  WriteFile(name.substr(0, name.size() - 1), ReadTestData("default_v2.fmd"));
  flight_model.thrust = 1234;
  EXPECT_EQ(0, LoadModelFile(name.c_str()));
  EXPECT_EQ(0, SaveModelFile(name.c_str()));
  EXPECT_EQ(1234, flight_model.thrust);
  EXPECT_EQ(1u, Listing().size());
}

// --- round trips ---

// Every field away from its default; the floats have two decimals, so they read back exactly.
void FillModel(FlightModel* m) {
  *m = FlightModel{INT32_MIN, 2.25f, 0.75f,  9.5f,   -19.99f, 9.99f, 44.44f, 4.01f,
                   0.1f,      0.2f,  10.0f,  0,      0,       0,     1,      1,
                   0,         1,     59999,  3,      1,       1,     1,      119,
                   12345,     4321,  300001, 450001, 9999,    89999, 1234,   INT32_MAX};
}

TEST_F(ModelFileTest, SavedModelLoadsBackToTheSameRecordsInEveryVersion) {
  UpdateLayout(464, 496);  // the origin the load puts back
  FillModel(&flight_model);
  // No y exceeds 288, so the fin move on loading has nothing to do and the points can come back
  // unchanged.
  for (int i = 0; i < kDefaultOutlineCount; ++i) outline[i] = {i * 37 - 400, 288 - i * i};
  outline[3] = {INT32_MIN, INT32_MAX};
  const FlightModel model = flight_model;
  Outline points;
  std::memcpy(points, outline, sizeof points);
  for (const int32_t version : {2, 3, INT32_MAX, 1, 0, -5}) {
    // The load in the previous round replaced the records, and a short version loses fields, so
    // each version starts again from the copies.
    flight_model = model;
    std::memcpy(outline, points, sizeof points);
    const std::string text = SavedText(version);
    // Clears the records so that the values checked below must come from the file and not from
    // memory.
    ResetModel();
    ASSERT_EQ(1, LoadModelFile("out.fmd")) << version;
    EXPECT_EQ(version, document.format_version);
    FlightModel expected = model;
    if (version <= 1) {  // the short engine block: the rest is derived on loading
      const FlightModel defaults = kModelDefaults;
      // Copies 15 consecutive 32-bit fields starting at autopilot, so it depends on their order in
      // FlightModel. The stored and derived engine values are assigned after it because the copy
      // would overwrite them.
      std::memcpy(&expected.autopilot, &defaults.autopilot, sizeof(int32_t) * 15);
      expected.thrust = model.thrust;
      expected.fuel_weight = model.fuel_weight;
      expected.num_engines = model.num_engines;
      expected.jet_engine = model.jet_engine;
      expected.idle_thrust = model.thrust / 5;
      expected.fuel_consumption = model.fuel_weight;
      expected.reheat = 1;  // a jet
      expected.reheat_thrust = model.thrust * 3 / 2;
    }
    EXPECT_EQ(0, std::memcmp(&expected, &flight_model, sizeof expected)) << version;
    // Version 1 stores 19 points and its last two are synthesised, so they need not equal the
    // originals; the other versions store all 21.
    for (int i = 0; i < (version == 1 ? 19 : 21); ++i) {
      EXPECT_EQ(points[i].x, outline[i].x) << version << " point " << i;
      EXPECT_EQ(points[i].y, outline[i].y) << version << " point " << i;
    }
    EXPECT_EQ(text, SavedText(version)) << "a loaded file saves as it was read";
  }
}

}  // namespace
