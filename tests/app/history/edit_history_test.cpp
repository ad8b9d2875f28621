/*
 * Drives undo and redo through real edits: drags, key moves, dialogs, saves and opens. States are
 * compared byte by byte, and the unsaved mark is checked against the state last saved or started
 * from, not against the number of edits. Dialogs run inside the call that opens them, so their
 * scripts and the answers to questions must be queued beforehand. The fake clock stands still
 * unless a test moves it, which decides whether a press becomes a drag.
 */
#include "app/history/edit_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/commands/commands.h"
#include "app/document/document_life.h"
#include "app/editing/keyboard_editing.h"
#include "app/editing/mouse_editing.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "view/view_state.h"

namespace {

// The bytes a step restores.
std::string StateBytes() {
  EditState state;
  // Clearing the whole struct first gives padding bytes a fixed value; without it, two equal
  // states could differ in the comparison.
  std::memset(&state, 0, sizeof state);
  CaptureEditState(&state);
  return std::string(reinterpret_cast<const char*>(&state), sizeof state);
}

class EditHistoryTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    // The layout comes first because drags turn model coordinates into pixels. The file list below
    // is what the Open dialog will show, with jet.fmd as entry 0.
    UpdateLayout(464, 496);
    fake::state.file_lists[dir_ + "/*.fmd"] = {"jet.fmd"};
  }

  // A left drag of point i by (dx, dy) pixels, past the delay.
  static void Drag(int i, int32_t dx, int32_t dy) {
    // The press point is worked out from the outline as it is now, so it still hits the point
    // after earlier edits.
    const int32_t x = ModelToScreenX(outline[i].x);
    const int32_t y = ModelToScreenY(outline[i].y);
    HandleButtonDown(x, y, kLeftButton);
    // A move counts only after the delay has passed since the press, so the clock goes one
    // millisecond beyond it.
    fake::state.clock += kDragDelayMs + 1;
    HandleDragMove(x + dx, y + dy);
    HandleButtonUp(x + dx, y + dy, kLeftButton);
  }

  // The name is typed without its extension, and the saved file gets .fmd added. The script copies
  // the name, so it does not depend on the caller's string.
  static void SaveAs(const std::string& name) {
    fake::state.dialog_scripts.push_back([name] {
      fake::Type(kIdNameBox, name);
      fake::PressOk();
    });
    ASSERT_EQ(1, SaveDocumentAs());
  }

  static int UndoEnabled() { return fake::state.menu_enabled.at(kCommandUndo); }
  static int RedoEnabled() { return fake::state.menu_enabled.at(kCommandRedo); }
};

TEST_F(EditHistoryTest, ADragIsOneStepBackAndForthWithDirtyFollowing) {
  const std::string start = StateBytes();
  Drag(7, 15, 10);  // the wing tip; the rules mirror it to point 9
  const std::string dragged = StateBytes();
  ASSERT_NE(start, dragged);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(1, UndoEnabled());
  EXPECT_EQ(0, RedoEnabled());

  const int repaints = fake::state.repaints;
  EXPECT_EQ(Taken::kYes, HandleCommand(kCommandUndo));
  EXPECT_EQ(start, StateBytes());
  EXPECT_EQ(0, document.dirty);  // back at the state the program started with
  // One step back is one repaint, though the drag moved a point and its mirror.
  EXPECT_EQ(repaints + 1, fake::state.repaints);
  EXPECT_EQ(0, UndoEnabled());
  EXPECT_EQ(1, RedoEnabled());
  EXPECT_EQ(0, UndoEdit());  // nothing further back

  EXPECT_EQ(1, RedoEdit());
  EXPECT_EQ(dragged, StateBytes());
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(0, RedoEdit());
}

TEST_F(EditHistoryTest, APressAndReleaseWithoutAQualifyingMoveIsNoStep) {
  const int32_t x = ModelToScreenX(outline[7].x);
  const int32_t y = ModelToScreenY(outline[7].y);
  HandleButtonDown(x, y, kLeftButton);
  // The clock has not moved since the press, so even 20 pixels are ignored and the release has
  // nothing to record.
  HandleDragMove(x + 20, y);  // within the delay: nothing moves
  HandleButtonUp(x + 20, y, kLeftButton);
  EXPECT_EQ(0, CanUndoEdit());
  EXPECT_EQ(0, document.dirty);
}

TEST_F(EditHistoryTest, ANewEditClearsTheRedoSteps) {
  Drag(7, 15, 10);
  Drag(11, -10, 5);
  ASSERT_EQ(1, UndoEdit());
  ASSERT_EQ(1, CanRedoEdit());
  // Two drags and one undo leave one step back and one forward. This move drops the forward step
  // and adds its own, so exactly two undos reach the start.
  MoveSelectedPoint(1, 0);
  EXPECT_EQ(0, CanRedoEdit());
  EXPECT_EQ(0, RedoEnabled());
  ASSERT_EQ(1, UndoEdit());
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(0, CanUndoEdit());
}

TEST_F(EditHistoryTest, UndoLandingOnTheSavedStateClearsDirtyAndSaveKeepsTheSteps) {
  Drag(7, 15, 10);
  SaveAs("plane");
  const std::string saved = StateBytes();
  EXPECT_EQ(1, CanUndoEdit());  // Save keeps the history
  EXPECT_EQ("KVN Model Editor - plane.fmd", fake::state.title);
  Drag(11, -10, 5);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ("KVN Model Editor - plane.fmd *", fake::state.title);

  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(saved, StateBytes());
  EXPECT_EQ(0, document.dirty);  // closing now asks nothing
  EXPECT_EQ("KVN Model Editor - plane.fmd", fake::state.title);
  // The save was made after the first of two drags. Counting steps, position 1 is clean while 0
  // and 2 are dirty, so the mark must return when undo goes past the saved state and clear again
  // on the way forward.
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(1, document.dirty);  // the default aircraft is not what plane.fmd holds
  EXPECT_EQ("KVN Model Editor - plane.fmd *", fake::state.title);
  ASSERT_EQ(1, RedoEdit());
  EXPECT_EQ(0, document.dirty);
  ASSERT_EQ(1, RedoEdit());
  EXPECT_EQ(1, document.dirty);
}

// Every kind of edit marks the title, and every way back to the file's state clears the mark.
TEST_F(EditHistoryTest, TheTitleMarksUnsavedChangesFromEveryEdit) {
  const struct {
    const char* what;
    void (*edit)();
  } edits[] = {
      {"a drag", [] { Drag(7, 15, 10); }},
      {"an arrow key", [] { MoveSelectedPoint(1, 0); }},
      {"a dialog's OK",
       [] {
         // OK is pressed with nothing typed. That sets the unsaved mark although no value changes,
         // so this case tests the mark and not a history step.
         fake::state.dialog_scripts.push_back([] { fake::PressOk(); });
         HandleCommand(kCommandProperties);
       }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.what);
    std::filesystem::remove(PathOf("marked.fmd"));  // so that Save As has nothing to replace
    ClearEditHistory();
    // The document is unchanged at this point in each round, so New asks nothing and needs no
    // queued answer.
    NewDocument();
    EXPECT_EQ("KVN Model Editor", fake::state.title);
    e.edit();
    EXPECT_EQ(1, document.dirty);
    EXPECT_EQ("KVN Model Editor *", fake::state.title);
    SaveAs("marked");
    EXPECT_EQ("KVN Model Editor - marked.fmd", fake::state.title);
    e.edit();
    EXPECT_EQ("KVN Model Editor - marked.fmd *", fake::state.title);
    SaveDocument();
    EXPECT_EQ(0, document.dirty);
    EXPECT_EQ("KVN Model Editor - marked.fmd", fake::state.title);
    e.edit();
    fake::state.answers = {kAnswerNo};
    NewDocument();
    EXPECT_EQ(0, document.dirty);
    EXPECT_EQ("KVN Model Editor", fake::state.title);
  }
}

TEST_F(EditHistoryTest, ASavedStateLeftInTheRedoStepsIsGoneOnceTheyAreCleared) {
  Drag(7, 15, 10);
  SaveAs("plane");
  ASSERT_EQ(1, UndoEdit());
  // The new drag takes the place of the saved step in the sequence. A saved mark kept merely as a
  // position would match it and wrongly show the document as clean after the redo.
  Drag(11, -10, 5);  // plane.fmd's state cannot be reached again
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(1, document.dirty);
  ASSERT_EQ(1, RedoEdit());
  EXPECT_EQ(1, document.dirty);
}

TEST_F(EditHistoryTest, AFailedSaveKeepsDirtyAndTheSavedStateWhereItWas) {
  CopyPath(document.current_path, "jet.fmd");
  Drag(7, 15, 10);
  // The folder does not exist, so the write fails. The saved state must then stay at the start,
  // which is why the undo below clears the mark and the redo sets it.
  CopyPath(document.project_dir, (dir_ + "/missing/").c_str());
  SaveDocument();
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_EQ(1, document.dirty);
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(0, document.dirty);  // the state the document started in
  ASSERT_EQ(1, RedoEdit());
  EXPECT_EQ(1, document.dirty);  // never written
}

TEST_F(EditHistoryTest, NewAndASuccessfulOpenStartAnEmptyHistoryAFailedOpenKeepsIt) {
  Drag(7, 15, 10);
  fake::state.answers = {kAnswerCancel};
  NewDocument();  // New asks first; cancelled, it resets nothing and keeps the history
  EXPECT_EQ(1, CanUndoEdit());
  fake::state.answers = {kAnswerNo};
  NewDocument();
  EXPECT_EQ(0, CanUndoEdit());
  EXPECT_EQ(0, UndoEnabled());

  Drag(7, 15, 10);
  SaveAs("jet");
  Drag(11, -10, 5);
  // This undo returns to the saved state, so Open asks no question, and leaves one step in each
  // direction for the cancelled dialog to preserve.
  ASSERT_EQ(1, UndoEdit());
  ASSERT_EQ(1, CanRedoEdit());
  fake::state.dialog_scripts.push_back([] { fake::PressCancel(); });
  OpenDocument();  // not dirty: the state is the saved one
  EXPECT_EQ(1, CanUndoEdit());
  EXPECT_EQ(1, CanRedoEdit());

  fake::state.dialog_scripts.push_back([] {
    fake::Select(kIdOpenFileList, 0);
    fake::PressOk();
  });
  // The pan is set off zero so that the checks after the open can tell a reset from a view that
  // never moved.
  view_state.pan_x = 30;
  view_state.pan_y = -40;
  OpenDocument();
  EXPECT_EQ(0, view_state.pan_x);  // the opened model where the layout puts it
  EXPECT_EQ(0, view_state.pan_y);
  EXPECT_EQ(0, CanUndoEdit());
  EXPECT_EQ(0, CanRedoEdit());
  EXPECT_EQ(0, RedoEnabled());
  EXPECT_EQ(0, document.dirty);
}

TEST_F(EditHistoryTest, ADialogIsAStepOnlyWhenOkChangedTheModel) {
  const FlightModel start = flight_model;
  fake::state.dialog_scripts.push_back([] { fake::PressOk(); });  // the defaults show exactly
  HandleCommand(kCommandProperties);
  // OK marks the document even when every value stays the same, but a step is recorded only if the
  // model's bytes differ.
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(0, CanUndoEdit());

  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDryWeight, "9000");
    fake::PressCancel();
  });
  HandleCommand(kCommandProperties);
  EXPECT_EQ(0, CanUndoEdit());

  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDryWeight, "9000");
    fake::PressOk();
  });
  HandleCommand(kCommandProperties);
  EXPECT_EQ(9000, flight_model.airframe_weight);
  // One undo has to reach the start: neither the unchanged OK nor the cancelled dialog may have
  // left a step before this one.
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(0, std::memcmp(&start, &flight_model, sizeof start));
  // The first OK changed no byte: the state undone to is the one the program started with.
  EXPECT_EQ(0, document.dirty);
}

TEST_F(EditHistoryTest, ADoubleClickedDialogIsAStepToo) {
  fake::state.dialog_scripts.push_back([] {
    fake::Type(kIdDryWeight, "9000");
    fake::PressOk();
  });
  HandleDoubleClick(0, 0, kLeftButton);
  // A double click is followed by a release that had no ordinary press. It must not add a step or
  // lose the dialog's, so a single undo restores the default weight.
  HandleButtonUp(0, 0, kLeftButton);
  EXPECT_EQ(9000, flight_model.airframe_weight);
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
}

}  // namespace
