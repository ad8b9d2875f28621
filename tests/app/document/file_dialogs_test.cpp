#include "app/document/file_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "app/help/about_dialog.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

class FileDialogsTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    CopyPath(document.project_dir, "/models/");
    fake::state.file_lists["/models/*.fmd"] = {"jet.fmd", "glider.fmd", "biplane.fmd"};
  }
};

TEST_F(FileDialogsTest, OpenListsThePatternAndReturnsTheChosenBareName) {
  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] {
    EXPECT_EQ(3u, fake::Find(kIdOpenFileList).list.size());
    fake::Select(kIdOpenFileList, 1);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToOpen());
  EXPECT_STREQ("glider.fmd", dialog_path);
  EXPECT_EQ("DIALOG_5", fake::state.dialogs.at(0).name);
}

// The open list starts with its first name selected, so OK opens it; only in an empty list
// does OK with nothing selected keep the dialog open, Cancel then ending it with the pattern kept.
TEST_F(FileDialogsTest, OpenStartsOnItsFirstNameAndAnEmptyListStaysOpen) {
  fake::state.file_lists["/models/*.fmd"] = {"a.fmd", "b.fmd"};
  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] { fake::PressOk(); });
  EXPECT_EQ(1, ChooseFileToOpen());
  EXPECT_STREQ("a.fmd", dialog_path);

  fake::state.file_lists["/models/*.fmd"] = {};
  CopyPath(dialog_path, "/models/*.fmd");
  bool open_after_ok = false;
  fake::state.dialog_scripts.push_back([&] {
    fake::PressOk();
    open_after_ok = fake::DialogRunning();
    fake::PressCancel();
  });
  EXPECT_EQ(0, ChooseFileToOpen());
  EXPECT_TRUE(open_after_ok);
  EXPECT_STREQ("/models/*.fmd", dialog_path);
}

// Where the keyboard starts: Open on its list, Save As in the name box with the text selected,
// the parameter dialogs in their first box with its text selected.
TEST_F(FileDialogsTest, EachDialogStartsWhereTheUserTypesFirst) {
  fake::state.file_lists["/models/*.fmd"] = {"a.fmd"};
  CopyPath(dialog_path, "/models/*.fmd");
  ChooseFileToOpen();
  ChooseFileToSave();
  OpenPropertiesDialog();
  OpenPowerPlantDialog();
  const struct {
    const char* dialog;
    int focus;
    bool text_selected;
  } expected[] = {{"DIALOG_5", kIdOpenFileList, false},
                  {"DIALOG_14", kIdNameBox, true},
                  {"DIALOG_3", kIdDryWeight, true},
                  {"DIALOG_7", kIdNumEngines, true}};
  ASSERT_EQ(4u, fake::state.dialogs.size());
  for (size_t i = 0; i < 4; ++i) {
    const fake::DialogRun& run = fake::state.dialogs[i];
    EXPECT_EQ(expected[i].dialog, run.name);
    EXPECT_EQ(expected[i].focus, run.first_focus) << run.name;
    EXPECT_EQ(expected[i].text_selected, run.first_focus_selects_text) << run.name;
  }
}

// Tab reaching the open list selects its first name when none is, so that Enter opens it;
// a name already picked stays. The Save As list, reached, selects nothing: the typed name stays.
TEST_F(FileDialogsTest, ReachingTheOpenListSelectsItsFirstNameTheSaveListNone) {
  fake::state.file_lists["/models/*.fmd"] = {"a.fmd", "b.fmd"};
  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Focus(kIdOpenFileList);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToOpen());
  EXPECT_STREQ("a.fmd", dialog_path);

  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 1);
    fake::Focus(kIdOpenFileList);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToOpen());
  EXPECT_STREQ("b.fmd", dialog_path);

  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] {  // an empty list: nothing to select, OK stays
    fake::Find(kIdOpenFileList).list.clear();
    fake::Focus(kIdOpenFileList);
    fake::PressOk();
    fake::PressCancel();
  });
  EXPECT_EQ(0, ChooseFileToOpen());

  CopyPath(dialog_path, "typed.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Focus(kIdSaveFileList);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToSave());
  EXPECT_STREQ("typed.fmd", dialog_path);
  EXPECT_EQ(-1, fake::state.dialogs.back().controls[kIdSaveFileList].selection);
}

TEST_F(FileDialogsTest, OpenCancelledOrClosedReturnsZero) {
  CopyPath(dialog_path, "/models/*.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 0);
    fake::PressCancel();
  });
  EXPECT_EQ(0, ChooseFileToOpen());
  EXPECT_STREQ("/models/*.fmd", dialog_path);
  EXPECT_EQ(0, ChooseFileToOpen());  // no script: the dialog is destroyed
}

TEST_F(FileDialogsTest, SaveStartsFromTheNameTheVersionAndTheProjectList) {
  for (int version : {1, 2}) {
    document.format_version = version;
    CopyPath(dialog_path, version == 1 ? "*.fmd" : "plane.fmd");
    fake::state.dialog_scripts.push_back([version] {
      EXPECT_EQ(version == 1 ? "*.fmd" : "plane.fmd", fake::Find(kIdNameBox).text);
      EXPECT_EQ(version == 2 ? 1 : 0, fake::Find(kIdNewModelFile).checked);
      EXPECT_EQ(3u, fake::Find(kIdSaveFileList).list.size());
      fake::PressCancel();
    });
    EXPECT_EQ(0, ChooseFileToSave());
    EXPECT_EQ(version, document.format_version);
  }
  // The listing pattern is the project directory's, and dialog_path is not rewritten by it.
  EXPECT_EQ("list /models/*.fmd", fake::state.log.at(1));
  EXPECT_STREQ("plane.fmd", dialog_path);
}

TEST_F(FileDialogsTest, SavePickingANameFillsTheNameBoxAndCancelKeepsTheVersion) {
  CopyPath(dialog_path, "*.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdSaveFileList, 2);
    EXPECT_EQ("biplane.fmd", fake::Find(kIdNameBox).text);
    fake::Click(kIdNewModelFile);
    fake::PressCancel();
  });
  EXPECT_EQ(0, ChooseFileToSave());
  EXPECT_EQ(1, document.format_version);
  EXPECT_STREQ("biplane.fmd", dialog_path);
}

TEST_F(FileDialogsTest, SaveOkTakesTheTypedNameAndTheVersion) {
  CopyPath(dialog_path, "*.fmd");
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdNameBox, "*.fmd");
    fake::Click(kIdNewModelFile);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToSave());
  EXPECT_STREQ("*.fmd", dialog_path);  // refused later, but the version is already set
  EXPECT_EQ(2, document.format_version);

  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdNameBox, std::string(300, 'n'));
    fake::Click(kIdNewModelFile);
    fake::PressOk();
  });
  EXPECT_EQ(1, ChooseFileToSave());
  EXPECT_EQ(std::string(254, 'n'), dialog_path);
  EXPECT_EQ(1, document.format_version);
}

class AboutBoxTest : public CoreFixture {};

// OK closes it, and so does Cancel: Escape, the caption's close button and Alt+F4.
TEST_F(AboutBoxTest, OkAndCancelCloseIt) {
  fake::state.dialog_scripts.push_back([] { fake::PressOk(); });
  fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
  ShowAboutBox();
  ShowAboutBox();
  ASSERT_EQ(2u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_1", fake::state.dialogs[0].name);
  EXPECT_EQ(1, fake::state.dialogs[0].result);
  EXPECT_EQ(0, fake::state.dialogs[1].result);
  EXPECT_FALSE(fake::DialogRunning());
}

}  // namespace
