/*
 * Follows unsaved changes through their recovery file: an edit sets a timer, the timer writes the
 * file, and a save or a refusal to save removes it. A lock file beside it tells a running program
 * from one that ended, and a later start offers what an ended run left. The tests play both sides,
 * sending timer events themselves and planting files as if left by another run. They share one
 * folder, which is emptied before each test.
 */
#include "app/files/recovery_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/commands/commands.h"
#include "app/document/document_life.h"
#include "app/document/recovery_offer.h"
#include "app/startup/main_window.h"
#include "app/window/window_event.h"
#include "boundary/saved_state.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "view/blueprint.h"

namespace {

namespace fs = std::filesystem;

// A left recovery file as a run that ended would have written it.
RecoveredDocument JetRecovery() {
  // Starting from the current document fills the fields that are not set here with usable values.
  RecoveredDocument d = CurrentRecoveredDocument();
  CopyPath(d.name, "jet.fmd");
  // The line break in the directory has to survive the round trip, so the format cannot end such a
  // value at the first line break.
  CopyPath(d.project_dir, "/models/\nsecond line/");
  d.version = 1;
  std::strcpy(d.written, "2026-12-31 23:59");
  d.content.model.airframe_weight = 23456;
  return d;
}

class RecoveryTest : public ModelFileFixture {
 protected:
  // The error code overload keeps a folder that does not exist yet from throwing.
  void SetUp() override {
    ModelFileFixture::SetUp();
    folder_ = RecoveryFolder();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // Recovery ends before the base fixture is torn down, so that no lock or timer passes from one
  // test to the next, even when an assertion cut the test short.
  void TearDown() override {
    EndRecovery();
    ModelFileFixture::TearDown();
  }

  // Hands the timer event straight to the window procedure, so no test waits for real time. It
  // does not check that the timer is running; tests look at fake::state.timers for that.
  static void FireTimer() {
    WindowEvent e{kTimer};
    e.timer = kRecoveryTimer;
    MainWindowProc(e);
  }

  // The weight changes before the document is marked, and by a new value each time, so a recovery
  // file can be matched to the latest edit.
  static void Edit() {
    flight_model.airframe_weight += 1;
    MarkDocumentChanged();
  }

  // The files in the recovery folder whose names end so, sorted.
  std::vector<std::string> FilesEnding(const std::string& end) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code a missing folder yields an empty list, so a test for no files holds
    // whether or not the folder was made. The length check keeps the subtraction below from
    // wrapping on names shorter than the ending.
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.size() >= end.size() &&
          name.compare(name.size() - end.size(), end.size(), end) == 0) {
        names.push_back(entry.path().string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Binary mode keeps the line ends of the text as they are. No lock file is written, so the file
  // looks like one whose run has ended.
  void WriteLeft(const std::string& stem, const std::string& text) const {
    fs::create_directories(folder_);
    std::ofstream(folder_ + stem + ".recovery", std::ios::binary) << text;
  }

  // Ends with a separator, since file names are appended to it directly.
  std::string folder_;
};

// This test has no fixture, so it resets the program state itself before it takes a copy of the
// document.
TEST(RecoveryTextTest, KeepsTheWholeDocumentAndRefusesAnythingElse) {
  ResetProgramState();
  RecoveredDocument d = JetRecovery();
  d.has_blueprint = 1;
  std::strcpy(d.blueprint.image, "/pictures/spitfire.png");
  d.blueprint.scale = 0.5;
  d.blueprint.opacity = 75;
  d.blueprint.shown = 1;
  const std::string text = FormatRecoveryText(d);
  RecoveredDocument back{};
  ASSERT_EQ(1, ParseRecoveryText(text.data(), text.size(), &back));
  EXPECT_STREQ("jet.fmd", back.name);
  EXPECT_STREQ("/models/\nsecond line/", back.project_dir);
  EXPECT_EQ(1, back.version);
  EXPECT_STREQ("2026-12-31 23:59", back.written);
  EXPECT_EQ(23456, back.content.model.airframe_weight);
  EXPECT_EQ(1, back.has_blueprint);
  EXPECT_STREQ("/pictures/spitfire.png", back.blueprint.image);
  EXPECT_EQ(75, back.blueprint.opacity);
  // The model is kept in the new layout whatever the document's version.
  EXPECT_NE(std::string::npos, text.find("model\r\n"));
  EXPECT_EQ(2, back.content.version);

  // The seven characters skipped are the word model and its line end, which leaves the bare model
  // text.
  const std::string model_file = text.substr(text.find("model\r\n") + 7);
  // Each replacement is as long as what it replaces, so just one value goes wrong. For instance,
  // jet.fmd has 7 bytes, and a stated length of 9 makes the reader run two bytes past the name.
  const std::string refused[] = {
      "",
      model_file,                            // a model file is no recovery file
      text.substr(0, text.size() / 2),       // cut short in the model
      text.substr(0, text.find("written")),  // cut short in the header
      std::string(text).replace(text.find("version 1"), 9, "version 7"),
      std::string(text).replace(text.find("23:59"), 5, "23-59"),
      std::string(text).replace(text.find("name 7"), 6, "name 9"),
      std::string(text).replace(0, 3, "XVN"),
  };
  for (const std::string& bad : refused) {
    EXPECT_EQ(0, ParseRecoveryText(bad.data(), bad.size(), &back)) << bad.substr(0, 60);
  }
}

TEST_F(RecoveryTest, AChangeIsWrittenOnceTheTimerRunsOutAndGoesWithTheSave) {
  ASSERT_EQ(1, StartRecovery());
  EXPECT_TRUE(fake::state.timers.empty());
  Edit();
  ASSERT_EQ(1u, fake::state.timers.count(kRecoveryTimer));
  EXPECT_EQ(kRecoveryDelay, fake::state.timers[kRecoveryTimer]);
  // Further changes, a drag's moves among them, do not put the write off.
  fake::state.timers[kRecoveryTimer] = 0;
  // The zero written above serves as a marker: if this second edit restarted the timer, the entry
  // would hold kRecoveryDelay again. Without this rule, steady editing could postpone the write
  // forever.
  Edit();
  EXPECT_EQ(0u, fake::state.timers[kRecoveryTimer]);
  EXPECT_TRUE(FilesEnding(".recovery").empty());

  FireTimer();
  const std::vector<std::string> written = FilesEnding(".recovery");
  ASSERT_EQ(1u, written.size());
  EXPECT_EQ(1u, FilesEnding(".lock").size());
  EXPECT_TRUE(fake::state.timers.empty());
  const std::string text = ReadBytes(written[0]);
  RecoveredDocument d{};
  ASSERT_EQ(1, ParseRecoveryText(text.data(), text.size(), &d));
  EXPECT_EQ(flight_model.airframe_weight, d.content.model.airframe_weight);
  EXPECT_STREQ(document.project_dir, d.project_dir);

  // A name lets the save go straight to a file. The save removes the recovery file, while the lock
  // stays until EndRecovery.
  CopyPath(document.current_path, "jet.fmd");
  SaveDocument();
  EXPECT_EQ(0, document.dirty);
  EXPECT_TRUE(FilesEnding(".recovery").empty());
  EXPECT_TRUE(fake::state.timers.empty());
  EndRecovery();
  EXPECT_TRUE(FilesEnding(".lock").empty());
}

TEST_F(RecoveryTest, ChangesGivenUpGoAndChangesKeptOpenAreKeptAgain) {
  ASSERT_EQ(1, StartRecovery());
  Edit();
  FireTimer();
  ASSERT_EQ(1u, FilesEnding(".recovery").size());
  fake::state.answers = {kAnswerNo};  // Open: do not save; then the dialog is cancelled
  // The answer No discards the recovery file at once, but the cancelled dialog leaves the changed
  // document open. It therefore has to be scheduled again, or a crash after this point would lose
  // the changes.
  OpenDocument();
  EXPECT_TRUE(FilesEnding(".recovery").empty());
  EXPECT_EQ(1, document.dirty);  // still open, so kept again
  FireTimer();
  EXPECT_EQ(1u, FilesEnding(".recovery").size());

  fake::state.answers = {kAnswerNo};  // New: do not save
  NewDocument();
  EXPECT_TRUE(FilesEnding(".recovery").empty());
  Edit();
  fake::state.answers = {kAnswerNo};  // the window's close: do not save
  MainWindowProc(WindowEvent{kWindowClose});
  EndRecovery();
  EXPECT_TRUE(FilesEnding(".recovery").empty());
  EXPECT_TRUE(FilesEnding(".lock").empty());
}

TEST_F(RecoveryTest, AWaitingChangeIsWrittenBeforeAFileChooserOpens) {
  ASSERT_EQ(1, StartRecovery());
  Edit();
  size_t files_while_asked = 0;
  // The callback runs while the chooser is up, and the timer has not fired by then. A count of 1
  // can only come from the command writing the waiting change first.
  fake::state.on_file_question = [&] { files_while_asked = FilesEnding(".recovery").size(); };
  HandleCommand(kCommandCompareWith);
  EXPECT_EQ(1u, files_while_asked);
}

TEST_F(RecoveryTest, AnEndedRunsFileIsOfferedAndRestoredAsItsDocument) {
  const RecoveredDocument left = JetRecovery();
  WriteLeft("left", FormatRecoveryText(left));
  fake::state.answers = {kAnswerYes};
  ASSERT_EQ(1, StartRecovery());
  EXPECT_EQ(1, OfferLeftRecoveries());
  ASSERT_EQ(1u, fake::state.default_yes_questions.size());
  // The stored stamp is 2026-12-31 23:59; the question turns it round and gives the time before
  // the date.
  EXPECT_EQ(
      "KVN Model Editor closed before 'jet.fmd' was saved. Restore the unsaved changes from "
      "23:59 on 2026-12-31?",
      fake::state.default_yes_questions[0]);
  EXPECT_STREQ("jet.fmd", document.current_path);
  EXPECT_STREQ(left.project_dir, document.project_dir);
  EXPECT_EQ(1, document.format_version);
  EXPECT_EQ(23456, flight_model.airframe_weight);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ("KVN Model Editor - jet.fmd *", fake::state.title);
  // The left file went; this run's own holds the changes now.
  const std::vector<std::string> files = FilesEnding(".recovery");
  // Restored changes are still unsaved, so they must be on disk under this run's name once the
  // left file is gone. Otherwise a second crash would lose them.
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ(std::string::npos, files[0].find("left"));
}

TEST_F(RecoveryTest, NoRemovesTheFileAndOneStillHeldIsNotOffered) {
  WriteLeft("given-up", FormatRecoveryText(JetRecovery()));
  WriteLeft("held", FormatRecoveryText(JetRecovery()));
  // The test holds this lock in place of a running program. Both recovery files have the same
  // content, so the lock alone decides which one is offered.
  const intptr_t held = LockFileExclusively((folder_ + "held.lock").c_str());
  ASSERT_NE(kNoFileLock, held);
  fake::state.answers = {kAnswerNo};
  EXPECT_EQ(0, OfferLeftRecoveries());
  EXPECT_EQ(1u, fake::state.default_yes_questions.size());
  EXPECT_EQ(std::vector<std::string>{folder_ + "held.recovery"}, FilesEnding(".recovery"));
  EXPECT_EQ(0, document.dirty);
  ReleaseFileLock(held);
}

TEST_F(RecoveryTest, LockFilesOfRunsThatEndedGoButNotThoseOfARunStarting) {
  fs::create_directories(folder_);
  // Age separates two kinds of unlocked lock file. The old one belongs to a run that ended and is
  // removed; the fresh one may belong to a run that has created its file but not locked it yet.
  // The third is old too, but stays because it is held.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name : {"ended.lock", "starting.lock", "running.lock"}) {
    std::ofstream(folder_ + name) << "";
  }
  fs::last_write_time(folder_ + "ended.lock", old);
  fs::last_write_time(folder_ + "running.lock", old);
  const intptr_t running = LockFileExclusively((folder_ + "running.lock").c_str());
  ASSERT_NE(kNoFileLock, running);
  EXPECT_TRUE(FindLeftRecoveries().empty());
  EXPECT_EQ((std::vector<std::string>{folder_ + "running.lock", folder_ + "starting.lock"}),
            FilesEnding(".lock"));
  ReleaseFileLock(running);
}

TEST_F(RecoveryTest, ADamagedFileIsRefusedAndSetAside) {
  std::string text = FormatRecoveryText(JetRecovery());
  // The cut takes the last 40 bytes, so the header is whole and the damage is in the model. The
  // other file begins with a different kind of header.
  WriteLeft("cut", text.substr(0, text.size() - 40));
  WriteLeft("foreign", "KVN_Blueprint 1\r\n");
  const FlightModel before = flight_model;
  EXPECT_EQ(0, OfferLeftRecoveries());
  EXPECT_TRUE(fake::state.default_yes_questions.empty());
  ASSERT_EQ(2u, fake::state.warnings.size());
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("is damaged or is not one of this"));
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("cut.recovery.damaged"));
  // Damaged files are renamed rather than deleted, so their content is kept but the next search
  // for recovery files passes them by.
  EXPECT_TRUE(FilesEnding(".recovery").empty());
  EXPECT_EQ(2u, FilesEnding(".damaged").size());
  EXPECT_EQ(0, std::memcmp(&before, &flight_model, sizeof before));
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenIsToldOnceAndEditingGoesOn) {
  // Because folder_ ends with a separator, the first parent_path only strips that, and the second
  // gives the real parent. The next line then puts a plain file at the folder's own path, so the
  // folder cannot be created.
  fs::create_directories(fs::path(folder_).parent_path().parent_path());
  std::ofstream(fs::path(folder_).parent_path().string()) << "a file where the folder would be";
  EXPECT_EQ(0, StartRecovery());
  Edit();
  EXPECT_TRUE(fake::state.timers.empty());
  EXPECT_EQ(1, document.dirty);
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("cannot be kept for recovery"));
  // A second failed start must stay silent, so the count of warnings remains 1.
  EXPECT_EQ(0, StartRecovery());
  EXPECT_EQ(1u, fake::state.warnings.size());
  std::error_code ignored;
  // The blocking file is removed, or it would stand in the way of later tests that need the
  // folder.
  fs::remove(fs::path(folder_).parent_path(), ignored);
}

}  // namespace
