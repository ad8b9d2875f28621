// The blueprint in the editor: its commands, its mouse editing and its side file, on the
// recording fake.
#include "view/blueprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/blueprint/blueprint_commands.h"
#include "app/document/document_life.h"
#include "app/files/blueprint_file.h"
#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "app/startup/main_window.h"
#include "model/outline.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_files.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

namespace fs = std::filesystem;

class BlueprintEditingTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    UpdateLayout(464, 496);  // as the window lays it out, so that a load moves no origin
    fs::create_directory(PathOf("drawings"));
    WriteFile("drawings/plan.png", FakePicture(666, 200, 0x204060));
  }

  // Display > Blueprint > Load Blueprint..., choosing the file.
  void Load(const std::string& path) {
    fake::state.chosen_files.push_back(path);
    HandleCommand(kCommandLoadBlueprint);
  }

  static void Mouse(WindowMessage message, int x, int y, int shift = 0, int left = 0) {
    WindowEvent e{message};
    e.x = int16_t(x);
    e.y = int16_t(y);
    e.modifiers = shift ? kModifierShift : 0;
    e.left_button_down = left;
    MainWindowProc(e);
  }

  static void Click(int x, int y) {
    Mouse(kLeftButtonDown, x, y);
    Mouse(kLeftButtonUp, x, y);
  }
  // A click at a model position.
  static void ClickAt(int mx, int my) { Click(ModelToScreenX(mx), ModelToScreenY(my)); }

  static void SaveAs(const std::string& name) {
    fake::state.dialog_scripts.push_back([name] {
      fake::Type(kIdNameBox, name);
      fake::PressOk();
    });
    HandleCommand(kCommandSaveAs);
  }

  void Open(const std::string& name) {
    fake::state.file_lists[dir_ + "/*.fmd"] = {name};
    fake::state.dialog_scripts.push_back([] {
      fake::Select(kIdOpenFileList, 0);
      fake::PressOk();
    });
    HandleCommand(kCommandOpen);
  }

  static MessageResult HandleCommand(int command) {
    WindowEvent e{kWindowCommand};
    e.command = command;
    return MainWindowProc(e);
  }
};

TEST_F(BlueprintEditingTest, LoadPlacesThePictureAtTheFuselagesLengthAndMarksTheDocument) {
  Load(PathOf("drawings/plan.png"));
  ASSERT_TRUE(blueprint.present);
  ASSERT_TRUE(blueprint.picture);
  EXPECT_EQ(
      "Load Blueprint|Pictures (PNG, JPEG, BMP)|"
      "*.png;*.jpg;*.jpeg;*.bmp;*.PNG;*.JPG;*.JPEG;*.BMP|" +
          dir_ + "/",
      fake::state.file_questions.at(0));
  // 666 pixels over the default fuselage's 333 units, nose x 141 to tail x -192.
  EXPECT_EQ(0.5, blueprint.scale);
  EXPECT_EQ(0, blueprint.centre_x);
  EXPECT_EQ(50, blueprint.opacity);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandShowBlueprint]);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandOpacity50]);
  EXPECT_EQ("repaint", fake::state.log.back());
}

TEST_F(BlueprintEditingTest, APictureThatCannotBeReadIsReportedAndChangesNothing) {
  const std::string picture = FakePicture(40, 40, 0);
  WriteFile("broken.jpg", picture.substr(0, picture.size() - 40));
  WriteFile("notes.png", "these are notes, not a picture");
  const struct {
    std::string file, reason;
  } cases[] = {
      {PathOf("missing.png"), "there is no such file"},
      {PathOf("broken.jpg"), "damaged or cut short"},
      {PathOf("notes.png"), "not a PNG, JPEG or BMP"},
      {dir_, "it cannot be read"},
  };
  for (const auto& c : cases) {
    fake::state.warnings.clear();
    Load(c.file);
    EXPECT_FALSE(blueprint.present) << c.file;
    EXPECT_EQ(0, document.dirty);
    ASSERT_EQ(1u, fake::state.warnings.size()) << c.file;
    EXPECT_NE(std::string::npos, fake::state.warnings[0].find("'" + c.file + "'"));
    EXPECT_NE(std::string::npos, fake::state.warnings[0].find(c.reason)) << fake::state.warnings[0];
  }
  Load("");  // cancelled: nothing at all
  EXPECT_EQ(1u, fake::state.warnings.size());
}

// Show, the opacities, Set Scale and Remove are greyed while there is no blueprint, from the
// window's creation on; Load is always there. Undo and New follow the blueprint.
TEST_F(BlueprintEditingTest, TheItemsThatNeedABlueprintAreGreyedWithoutOne) {
  const int needing[] = {kCommandShowBlueprint,     kCommandOpacityMenu, kCommandOpacity25,
                         kCommandOpacity50,
                         kCommandOpacity75,         kCommandOpacity100,
                         kCommandSetBlueprintScale, kCommandRemoveBlueprint};
  auto expect_enabled = [&](int enabled, const char* when) {
    for (int command : needing) EXPECT_EQ(enabled, fake::state.menu_enabled[command]) << when;
    EXPECT_EQ(0u, fake::state.menu_enabled.count(kCommandLoadBlueprint)) << when;
  };
  WindowEvent create{kWindowCreate};
  MainWindowProc(create);
  expect_enabled(0, "created");
  Load(PathOf("drawings/plan.png"));
  expect_enabled(1, "loaded");
  HandleCommand(kCommandUndo);
  expect_enabled(0, "undone");
  HandleCommand(kCommandRedo);
  expect_enabled(1, "redone");
  HandleCommand(kCommandRemoveBlueprint);
  expect_enabled(0, "removed");
  HandleCommand(kCommandUndo);
  fake::state.answers = {kAnswerNo};
  NewDocument();
  expect_enabled(0, "new");
}

TEST_F(BlueprintEditingTest, ShowOpacityAndRemoveEachMarkTheDocumentChanged) {
  HandleCommand(kCommandShowBlueprint);  // no blueprint: nothing happens
  HandleCommand(kCommandOpacity75);
  EXPECT_EQ(0, document.dirty);
  Load(PathOf("drawings/plan.png"));
  const struct {
    int command;
    int32_t shown, opacity;
  } steps[] = {{kCommandShowBlueprint, 0, 50},
               {kCommandOpacity25, 0, 25},
               {kCommandShowBlueprint, 1, 25},
               {kCommandOpacity100, 1, 100}};
  for (const auto& step : steps) {
    document.dirty = 0;
    HandleCommand(step.command);
    EXPECT_EQ(1, document.dirty) << step.command;
    EXPECT_EQ(step.shown, blueprint.shown);
    EXPECT_EQ(step.opacity, blueprint.opacity);
    EXPECT_EQ(step.shown, fake::state.menu_checks[kCommandShowBlueprint]);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(kBlueprintOpacities[i] == step.opacity,
                fake::state.menu_checks[kCommandOpacity25 + i]);
    }
  }
  document.dirty = 0;
  HandleCommand(kCommandRemoveBlueprint);
  EXPECT_FALSE(blueprint.present);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(0, fake::state.menu_checks[kCommandShowBlueprint]);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandOpacity50]);
}

// Two clicks 100 pixels apart at 100 %, typed as 5 metres (120 model units): the picture grows
// by 1.2 about the first click, and no point is picked or moved.
TEST_F(BlueprintEditingTest, SetScaleByTwoClicksAndTheirRealDistance) {
  Load(PathOf("drawings/plan.png"));
  drag_state.selected_point = 4;
  const OutlinePoint before = outline[0];
  HandleCommand(kCommandSetBlueprintScale);
  EXPECT_EQ(1, blueprint_edit.scale_clicks);
  std::string label;
  fake::state.dialog_scripts.push_back([&label] {
    label = fake::Find(kIdDistanceLabel).text;
    fake::Type(kIdDistanceBox, "5");
    fake::PressOk();
  });
  document.dirty = 0;
  ClickAt(-50, 0);
  EXPECT_EQ(2, blueprint_edit.scale_clicks);
  EXPECT_EQ(0, document.dirty);
  ClickAt(50, 0);
  EXPECT_EQ("Distance between the points (metres):", label);
  EXPECT_EQ(0, blueprint_edit.scale_clicks);
  EXPECT_DOUBLE_EQ(0.6, blueprint.scale);
  EXPECT_DOUBLE_EQ(-50 + (0 - -50) * 1.2, blueprint.centre_x);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(4, drag_state.selected_point);
  EXPECT_EQ(before.x, outline[0].x);
  EXPECT_EQ(0, drag_state.drag_active);
}

// In feet: 10 feet is 3.048 metres, 73.152 model units, over the clicks' 100 units.
TEST_F(BlueprintEditingTest, SetScaleTakesFeetWhenTheViewShowsFeet) {
  Load(PathOf("drawings/plan.png"));
  display_options.metric_units = 0;
  HandleCommand(kCommandSetBlueprintScale);
  std::string label;
  fake::state.dialog_scripts.push_back([&label] {
    label = fake::Find(kIdDistanceLabel).text;
    fake::Type(kIdDistanceBox, "10");
    fake::PressOk();
  });
  ClickAt(-50, 0);
  // A quick second click is a click all the same.
  Mouse(kLeftButtonDoubleClick, ModelToScreenX(50), ModelToScreenY(0));
  Mouse(kLeftButtonUp, ModelToScreenX(50), ModelToScreenY(0));
  EXPECT_EQ("Distance between the points (feet):", label);
  EXPECT_NEAR(0.5 * 73.152 / 100, blueprint.scale, 1e-6);
  EXPECT_EQ(0, drag_state.pending_properties);
}

TEST_F(BlueprintEditingTest, EscapeCancelOrABadDistanceLeaveTheScale) {
  Load(PathOf("drawings/plan.png"));
  document.dirty = 0;
  HandleCommand(kCommandSetBlueprintScale);
  ClickAt(-50, 0);
  WindowEvent escape{kKeyDown};
  escape.key = kKeyEscape;
  EXPECT_EQ(MessageResult::kHandled, MainWindowProc(escape));
  EXPECT_EQ(0, blueprint_edit.scale_clicks);
  EXPECT_EQ(MessageResult::kDefaultHandling, MainWindowProc(escape));  // nothing to cancel now
  // A distance that cannot be read warns and asks again; a good one then scales.
  for (const std::string typed : {"", "0", "-3", "abc"}) {
    fake::state.warnings.clear();
    HandleCommand(kCommandSetBlueprintScale);
    bool asked_again = false;
    fake::state.dialog_scripts.push_back([typed, &asked_again] {
      fake::Type(kIdDistanceBox, typed);
      fake::PressOk();
      asked_again = fake::DialogRunning();
      fake::PressCancel();
    });
    ClickAt(-50, 0);
    ClickAt(50, 0);
    EXPECT_EQ(1u, fake::state.warnings.size()) << typed;
    EXPECT_TRUE(asked_again) << typed;
  }
  EXPECT_EQ(0.5, blueprint.scale);
  HandleCommand(kCommandSetBlueprintScale);
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDistanceBox, "x");
    fake::PressOk();
    fake::Type(kIdDistanceBox, "5");
    fake::PressOk();
  });
  ClickAt(-50, 0);
  ClickAt(50, 0);
  EXPECT_DOUBLE_EQ(0.6, blueprint.scale);
  HandleCommand(kCommandUndo);
  document.dirty = 0;
  HandleCommand(kCommandSetBlueprintScale);
  fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
  ClickAt(-50, 0);
  ClickAt(50, 0);
  // The same point twice.
  HandleCommand(kCommandSetBlueprintScale);
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDistanceBox, "5");
    fake::PressOk();
  });
  ClickAt(-50, 0);
  ClickAt(-50, 0);
  EXPECT_EQ(0.5, blueprint.scale);
  EXPECT_EQ(0, document.dirty);
}

TEST_F(BlueprintEditingTest, ShiftLeftDragMovesThePictureAndNotAPoint) {
  Load(PathOf("drawings/plan.png"));
  view_state.zoom = 2.0f;
  drag_state.selected_point = 3;
  const OutlinePoint nose = outline[0];
  document.dirty = 0;
  const int x = ModelToScreenX(141), y = ModelToScreenY(0);  // on the nose
  Mouse(kLeftButtonDown, x, y, 1);
  EXPECT_EQ(1, fake::state.captured);
  fake::state.clock = 500;
  Mouse(kMouseMove, x + 20, y - 20, 1, 1);
  Mouse(kMouseMove, x + 40, y - 10, 0, 1);  // Shift may be let go during the drag
  Mouse(kLeftButtonUp, x + 40, y - 10);
  EXPECT_EQ(0, fake::state.captured);
  EXPECT_DOUBLE_EQ(20, blueprint.centre_x);  // 40 pixels at 200 %
  EXPECT_DOUBLE_EQ(-5, blueprint.centre_y);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(3, drag_state.selected_point);
  EXPECT_EQ(nose.x, outline[0].x);
  // Without Shift the press picks and drags as ever.
  Mouse(kLeftButtonDown, x, y);
  EXPECT_EQ(0, drag_state.selected_point);
}

TEST_F(BlueprintEditingTest, WithoutAPictureShiftLeftPicksAsEver) {
  drag_state.selected_point = 5;
  Mouse(kLeftButtonDown, ModelToScreenX(141), ModelToScreenY(0), 1);
  EXPECT_EQ(0, drag_state.selected_point);
  EXPECT_EQ(1, drag_state.drag_active);
}

// Save writes the side file beside the model, with the picture's name relative to it; Open reads
// it back; the model file's bytes are those of a model without a blueprint.
TEST_F(BlueprintEditingTest, TheSideFileRoundTripsAndTheModelFileIsUntouched) {
  SaveAs("plain.fmd");
  Load(PathOf("drawings/plan.png"));
  blueprint.scale = 0.1 + 0.2;
  blueprint.centre_x = -17.25;
  blueprint.opacity = 75;
  blueprint.shown = 0;
  SaveAs("traced.fmd");
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(ReadFile("plain.fmd"), ReadFile("traced.fmd"));
  EXPECT_FALSE(fs::exists(PathOf("plain.fmd.blueprint")));
  const std::string side = ReadFile("traced.fmd.blueprint");
  EXPECT_NE(std::string::npos, side.find("\r\nimage drawings/plan.png\r\n")) << side;
  HandleCommand(kCommandNew);
  EXPECT_FALSE(blueprint.present);
  Open("traced.fmd");
  ASSERT_TRUE(blueprint.present);
  ASSERT_TRUE(blueprint.picture);
  EXPECT_EQ(0.1 + 0.2, blueprint.scale);
  EXPECT_EQ(-17.25, blueprint.centre_x);
  EXPECT_EQ(75, blueprint.opacity);
  EXPECT_EQ(0, blueprint.shown);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandOpacity75]);
  EXPECT_TRUE(fake::state.warnings.empty());
  // Remove, then Save: the side file goes.
  HandleCommand(kCommandRemoveBlueprint);
  HandleCommand(kCommandSave);
  EXPECT_FALSE(fs::exists(PathOf("traced.fmd.blueprint")));
}

// A model and its picture named in Cyrillic: the side file is written, found and removed as any
// other's (on Windows through the program's UTF-8 code page).
TEST_F(BlueprintEditingTest, NamesInCyrillicKeepTheirSideFile) {
  fs::create_directory(PathOfName(PathOf("чертежи").c_str()));
  WriteFile("чертежи/план.png", FakePicture(666, 200, 0x204060));
  Load(PathOf("чертежи/план.png"));
  ASSERT_TRUE(blueprint.picture);
  SaveAs("МиГ-21.fmd");
  const std::string side = ReadFile("МиГ-21.fmd.blueprint");
  EXPECT_NE(std::string::npos, side.find("\r\nimage чертежи/план.png\r\n")) << side;
  HandleCommand(kCommandNew);
  Open("МиГ-21.fmd");
  ASSERT_TRUE(blueprint.present);
  EXPECT_TRUE(blueprint.picture);
  EXPECT_TRUE(fake::state.warnings.empty());
  HandleCommand(kCommandRemoveBlueprint);
  HandleCommand(kCommandSave);
  EXPECT_FALSE(fs::exists(PathOfName(PathOf("МиГ-21.fmd.blueprint").c_str())));
}

// A picture that has gone is reported; the settings stay, so that Save writes them back.
TEST_F(BlueprintEditingTest, AMissingPictureKeepsItsSettings) {
  Load(PathOf("drawings/plan.png"));
  SaveAs("traced.fmd");
  const std::string side = ReadFile("traced.fmd.blueprint");
  fs::remove(PathOf("drawings/plan.png"));
  Open("traced.fmd");
  EXPECT_EQ("traced.fmd", std::string(document.current_path));
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("plan.png': there is no"));
  EXPECT_TRUE(blueprint.present);
  EXPECT_FALSE(blueprint.picture);
  HandleCommand(kCommandSave);
  EXPECT_EQ(side, ReadFile("traced.fmd.blueprint"));
}

// A side file that cannot be used is reported and ignored, the model opens, and the side file
// stays on the disk through a Save under the same name.
TEST_F(BlueprintEditingTest, AnUnusableSideFileIsIgnoredAndKept) {
  SaveAs("jet.fmd");
  const std::string model = ReadFile("jet.fmd");
  const std::string bad[] = {
      "garbage\x01\x02",
      "KVN_Blueprint 1\r\nimage drawings/plan.png\r\n",
      "KVN_Blueprint 1\r\nimage a.png\r\nscale -2\r\ncentre_x 0\r\ncentre_y 0\r\nopacity 50\r\n"
      "shown 1\r\n",
      "KVN_Blueprint 1\r\nimage a.png\r\nscale nan\r\ncentre_x 0\r\ncentre_y 0\r\n"
      "opacity 50\r\nshown 1\r\n",
  };
  for (const std::string& text : bad) {
    WriteFile("jet.fmd.blueprint", text);
    fake::state.warnings.clear();
    Open("jet.fmd");
    EXPECT_EQ(0, document.dirty);
    EXPECT_EQ(5000, flight_model.airframe_weight);
    EXPECT_FALSE(blueprint.present);
    ASSERT_EQ(1u, fake::state.warnings.size()) << text;
    EXPECT_NE(std::string::npos, fake::state.warnings[0].find("jet.fmd.blueprint' was ignored"));
    HandleCommand(kCommandSave);
    EXPECT_EQ(text, ReadFile("jet.fmd.blueprint"));
    EXPECT_EQ(model, ReadFile("jet.fmd"));
  }
}

// A side file the editor did not write (a link to another file, a file of other text) is never
// replaced: Save keeps it, saves the model and says that the blueprint settings were not saved.
TEST_F(BlueprintEditingTest, ASideFileThatIsNoBlueprintIsNeverReplaced) {
  SaveAs("jet.fmd");
  WriteFile("notes.txt", "KVN_Blueprint 1\r\nmy own notes, not the editor's\r\n");
  const struct {
    const char* what;
    std::function<bool()> plant;  // false where the system cannot make it (links under Wine)
    std::string kept;
  } cases[] = {
      {"a link",
       [this] {
         std::error_code error;
         fs::create_symlink(PathOf("notes.txt"), PathOf("jet.fmd.blueprint"), error);
         return !error;
       },
       ReadFile("notes.txt")},
      {"other text",
       [this] {
         WriteFile("jet.fmd.blueprint", "my diary\r\n");
         return true;
       },
       "my diary\r\n"},
  };
  for (const auto& c : cases) {
    fs::remove(PathOf("jet.fmd.blueprint"));
    if (!c.plant()) continue;
    Open("jet.fmd");
    Load(PathOf("drawings/plan.png"));
    flight_model.airframe_weight = 6000;
    fake::state.warnings.clear();
    HandleCommand(kCommandSave);
    ASSERT_EQ(1u, fake::state.warnings.size()) << c.what;
    EXPECT_EQ("KVN Model Editor: Warning: The file '" + PathOf("jet.fmd.blueprint") +
                  "' was kept, as it is not a blueprint file that this editor wrote: the model "
                  "was saved, but not its blueprint settings.",
              fake::state.warnings[0]);
    EXPECT_EQ(c.kept, ReadFile("jet.fmd.blueprint")) << c.what;
    EXPECT_EQ(c.what == std::string("a link"), fs::is_symlink(PathOf("jet.fmd.blueprint")));
    EXPECT_EQ(0, document.dirty);
    EXPECT_NE(std::string::npos, ReadFile("jet.fmd").find("airframe_weight 6000"));
    // Without a blueprint, Save leaves it as well.
    HandleCommand(kCommandRemoveBlueprint);
    HandleCommand(kCommandSave);
    EXPECT_EQ(c.kept, ReadFile("jet.fmd.blueprint")) << c.what;
  }
  EXPECT_EQ("KVN_Blueprint 1\r\nmy own notes, not the editor's\r\n", ReadFile("notes.txt"));
}

// Every blueprint change is one step of Edit > Undo; a removed picture comes back with its
// settings, and a Shift+left drag of many moves is one step.
TEST_F(BlueprintEditingTest, EachChangeIsOneUndoStep) {
  Load(PathOf("drawings/plan.png"));
  HandleCommand(kCommandOpacity75);
  const int x = ModelToScreenX(0), y = ModelToScreenY(0);
  Mouse(kLeftButtonDown, x, y, 1);
  for (int i = 1; i <= 5; ++i) Mouse(kMouseMove, x + 4 * i, y, 1, 1);
  Mouse(kLeftButtonUp, x + 20, y);
  EXPECT_EQ(20, blueprint.centre_x);
  const auto picture = blueprint.picture;
  HandleCommand(kCommandRemoveBlueprint);
  EXPECT_FALSE(blueprint.present);
  HandleCommand(kCommandUndo);  // the removal
  EXPECT_TRUE(blueprint.present);
  EXPECT_EQ(picture, blueprint.picture);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandOpacity75]);
  HandleCommand(kCommandUndo);  // the whole drag
  EXPECT_EQ(0, blueprint.centre_x);
  HandleCommand(kCommandUndo);  // the opacity
  EXPECT_EQ(50, blueprint.opacity);
  EXPECT_EQ(1, fake::state.menu_checks[kCommandOpacity50]);
  HandleCommand(kCommandUndo);  // the load
  EXPECT_FALSE(blueprint.present);
  EXPECT_EQ(0, document.dirty);
  HandleCommand(kCommandRedo);
  HandleCommand(kCommandRedo);
  EXPECT_EQ(picture, blueprint.picture);
  EXPECT_EQ(75, blueprint.opacity);
  EXPECT_EQ(1, document.dirty);
}

TEST_F(BlueprintEditingTest, NewRemovesTheBlueprintAndSetScaleNeedsOne) {
  Load(PathOf("drawings/plan.png"));
  document.dirty = 0;
  HandleCommand(kCommandNew);
  EXPECT_FALSE(blueprint.present);
  EXPECT_EQ(0, fake::state.menu_checks[kCommandShowBlueprint]);
  HandleCommand(kCommandSetBlueprintScale);
  EXPECT_EQ(0, blueprint_edit.scale_clicks);
  EXPECT_EQ(1u, fake::state.warnings.size());
}

}  // namespace
