/*
 * Checks what New, Open, Save and Save As do to the document, its title and the files on disk,
 * including refused names, failed reads and writes, and cancelled dialogs. The functions under
 * test run their dialogs to the end before they return, so each test first queues the dialog
 * scripts and answers in the order they will be needed, and then makes the call. Results are read
 * from the global document, flight_model and view_state, from what fake::state recorded, and from
 * real files in the project directory.
 */
#include "app/document/document_life.h"
#include "document/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/display/display_commands.h"
#include "app/files/blueprint_file.h"
#include "app/files/model_file.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/system_reasons.h"
#include "view/view_state.h"

namespace {

namespace fs = std::filesystem;

// A fresh project directory for each test, with the model files it writes.
class DocumentLifeTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    // This list is what the Open dialog will show. It does not create jet.fmd: a test that wants
    // the file to be readable calls WriteJet as well.
    fake::state.file_lists[dir_ + "/*.fmd"] = {"jet.fmd"};
  }

  bool Exists(const std::string& name) const { return fs::exists(PathOf(name)); }

  // A version-2 jet of 12345 lb in the project directory; the records are left as they were.
  void WriteJet() {
    // Putting the old records back afterwards means that a weight of 12345 seen later was read
    // from the file and is not left over from writing it. The version goes back to 1 for the same
    // reason.
    const FlightModel before = flight_model;
    document.format_version = 2;
    flight_model.airframe_weight = 12345;
    ASSERT_EQ(1, SaveModelFile("jet.fmd"));
    flight_model = before;
    document.format_version = 1;
  }

  static void SaveAsScript(const std::string& name, bool new_model_file = false) {
    // The name and flag are captured by value because the script runs later, when the dialog opens
    // and this function has already returned.
    fake::state.dialog_scripts.push_back([name, new_model_file] {
      fake::Type(kIdNameBox, name);
      // A click flips the check box, so it is clicked only if its state differs from the one
      // wanted. A version-2 document opens the dialog with the box checked already.
      if (new_model_file != (fake::Find(kIdNewModelFile).checked != 0)) {
        fake::Click(kIdNewModelFile);
      }
      fake::PressOk();
    });
  }

  static void OpenScript(int index) {
    fake::state.dialog_scripts.push_back([index] {
      // A negative index presses OK without touching the selection in the list.
      if (index >= 0) fake::Select(kIdOpenFileList, index);
      fake::PressOk();
    });
  }

  static void CancelScript() {
    fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
  }
};

// The extension is whatever follows the last dot, so "my.plane.old" loses just "old", while in
// "..\\plane" the last dot is the second character and the rest is cut, giving "..fmd". A name
// without a dot has the extension added. The names that begin with an asterisk are refused and
// left as they were.
TEST_F(DocumentLifeTest, ForceModelExtensionRewritesTheNameInPlace) {
  const struct {
    const char* name;
    int accepted;
    const char* result;
  } cases[] = {
      {"plane.txt", 1, "plane.fmd"},
      {"my.plane.old", 1, "my.plane.fmd"},
      {"plane.", 1, "plane.fmd"},
      {"plane.fmd", 1, "plane.fmd"},
      {"", 1, ".fmd"},
      {"..\\plane", 1, "..fmd"},
      {"plane", 1, "plane.fmd"},
      {"*.fmd", 0, "*.fmd"},
      {"*plane.txt", 0, "*plane.txt"},
  };
  for (const auto& c : cases) {
    char name[kPathBufferSize];
    CopyPath(name, c.name);
    EXPECT_EQ(c.accepted, ForceModelExtension(name)) << c.name;
    EXPECT_STREQ(c.result, name) << c.name;
  }
}

// The limit is 255 characters. 252 letters plus the four of ".fmd" make 256, so the name is
// refused and stays untouched. With 251 letters the ".x" is replaced first, and 251 + 4 = 255 just
// fits.
TEST_F(DocumentLifeTest, ForceModelExtensionRefusesANameThatWouldNotFit) {
  char name[kPathBufferSize];
  CopyPath(name, std::string(252, 'p').c_str());
  EXPECT_EQ(0, ForceModelExtension(name));
  EXPECT_EQ(std::string(252, 'p'), name);
  CopyPath(name, (std::string(251, 'p') + ".x").c_str());
  EXPECT_EQ(1, ForceModelExtension(name));
  EXPECT_EQ(std::string(251, 'p') + ".fmd", name);
}

TEST_F(DocumentLifeTest, TitleNamesTheDocumentUnlessUntitled) {
  // "*.fmd" is the name an untitled document carries, so the title shows the program name alone.
  SetDocumentTitle("*.fmd");
  EXPECT_EQ("KVN Model Editor", fake::state.title);
  SetDocumentTitle("plane.fmd");
  EXPECT_EQ("KVN Model Editor - plane.fmd", fake::state.title);
  // The prefix takes 19 characters, so this title is 274 long: it has to be built in something
  // larger than a path buffer, or the end of the name would be lost.
  const std::string longest(255, 'n');
  SetDocumentTitle(longest.c_str());
  EXPECT_EQ("KVN Model Editor - " + longest, fake::state.title);
}

// A name may hold a line break or a right-to-left override: the title and the warnings show it
// on one line, as the file lists do, lest it pass for another name.
TEST_F(DocumentLifeTest, TheNameIsShownOnOneLineInTheTitleAndTheWarnings) {
  SetDocumentTitle("two\nlines.fmd");
  EXPECT_EQ("KVN Model Editor - two\\nlines.fmd", fake::state.title);

  fake::state.file_lists[dir_ + "/*.fmd"] = {"gone\x1b[2J.fmd"};
  OpenScript(0);
  OpenDocument();
  // A find result of 0 means the warning begins with this text. What follows the line break is
  // left open here.
  EXPECT_EQ(0u, fake::state.warnings.at(0).find(
                    "KVN Model Editor: Warning: Could not read model file 'gone\\x1b[2J.fmd'\n"));

  // A file that opens: its name in the title, and in the warning that it ends early.
  const std::string evil = "evil\xe2\x80\xaepmf.fmd";
  WriteJet();
  const std::string whole = ReadFile("jet.fmd");
  // Cutting the file just before restart_alt makes one that still opens but draws a warning, so a
  // single Open shows the name both in the title and in a warning.
  WriteFile(evil, whole.substr(0, whole.find("restart_alt")));
  fake::state.warnings.clear();
  fake::state.file_lists[dir_ + "/*.fmd"] = {evil};
  OpenScript(0);
  OpenDocument();
  EXPECT_STREQ(evil.c_str(), document.current_path);  // the name itself keeps its bytes
  EXPECT_EQ("KVN Model Editor - evil\\u202epmf.fmd", fake::state.title);
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_EQ(0u, fake::state.warnings[0].find(
                    "KVN Model Editor: Warning: Model file 'evil\\u202epmf.fmd' ends early"));

  fake::state.warnings.clear();
  ReadBlueprintPicture("gone\nplan.png");
  EXPECT_EQ(0u, fake::state.warnings.at(0).find(
                    "KVN Model Editor: Warning: Could not load the blueprint picture "
                    "'gone\\nplan.png': "));
}

// OK on the untouched "*.fmd" is refused by the rule for names that begin with an asterisk. That
// counts as no save: there is no warning and no file, and the document stays changed. The format
// check box is taken over before the name is judged.
TEST_F(DocumentLifeTest, UntitledSaveOpensSaveAsAndAnUnchangedNameWritesNothing) {
  document.dirty = 1;
  fake::state.dialog_scripts.push_back([] {
    EXPECT_EQ("*.fmd", fake::Find(kIdNameBox).text);
    fake::Click(kIdNewModelFile);
    fake::PressOk();
  });
  SaveDocument();
  EXPECT_EQ("DIALOG_14", fake::state.dialogs.at(0).name);
  EXPECT_EQ(2, document.format_version);  // set although the name was refused
  EXPECT_EQ(1, document.dirty);
  EXPECT_STREQ("*.fmd", document.current_path);
  EXPECT_TRUE(fake::state.warnings.empty());
  EXPECT_TRUE(Listing().empty());
}

TEST_F(DocumentLifeTest, SaveAsWritesIntoTheProjectDirectoryAndNamesTheDocument) {
  document.dirty = 1;
  // The name is typed without an extension, and Save As adds ".fmd" before it writes the file and
  // names the document.
  SaveAsScript("plane", true);
  EXPECT_EQ(1, SaveDocumentAs());
  EXPECT_TRUE(Exists("plane.fmd"));
  EXPECT_STREQ("plane.fmd", document.current_path);
  EXPECT_EQ("KVN Model Editor - plane.fmd", fake::state.title);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(0, fake::state.repaints);  // Save As does not repaint

  // The file is a version-2 file: loading it back says so.
  document.format_version = 1;
  // The version was put to 1 just before the load, so the 2 expected next comes from the file's
  // own header.
  ASSERT_EQ(1, LoadModelFile("plane.fmd"));
  EXPECT_EQ(2, document.format_version);
}

TEST_F(DocumentLifeTest, SaveAsCancelledChangesNothing) {
  document.dirty = 1;
  CopyPath(document.current_path, "old.fmd");
  CancelScript();
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_STREQ("old.fmd", document.current_path);
  EXPECT_EQ(1, document.dirty);
  EXPECT_TRUE(Listing().empty());
}

TEST_F(DocumentLifeTest, NamedSaveWritesWithoutAskingInTheDocumentsVersion) {
  CopyPath(document.current_path, "jet.fmd");
  document.dirty = 1;
  document.format_version = 2;
  SaveDocument();
  EXPECT_TRUE(fake::state.dialogs.empty());
  EXPECT_TRUE(Exists("jet.fmd"));
  EXPECT_EQ(0, document.dirty);
  document.format_version = 1;
  ASSERT_EQ(1, LoadModelFile("jet.fmd"));
  EXPECT_EQ(2, document.format_version);
}

// A write that fails must not pass for a save: the changes would be thrown away by the exit,
// close or log-off that follows.
TEST_F(DocumentLifeTest, AFailedWriteIsReportedAndKeepsTheChanges) {
  // This folder does not exist, so every write in this test fails. The path ends in a slash
  // because file names are appended to it directly.
  CopyPath(document.project_dir, (dir_ + "/missing/").c_str());
  CopyPath(document.current_path, "jet.fmd");
  SetDocumentTitle(document.current_path);
  document.dirty = 1;

  SaveDocument();
  EXPECT_EQ(1, document.dirty);
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_EQ("KVN Model Editor: Warning: Could not write model file 'jet.fmd'\n" +
                std::string(kNoSuchFolder),
            fake::state.warnings[0]);

  // Save As returns to its dialog with the name as typed; Cancel there saves nothing.
  SaveAsScript("plane");
  // The second script answers the dialog that comes back after the failed write. The name box has
  // "plane" as it was typed, although the write was tried as "plane.fmd".
  fake::state.dialog_scripts.push_back([] {
    EXPECT_EQ("plane", fake::Find(kIdNameBox).text);
    fake::PressCancel();
  });
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_EQ(2u, fake::state.dialogs.size());
  EXPECT_EQ(1, document.dirty);
  // Name and title change only after a successful write, so a failed Save As leaves the document
  // tied to its earlier file.
  EXPECT_STREQ("jet.fmd", document.current_path);
  EXPECT_EQ("KVN Model Editor - jet.fmd", fake::state.title);
  EXPECT_EQ("KVN Model Editor: Warning: Could not write model file 'plane.fmd'\n" +
                std::string(kNoSuchFolder),
            fake::state.warnings.at(1));

  fake::state.answers = {kAnswerYes};
  SaveAsScript("plane");
  CancelScript();
  // Yes followed by a failed save and a cancelled dialog has to come back as Cancel. Returning Yes
  // would let the caller go on and drop the changes.
  EXPECT_EQ(kAnswerCancel, AskSaveChanges());
}

TEST_F(DocumentLifeTest, AReadOnlyFileIsNotWrittenAndTheWarningSaysWhy) {
  WriteJet();
  fs::permissions(PathOf("jet.fmd"), fs::perms::owner_write | fs::perms::group_write |
                                         fs::perms::others_write,
                  fs::perm_options::remove);
  // The file holds 12345 lb while flight_model is back at its earlier weight, so a write that got
  // through would show as a difference in the contents.
  const std::string before = ReadFile("jet.fmd");
  CopyPath(document.current_path, "jet.fmd");
  document.format_version = 2;
  document.dirty = 1;
  SaveDocument();
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(before, ReadFile("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"KVN Model Editor: Warning: Could not write model file "
                                     "'jet.fmd'\n" + std::string(kNoPermission)},
            fake::state.warnings);
}

TEST_F(DocumentLifeTest, ANameTooLongForTheExtensionIsReportedAndNotSaved) {
  document.dirty = 1;
  // 252 letters and the extension come to 256 characters, one over the limit, so the name is
  // turned down before any file is made. Unlike a name with an asterisk, this one gets a warning.
  SaveAsScript(std::string(252, 'p'));
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_EQ(1, document.dirty);
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("is too long"));
  EXPECT_TRUE(Listing().empty());
}

// AskSaveChanges returns No without opening a dialog, and Yes only when Save As has really written
// the file. A cancelled Save As turns the answer into Cancel, which tells the caller to stop.
TEST_F(DocumentLifeTest, PromptAnswersAndTheSaveAsBehindYes) {
  document.dirty = 1;
  fake::state.answers = {kAnswerNo};
  EXPECT_EQ(kAnswerNo, AskSaveChanges());
  EXPECT_EQ("KVN Model Editor: Save current changes?", fake::state.questions.at(0));
  EXPECT_TRUE(fake::state.dialogs.empty());

  fake::state.answers = {kAnswerYes};
  CancelScript();
  EXPECT_EQ(kAnswerCancel, AskSaveChanges());
  EXPECT_EQ(1, document.dirty);

  // Even a named document is offered Save As, never a plain Save.
  CopyPath(document.current_path, "jet.fmd");
  fake::state.answers = {kAnswerYes};
  SaveAsScript("plane");
  EXPECT_EQ(kAnswerYes, AskSaveChanges());
  EXPECT_EQ("DIALOG_14", fake::state.dialogs.back().name);
  EXPECT_EQ(0, document.dirty);
  EXPECT_TRUE(Exists("plane.fmd"));
  EXPECT_FALSE(Exists("jet.fmd"));
}

// A file cut short opens as far as it goes, with one warning naming where it ends.
TEST_F(DocumentLifeTest, OpenOfAFileThatEndsEarlyWarnsOnce) {
  WriteJet();
  const std::string whole = ReadFile("jet.fmd");
  WriteFile("jet.fmd", whole.substr(0, whole.find("restart_alt")));
  OpenScript(0);
  OpenDocument();
  EXPECT_STREQ("jet.fmd", document.current_path);
  // The weight stands before the cut and is read from the file. restart_alt stands after it and
  // takes its default, yet filling in defaults does not mark the document as changed.
  EXPECT_EQ(12345, flight_model.airframe_weight);
  EXPECT_EQ(kModelDefaults.restart_alt, flight_model.restart_alt);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(std::vector<std::string>{"KVN Model Editor: Warning: Model file 'jet.fmd' ends early: "
                                     "it has no restart_alt, which takes its default value, as "
                                     "does everything after it"},
            fake::state.warnings);

  fake::state.warnings.clear();
  WriteJet();  // whole again
  OpenScript(0);
  OpenDocument();
  EXPECT_TRUE(fake::state.warnings.empty());
}

TEST_F(DocumentLifeTest, OpenLoadsTheChosenFileAndNamesTheDocument) {
  WriteJet();
  OpenScript(0);
  OpenDocument();
  // The directory is listed with the same pattern under which SetUp stored the file names. Another
  // pattern would find no entry in file_lists.
  EXPECT_EQ("list " + dir_ + "/*.fmd", fake::state.log.at(1));
  EXPECT_STREQ("jet.fmd", document.current_path);
  EXPECT_EQ("KVN Model Editor - jet.fmd", fake::state.title);
  EXPECT_EQ(12345, flight_model.airframe_weight);
  EXPECT_EQ(2, document.format_version);
  EXPECT_EQ(1, fake::state.repaints);
  EXPECT_TRUE(fake::state.questions.empty());

  // Save As of a version-2 document starts with "New model file" checked.
  fake::state.dialog_scripts.push_back([] {
    EXPECT_EQ("jet.fmd", fake::Find(kIdNameBox).text);
    EXPECT_EQ(1, fake::Find(kIdNewModelFile).checked);
    fake::PressCancel();
  });
  SaveDocumentAs();
}

// Answering No does not throw anything away by itself: the changes are replaced only when another
// file is loaded, so cancelling the file list afterwards still leaves them intact and marked. The
// view is repainted once all the same.
TEST_F(DocumentLifeTest, OpenWithChangesAnsweredNoThenCancelledKeepsThem) {
  document.dirty = 1;
  flight_model.airframe_weight = 777;
  fake::state.answers = {kAnswerNo};
  CancelScript();
  OpenDocument();
  EXPECT_EQ(1u, fake::state.questions.size());
  EXPECT_EQ("DIALOG_5", fake::state.dialogs.at(0).name);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(777, flight_model.airframe_weight);
  EXPECT_EQ(1, fake::state.repaints);
}

// A cancelled Save As ends Open before its file list appears. The one dialog recorded is Save As,
// and there is no repaint, while an Open cancelled at the list repaints once.
TEST_F(DocumentLifeTest, OpenWithChangesAnsweredYesAndSaveAsCancelledIsAbandoned) {
  document.dirty = 1;
  fake::state.answers = {kAnswerYes};
  CancelScript();
  OpenDocument();
  ASSERT_EQ(1u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_14", fake::state.dialogs[0].name);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(0, fake::state.repaints);
}

TEST_F(DocumentLifeTest, OpenWithChangesAnsweredYesSavesThenOffersTheList) {
  WriteJet();
  document.dirty = 1;
  fake::state.answers = {kAnswerYes};
  // The order matters: the first script serves the Save As behind Yes, the second the file list
  // that follows it.
  SaveAsScript("mine");
  CancelScript();
  OpenDocument();
  EXPECT_TRUE(Exists("mine.fmd"));
  EXPECT_EQ(0, document.dirty);
  ASSERT_EQ(2u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_5", fake::state.dialogs[1].name);
  // The save has already named the document, and cancelling the list does not undo that.
  EXPECT_STREQ("mine.fmd", document.current_path);
  EXPECT_EQ(1, fake::state.repaints);
}

TEST_F(DocumentLifeTest, AFailedOpenWarnsAndKeepsTheDocument) {
  CopyPath(document.current_path, "mine.fmd");
  SetDocumentTitle(document.current_path);
  document.dirty = 1;
  flight_model.airframe_weight = 777;
  // The list offers a file that was never written, so the choice succeeds and the read fails.
  // Records, name, title and the changed mark must all survive the attempt.
  fake::state.file_lists[dir_ + "/*.fmd"] = {"gone.fmd"};
  fake::state.answers = {kAnswerNo, kAnswerNo};
  OpenScript(0);
  OpenDocument();
  EXPECT_EQ(std::string("KVN Model Editor: Warning: Could not read model file 'gone.fmd'\n") +
                kNoSuchFile,
            fake::state.warnings.at(0));
  EXPECT_STREQ("mine.fmd", document.current_path);
  EXPECT_EQ("KVN Model Editor - mine.fmd", fake::state.title);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(777, flight_model.airframe_weight);
  EXPECT_EQ(1, fake::state.repaints);
}

// The second line of the warning says what the read met, in the words fmdtool uses.
TEST_F(DocumentLifeTest, AFailedOpenSaysWhyOnASecondLine) {
  WriteFile("empty.fmd", "");
  WriteFile("junk.fmd", "no model here\r\n");
  std::filesystem::create_directory(PathOf("folder.fmd"));
  // The project folder, its slash and this name together come to 257 characters, whatever the
  // length of dir_, which is two over the limit. dir_ itself must be shorter than 256 for the
  // subtraction to hold.
  const std::string too_long(256 - dir_.size(), 'n');
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"empty.fmd", "empty file"},
      {"junk.fmd", "not a model file: its header gives no version number"},
      {"folder.fmd", kFolder},
      {too_long, "the name and the project folder together are longer than 255 characters"},
  };
  for (const auto& c : cases) {
    // Clearing the warnings on each pass keeps the count at one per case, and the replaced list
    // puts the case's own file at index 0.
    fake::state.warnings.clear();
    fake::state.file_lists[dir_ + "/*.fmd"] = {c.name};
    OpenScript(0);
    OpenDocument();
    ASSERT_EQ(1u, fake::state.warnings.size()) << c.name;
    EXPECT_EQ("KVN Model Editor: Warning: Could not read model file '" + c.name + "'\n" +
                  c.reason,
              fake::state.warnings[0]);
  }
  EXPECT_STREQ("*.fmd", document.current_path);
}

// The weight is changed without marking the document, so New sees nothing to save and asks
// nothing. The format version is the one setting that is expected to survive the reset here.
TEST_F(DocumentLifeTest, NewWithoutChangesResetsWithoutAskingAndResetsTheZoom) {
  CopyPath(document.current_path, "jet.fmd");
  document.format_version = 2;
  flight_model.airframe_weight = 777;
  SetZoomLevel(5);
  // SetZoomLevel has logged menu checks of its own. They are dropped here because the log is
  // compared as a whole below, in order: title, all five zoom items cleared, the one for 100 %
  // checked, then the repaint.
  fake::state.log.clear();
  NewDocument();
  EXPECT_TRUE(fake::state.questions.empty());
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(2, document.format_version);
  EXPECT_STREQ("*.fmd", document.current_path);
  const std::vector<std::string> expected = {
      "title KVN Model Editor", "check 1017 0", "check 1018 0", "check 1019 0",
      "check 1020 0",           "check 1021 0", "check 1019 1", "repaint"};
  EXPECT_EQ(expected, fake::state.log);
}

// New with unsaved changes asks as Open does: one menu click must not throw work away.
TEST_F(DocumentLifeTest, NewWithChangesAsksFirst) {
  const struct {
    const char* what;
    int answer;
    const char* save_as;  // the name typed into Save As, "" for Cancel, nullptr for no dialog
    bool reset;
    bool written;
  } cases[] = {
      {"No discards the changes", kAnswerNo, nullptr, true, false},
      {"Cancel keeps everything", kAnswerCancel, nullptr, false, false},
      {"Yes saves, then resets", kAnswerYes, "mine", true, true},
      {"Yes with Save As cancelled keeps everything", kAnswerYes, "", false, false},
      {"Yes with a refused name keeps everything", kAnswerYes, "*.fmd", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so questions, answers and scripts left by the case before are
    // cleared by hand.
    fake::Reset();
    std::error_code ignored;
    // A mine.fmd from an earlier case would make the check for a written file pass falsely.
    // Usually there is none, and the error code form of remove does not throw.
    fs::remove(PathOf("mine.fmd"), ignored);
    CopyPath(document.current_path, "jet.fmd");
    SetDocumentTitle(document.current_path);
    // Unlike setting dirty directly, this call also puts the " *" into the title, which the kept
    // cases look for. It follows SetDocumentTitle so that the mark is added to the right name.
    MarkDocumentChanged();
    flight_model.airframe_weight = 777;
    SetZoomLevel(5);
    fake::state.answers = {c.answer};
    // A null save_as queues no script, an empty one queues a Cancel, and other text is typed and
    // confirmed. The null test comes first because *c.save_as must not be read through a null
    // pointer.
    if (c.save_as && *c.save_as) SaveAsScript(c.save_as);
    if (c.save_as && !*c.save_as) CancelScript();
    // Setting up the zoom has already repainted and checked menu items. Starting from zero leaves
    // only what New itself causes.
    fake::state.repaints = 0;
    fake::state.menu_checks.clear();

    NewDocument();
    EXPECT_EQ(std::vector<std::string>{"KVN Model Editor: Save current changes?"},
              fake::state.questions);
    EXPECT_EQ(c.written, Exists("mine.fmd"));
    if (c.reset) {
      EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
      EXPECT_EQ(0, document.dirty);
      EXPECT_STREQ("*.fmd", document.current_path);
      EXPECT_EQ("KVN Model Editor", fake::state.title);
      EXPECT_EQ(1.0f, view_state.zoom);
      EXPECT_EQ(1, fake::state.repaints);
    } else {
      EXPECT_EQ(777, flight_model.airframe_weight);
      EXPECT_EQ(1, document.dirty);
      EXPECT_STREQ("jet.fmd", document.current_path);
      EXPECT_EQ("KVN Model Editor - jet.fmd *", fake::state.title);
      EXPECT_EQ(2.0f, view_state.zoom);
      EXPECT_EQ(0, fake::state.repaints);
      // An empty record shows that the zoom was not touched at all, which the zoom value alone
      // could not tell from a reset that was undone.
      EXPECT_TRUE(fake::state.menu_checks.empty());
    }
  }
}

}  // namespace
