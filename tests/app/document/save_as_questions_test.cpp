// The two questions of Save As: replacing another file, and a version-2 document saved as
// version 1 where that loses values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/document_life.h"
#include "app/document/version1_question.h"
#include "app/files/model_file.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

constexpr const char* kReplaceQuestion =
    "KVN Model Editor: 'other.fmd' already exists. Replace it?";

class SaveAsQuestionsTest : public ModelFileFixture {
 protected:
  // Types the name, sets "New model file" as asked and presses OK; what the dialog showed on
  // opening is noted in `shown`.
  void Script(const std::string& name, bool new_model_file) {
    fake::state.dialog_scripts.push_back([this, name, new_model_file] {
      shown_.push_back(fake::Find(kIdNameBox).text +
                       (fake::Find(kIdNewModelFile).checked ? " [new]" : " [old]"));
      fake::Type(kIdNameBox, name);
      if (new_model_file != (fake::Find(kIdNewModelFile).checked != 0)) {
        fake::Click(kIdNewModelFile);
      }
      fake::PressOk();
    });
  }
  void CancelScript() {
    fake::state.dialog_scripts.push_back([this] {
      shown_.push_back(fake::Find(kIdNameBox).text +
                       (fake::Find(kIdNewModelFile).checked ? " [new]" : " [old]"));
      fake::PressCancel();
    });
  }

  std::vector<std::string> shown_;
};

TEST_F(SaveAsQuestionsTest, AnotherExistingFileIsReplacedOnlyAfterYes) {
  const struct {
    const char* what;
    int answer;  // 0: the second dialog is cancelled
    bool replaced;
  } cases[] = {
      {"Yes replaces it", kAnswerYes, true},
      {"No returns to the dialog with the typed name", kAnswerNo, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("other.fmd", "keep me");
    shown_.clear();
    fake::state.questions.clear();
    CopyPath(document.current_path, "mine.fmd");
    MarkDocumentChanged();
    fake::state.answers = {c.answer};
    Script("other", false);
    if (!c.replaced) CancelScript();

    EXPECT_EQ(c.replaced ? 1 : 0, SaveDocumentAs());
    EXPECT_EQ(std::vector<std::string>{kReplaceQuestion}, fake::state.questions);
    EXPECT_EQ(c.replaced, ReadFile("other.fmd") != "keep me");
    if (c.replaced) {
      EXPECT_EQ(std::vector<std::string>{"mine.fmd [old]"}, shown_);
      EXPECT_STREQ("other.fmd", document.current_path);
      EXPECT_EQ(0, document.dirty);
    } else {
      EXPECT_EQ((std::vector<std::string>{"mine.fmd [old]", "other [old]"}), shown_);
      EXPECT_STREQ("mine.fmd", document.current_path);
      EXPECT_EQ(1, document.dirty);
      EXPECT_EQ("KVN Model Editor - mine.fmd *", fake::state.title);
    }
  }
}

TEST_F(SaveAsQuestionsTest, TheDocumentsOwnFileOrANewNameAsksNothing) {
  WriteFile("mine.fmd", "old contents");
  CopyPath(document.current_path, "mine.fmd");
  Script("mine", false);
  EXPECT_EQ(1, SaveDocumentAs());
  Script("fresh", false);
  EXPECT_EQ(1, SaveDocumentAs());
  SaveDocument();  // Save of a named document asks nothing either
  EXPECT_TRUE(fake::state.questions.empty());
  EXPECT_NE("old contents", ReadFile("mine.fmd"));
  EXPECT_NE("", ReadFile("fresh.fmd"));
}

TEST_F(SaveAsQuestionsTest, AVersion2DocumentSavedAsVersion1NamesWhatIsLost) {
  document.format_version = 2;
  flight_model.autopilot = 1;
  flight_model.restart_alt = 4321;
  CopyPath(document.current_path, "jet.fmd");

  // No: back to the dialog with the typed name and "New model file" checked again.
  fake::state.answers = {kAnswerNo};
  Script("old", false);
  CancelScript();
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_EQ((std::vector<std::string>{"jet.fmd [new]", "old [new]"}), shown_);
  EXPECT_EQ(2, document.format_version);
  ASSERT_EQ(1u, fake::state.questions.size());
  const std::string& question = fake::state.questions[0];
  // Named by the dialogs' labels, with the values as the dialogs show them.
  EXPECT_NE(std::string::npos, question.find("\nAutopilot: Yes (reads back as No)\n")) << question;
  EXPECT_NE(std::string::npos, question.find("\nRestart Height: 4321 (reads back as 50000)\n"))
      << question;
  EXPECT_NE(std::string::npos, question.find("Save as version 1 all the same?")) << question;
  EXPECT_TRUE(Listing().empty());

  // Yes: written as version 1; from then on the document is version 1 and never asks.
  fake::state.questions.clear();
  fake::state.answers = {kAnswerYes};
  Script("old", false);
  EXPECT_EQ(1, SaveDocumentAs());
  EXPECT_EQ(1u, fake::state.questions.size());
  EXPECT_EQ(1, document.format_version);
  EXPECT_EQ(0u, ReadFile("old.fmd").find("KVN_Model 1\r\n"));
  Script("older", false);
  EXPECT_EQ(1, SaveDocumentAs());
  EXPECT_EQ(1u, fake::state.questions.size());
}

TEST_F(SaveAsQuestionsTest, AnUntouchedDocumentOrAVersion2SaveNeverAsksAboutLosses) {
  Script("first", false);  // a new document, version 1, as it was made
  EXPECT_EQ(1, SaveDocumentAs());
  flight_model.autopilot = 1;  // lost by version 1, but the document is version 2 now
  document.format_version = 2;
  Script("second", true);
  EXPECT_EQ(1, SaveDocumentAs());
  SaveDocument();
  EXPECT_TRUE(fake::state.questions.empty());
}

// A version-1 document's idle thrust and restart height can be typed, but its file does not
// keep them: what the user changed is named before it is written away.
TEST_F(SaveAsQuestionsTest, AVersion1SaveNamesTheValuesTheUserChanged) {
  constexpr const char* kQuestion =
      "KVN Model Editor: The old model file (version 1) does not keep these values:\n\n"
      "Thrust Produced: Idle: 1200 (reads back as 600)\n"
      "Restart Height: 20000 (reads back as 50000)\n\n"
      "Save as version 1 all the same?";
  CopyPath(document.current_path, "old.fmd");
  flight_model.autopilot = 1;  // as opened: lost already, so not the user's to lose now
  NoteDocumentUnchangedContent();
  flight_model.idle_thrust = 1200;
  flight_model.restart_alt = 20000;
  MarkDocumentChanged();

  // Save, No: nothing is written.
  fake::state.answers = {kAnswerNo};
  SaveDocument();
  EXPECT_EQ(std::vector<std::string>{kQuestion}, fake::state.questions);
  EXPECT_TRUE(Listing().empty());
  EXPECT_EQ(1, document.dirty);

  // Save As, No: back to the dialog with the typed name, as for the other questions.
  fake::state.answers = {kAnswerNo};
  Script("older", false);
  CancelScript();
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_EQ((std::vector<std::string>{"old.fmd [old]", "older [old]"}), shown_);
  EXPECT_EQ(2u, fake::state.questions.size());
  EXPECT_TRUE(Listing().empty());

  // Yes: written as version 1; once saved, the same values are not asked about again.
  fake::state.answers = {kAnswerYes};
  SaveDocument();
  EXPECT_EQ(3u, fake::state.questions.size());
  EXPECT_EQ(0u, ReadFile("old.fmd").find("KVN_Model 1\r\n"));
  EXPECT_EQ(0, document.dirty);
  SaveDocument();
  EXPECT_EQ(3u, fake::state.questions.size());
}

}  // namespace
