// Comparing the document with another model file, on the recording fake: the File menu's three
// commands, the Differences dialog's rows, and what a comparison leaves alone.
#include "app/compare/compare_commands.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <string>
#include <vector>

#include "app/compare/difference_rows.h"
#include "app/document/document_life.h"
#include "app/files/model_file.h"
#include "app/history/edit_history.h"
#include "app/startup/main_window.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/system_reasons.h"
#include "view/comparison.h"
#include "view/view_state.h"

namespace {

MessageResult SendCommand(int command) {
  WindowEvent e{kWindowCommand};
  e.command = command;
  return MainWindowProc(e);
}

class CompareTest : public ModelFileFixture {
 protected:
  // The create message sets the menu's first greyed state, which the tests rely on. The other file
  // is the default model with five values and one outline point changed, so each expected row can
  // be traced to one edit here.
  void SetUp() override {
    ModelFileFixture::SetUp();
    UpdateLayout(464, 496);
    WindowEvent create{kWindowCreate};
    MainWindowProc(create);
    std::string other = ReadTestData("default_v2.fmd");
    other = WithValue(other, "airframe_weight", "6000");
    other = WithValue(other, "stall_angle", "16.50");
    other = WithValue(other, "biplane", "1");
    other = WithValue(other, "jet_engine", "0");
    other = WithValue(other, "thrust", "3500");
    // The line breaks on both sides tie the match to a whole line. The text replaced is 11
    // characters: two for each line break and seven for "-24 118". Were the point not in the test
    // data, replace would throw and the test would fail in its setup.
    const size_t point8 = other.find("\r\n-24 118\r\n");
    other.replace(point8, 11, "\r\n-30 118\r\n");
    WriteFile("other.fmd", other);
  }

  // File > Compare With..., choosing the file.
  static void CompareWithChosen(const std::string& path) {
    // The choice is queued first, as the command asks for the file while it runs.
    fake::state.chosen_files.push_back(path);
    SendCommand(kCommandCompareWith);
  }

  // Display > Differences: the rows of its list.
  static std::vector<std::string> DifferenceRows() {
    SendCommand(kCommandDifferences);
    // An ASSERT cannot be used in a function that returns a value, so an absent dialog is recorded
    // as a failure and the empty list keeps back() from being called on nothing.
    EXPECT_FALSE(fake::state.dialogs.empty());
    if (fake::state.dialogs.empty()) return {};
    EXPECT_EQ(fake::state.dialogs.back().name, "DIALOG_19");
    return fake::state.dialogs.back().controls[kIdDifferenceList].list;
  }

  // Gives only the start of a speed row, up to the other model's value, so callers compare it as a
  // prefix or add the number themselves.
  static std::string SpeedRow(const char* label, int32_t here) {
    return std::string(label) + " speed: this " + std::to_string(here) + ", other ";
  }

  // Covers the two commands that need a running comparison. Compare With Saved depends on the
  // document having a file and is tested apart.
  static bool Greyed() {
    return fake::state.menu_enabled[kCommandStopComparing] == 0 &&
           fake::state.menu_enabled[kCommandDifferences] == 0;
  }
};

TEST_F(CompareTest, ChosenFileIsAGhostAndChangesNothingInTheDocument) {
  EXPECT_TRUE(Greyed()) << "nothing is compared at the start";
  // The copy is compared byte for byte below, so a change to any field shows, not just to those
  // that differ in the other file.
  const FlightModel model_before = flight_model;
  CompareWithChosen(PathOf("other.fmd"));
  ASSERT_EQ(fake::state.file_questions.size(), 1u);
  EXPECT_EQ(fake::state.file_questions[0],
            "Compare With|Model files (*.fmd)|*.fmd;*.FMD|" + dir_ + "/");
  EXPECT_TRUE(comparison.active);
  // Index 7 is the point edited in SetUp, which the rows call Vertex 8, as they count from 1. The
  // document's own point must still read -24.
  EXPECT_EQ(comparison.outline[7].x, -30);
  EXPECT_EQ(fake::state.title, "KVN Model Editor - compared with other.fmd");
  EXPECT_EQ(fake::state.menu_enabled[kCommandStopComparing], 1);
  EXPECT_EQ(fake::state.menu_enabled[kCommandDifferences], 1);
  EXPECT_EQ(document.dirty, 0);
  EXPECT_FALSE(CanUndoEdit());
  EXPECT_EQ(std::memcmp(&flight_model, &model_before, sizeof model_before), 0);
  EXPECT_EQ(outline[7].x, -24);
  EXPECT_GT(fake::state.repaints, 0);

  SendCommand(kCommandStopComparing);
  EXPECT_FALSE(comparison.active);
  EXPECT_EQ(comparison.path[0], '\0') << "the whole record is cleared";
  EXPECT_EQ(comparison.outline[7].x, 0);
  EXPECT_EQ(fake::state.title, "KVN Model Editor");
  EXPECT_TRUE(Greyed());
}

// The rows come in a fixed order: parameters, then outline points, then the two speeds. Yes/No and
// Jet/Prop stand for the stored 1 and 0.
TEST_F(CompareTest, DifferencesAreNamedAsTheDialogsLabelThem) {
  CompareWithChosen(PathOf("other.fmd"));
  const std::vector<std::string> rows = DifferenceRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], "Dry Weight: this 5000, other 6000");
  EXPECT_EQ(rows[1], "Stall Angle: this 15.00, other 16.50");
  EXPECT_EQ(rows[2], "Biplane: this No, other Yes");
  EXPECT_EQ(rows[3], "Engine Type: this Jet, other Prop");
  EXPECT_EQ(rows[4], "Thrust Produced: Maximum: this 3000, other 3500");
  // Positions are shown in metres at 24 model units each: -24 gives -1.00, -30 gives -1.25 and 118
  // gives 4.92.
  EXPECT_EQ(rows[5], "Vertex 8: this -1.00, 4.92; other -1.25, 4.92");
  // A result of 0 from rfind at position 0 means that the row starts with the expected text; the
  // other model's speed is left open.
  EXPECT_EQ(rows[6].rfind(SpeedRow("Max", EstimateMaxSpeed()), 0), 0u) << rows[6];
  EXPECT_EQ(rows[7].rfind(SpeedRow("Min", EstimateMinSpeed()), 0), 0u) << rows[7];
  EXPECT_NE(rows[6], SpeedRow("Max", EstimateMaxSpeed()) + std::to_string(EstimateMaxSpeed()))
      << "more thrust and weight, the same maximum speed";
  const auto& dialog = fake::state.dialogs.back();
  EXPECT_EQ(dialog.controls.at(kIdComparedName).text, "Compared with " + PathOf("other.fmd"));

  // The rows are made anew when the dialog opens, so they follow the unit now chosen: 1.25 metres
  // is 4.10 feet, shown as 4'1", and 4.92 metres is 16.13 feet, shown as 16'2".
  SendCommand(kCommandFeet);
  EXPECT_EQ(DifferenceRows()[5], "Vertex 8: this -3'3\", 16'2\"; other -4'1\", 16'2\"");
}

// A name that would turn the title around, or break it over lines, shows with the escapes the
// file lists and fmdtool give it, in the title and in the first line of Differences alike.
TEST_F(CompareTest, TheOtherNameIsShownEscaped) {
#ifdef _WIN32
  const std::string line_feed, line_feed_shown;  // no Windows name holds one
#else
  const std::string line_feed = "\n", line_feed_shown = "\\n";
#endif
  // The name holds a right-to-left override (U+202E) and a line separator (U+2028) as UTF-8 bytes.
  // The literal is split after the first, as the "d" that follows would otherwise be read as part
  // of the hex escape.
  const std::string name = "bidi\xe2\x80\xae" "dmf." + line_feed + "live\xe2\x80\xa8.fmd";
  const std::string shown = "bidi\\u202edmf." + line_feed_shown + "live\\u2028.fmd";
  WriteFile(name, ReadTestData("default_v2.fmd"));
  CompareWithChosen(PathOf(name));
  ASSERT_TRUE(comparison.active);
  EXPECT_EQ(fake::state.title, "KVN Model Editor - compared with " + shown);
  SendCommand(kCommandDifferences);
  ASSERT_FALSE(fake::state.dialogs.empty());
  EXPECT_EQ(fake::state.dialogs.back().controls.at(kIdComparedName).text,
            "Compared with " + PathOf("") + shown);
}

// Two floats that differ never read alike: as many decimals as tell them apart, two at least.
TEST_F(CompareTest, DifferentFloatsShowTheDecimalsThatTellThemApart) {
  // At two decimals 2.004 and 2.0 would both read 2.00, so a third is added; the neighbour of 1.0
  // needs seven. Zero and minus zero are equal to ==, yet they must still give a row, told apart
  // by the sign.
  const struct {
    float here, other;
    const char* row;
  } cases[] = {
      {2.004f, 2.0f, "Airframe Drag: this 2.004, other 2.000"},
      {2.5f, 2.0f, "Airframe Drag: this 2.50, other 2.00"},
      {0.0f, -0.0f, "Airframe Drag: this 0.00, other -0.00"},
      {1.0f, std::nextafter(1.0f, 2.0f), "Airframe Drag: this 1.0000000, other 1.0000001"},
      {1e-30f, 2e-30f,
       "Airframe Drag: this 0.000000000000000000000000000001, other "
       "0.000000000000000000000000000002"},
  };
  for (const auto& c : cases) {
    // Both sides start from the same content, so the drag is the one parameter that differs and
    // its row comes first. The row type is written with a leading :: because the fixture has a
    // function of the same name.
    ModelFileContent here = CurrentModelFileContent();
    ModelFileContent other = here;
    here.model.airframe_drag = c.here;
    other.model.airframe_drag = c.other;
    ::DifferenceRows rows;
    FormatDifferenceRows(here, other, &rows);
    EXPECT_STREQ(c.row, rows.text[0]);
  }
}

// The speed rows are listed even when nothing differs, so the list holds the "No differences" line
// and two speeds.
TEST_F(CompareTest, SameFileHasOnlyItsSpeeds) {
  WriteFile("same.fmd", ReadTestData("default_v2.fmd"));
  CompareWithChosen(PathOf("same.fmd"));
  const std::vector<std::string> rows = DifferenceRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "No differences in the parameters or the outline");
  const std::string max = std::to_string(EstimateMaxSpeed());
  EXPECT_EQ(rows[1], "Max speed: this " + max + ", other " + max);
}

TEST_F(CompareTest, UnreadableFileIsRefusedWithTheOpenWarning) {
  WriteFile("text.fmd", "hello\r\n");
  // A good comparison is started first, so that the failed ones have something to lose: weight
  // 6000 and the title must both survive them.
  CompareWithChosen(PathOf("other.fmd"));
  const std::string title = fake::state.title;
  for (const std::string name : {"missing.fmd", "text.fmd"}) {
    CompareWithChosen(PathOf(name));
    EXPECT_EQ(comparison.content.model.airframe_weight, 6000) << "the comparison before stays";
  }
  ASSERT_EQ(fake::state.warnings.size(), 2u);
  EXPECT_EQ(fake::state.warnings[0], "KVN Model Editor: Warning: Could not read model file '" +
                                         PathOf("missing.fmd") +
                                         "'\n" + kNoSuchFile);
  EXPECT_EQ(fake::state.warnings[1],
            "KVN Model Editor: Warning: Could not read model file '" + PathOf("text.fmd") +
                "'\nnot a model file: its header gives no version number");
  EXPECT_EQ(fake::state.title, title);

  SendCommand(kCommandStopComparing);
  CompareWithChosen(PathOf("missing.fmd"));
  EXPECT_FALSE(comparison.active) << "no comparison starts";
  EXPECT_TRUE(Greyed());
  // The list is emptied so that only a dialog opened by the next command could fill it. Sent
  // directly, the command gets past the greyed menu item and must itself do nothing without a
  // comparison.
  fake::state.dialogs.clear();
  SendCommand(kCommandDifferences);
  EXPECT_TRUE(fake::state.dialogs.empty());
}

TEST_F(CompareTest, NewAndOpenEndTheComparisonACancelledOpenDoesNot) {
  CompareWithChosen(PathOf("other.fmd"));
  // Dialog scripts are queued before the command, as the dialog runs to its end inside it.
  fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
  SendCommand(kCommandOpen);
  EXPECT_TRUE(comparison.active);

  fake::state.file_lists[dir_ + "/*.fmd"] = {"other.fmd"};
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 0);
    fake::PressOk();
  });
  SendCommand(kCommandOpen);
  EXPECT_FALSE(comparison.active);
  EXPECT_EQ(fake::state.title, "KVN Model Editor - other.fmd");
  EXPECT_TRUE(Greyed());

  // The document and the compared file now share a name; the title gives the document's own name
  // first and the compared one after it.
  CompareWithChosen(PathOf("other.fmd"));
  EXPECT_EQ(fake::state.title, "KVN Model Editor - other.fmd - compared with other.fmd");
  // No answer is queued for New: a comparison leaves the document unchanged, so there is nothing
  // to ask about.
  SendCommand(kCommandNew);
  EXPECT_FALSE(comparison.active);
  EXPECT_EQ(fake::state.title, "KVN Model Editor");
  EXPECT_TRUE(Greyed());
}

// Compare With Saved is greyed while the document has no file of its own.
TEST_F(CompareTest, CompareWithSavedIsGreyedForAnUntitledDocument) {
  MainWindowProc(WindowEvent{kWindowCreate});
  EXPECT_EQ(0, fake::state.menu_enabled[kCommandCompareWithSaved]) << "created untitled";
  // The name is typed without an ending, and the file is later opened as mine.fmd, so Save As has
  // to add it.
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdNameBox, "mine");
    fake::PressOk();
  });
  EXPECT_EQ(1, SaveDocumentAs());
  EXPECT_EQ(1, fake::state.menu_enabled[kCommandCompareWithSaved]) << "saved";
  SendCommand(kCommandNew);
  EXPECT_EQ(0, fake::state.menu_enabled[kCommandCompareWithSaved]) << "new";
  fake::state.file_lists[dir_ + "/*.fmd"] = {"mine.fmd"};
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 0);
    fake::PressOk();
  });
  SendCommand(kCommandOpen);
  EXPECT_EQ(1, fake::state.menu_enabled[kCommandCompareWithSaved]) << "opened";
}

// The command is sent here although its item is greyed for an untitled document, so the handler
// must refuse by itself, with a warning and no comparison.
TEST_F(CompareTest, CompareWithSavedShowsWhatIsUnsaved) {
  SendCommand(kCommandCompareWithSaved);
  ASSERT_EQ(fake::state.warnings.size(), 1u);
  EXPECT_EQ(fake::state.warnings[0],
            "KVN Model Editor: Warning: The document has not been saved yet: there is no file "
            "to compare it with.");
  EXPECT_FALSE(comparison.active);

  fake::state.file_lists[dir_ + "/*.fmd"] = {"other.fmd"};
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 0);
    fake::PressOk();
  });
  SendCommand(kCommandOpen);
  const std::string saved = ReadFile("other.fmd");
  // Writing the field directly does not mark the document, so the mark is set by hand. The
  // comparison must then take "this" from memory, 7000, and "other" from the disk, 6000, without
  // saving or clearing the mark.
  flight_model.airframe_weight = 7000;  // as the Properties dialog leaves an edit
  document.dirty = 1;
  SendCommand(kCommandCompareWithSaved);
  EXPECT_TRUE(comparison.active);
  EXPECT_EQ(DifferenceRows()[0], "Dry Weight: this 7000, other 6000");
  EXPECT_EQ(document.dirty, 1);
  EXPECT_EQ(ReadFile("other.fmd"), saved);
  EXPECT_TRUE(fake::state.file_questions.empty()) << "no file dialog";
}

}  // namespace
