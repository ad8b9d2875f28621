// The two questions of Save As: replacing another file, and a version-2 document saved as
// version 1 where that loses values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/document_life.h"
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
  EXPECT_NE(std::string::npos, question.find("autopilot 1 (reads back as 0)")) << question;
  EXPECT_NE(std::string::npos, question.find("restart_alt 4321")) << question;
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

TEST_F(SaveAsQuestionsTest, AVersion1DocumentOrAVersion2SaveNeverAsksAboutLosses) {
  flight_model.autopilot = 1;  // lost by version 1, but the document is version 1 already
  Script("first", false);
  EXPECT_EQ(1, SaveDocumentAs());
  document.format_version = 2;
  Script("second", true);
  EXPECT_EQ(1, SaveDocumentAs());
  EXPECT_TRUE(fake::state.questions.empty());
}

}  // namespace
