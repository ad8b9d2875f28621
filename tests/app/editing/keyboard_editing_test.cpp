/*
 * Drives the editor through key presses and checks what happens to the outline, the undo history,
 * the status text and the faked window system. A test selects a point with a faked mouse click,
 * sends keys through the fixture's Key, then reads the global outline and document or the record
 * in fake::state. The result of Key matters too: kHandled means the editor took the key,
 * kDefaultHandling that it was left to the window system. Arrow keys act on the selected point, so
 * Select has to come before them.
 */
#include "app/editing/keyboard_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/editing/mouse_editing.h"
#include "app/history/edit_history.h"
#include "app/startup/main_window.h"
#include "document/document.h"
#include "model/outline.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/keyboard_fixture.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

namespace {

class KeyboardEditingTest : public KeyboardFixture {
 protected:
  // Clicks at the point's own screen position. The release passes 0, 0, yet the point stays where
  // it was: in the first test one arrow key then takes x from -24 to -23.
  void Select(int i) {
    HandleButtonDown(ModelToScreenX(outline[i].x), ModelToScreenY(outline[i].y),
                     kLeftButton);
    HandleButtonUp(0, 0, kLeftButton);
  }

  // The status strip's point text in the last repaint.
  std::string PointText() const {
    for (const SurfaceCall& call : painted.Calls(SurfaceCallKind::kTextOut)) {
      // rfind with position 0 matches only at the start of the text, so this is a prefix test;
      // with no such text the result is empty and the comparison fails.
      if (call.text.rfind("Vertex", 0) == 0) return call.text;
    }
    return "";
  }

};

TEST_F(KeyboardEditingTest, ArrowsMoveTheSelectedPointByOneShiftByTenWithTheRules) {
  Select(7);  // the wing tip at (-24, 118), mirrored to point 9
  const struct {
    int key, modifiers;
    int32_t x, y;
  } steps[] = {
      {kKeyArrowRight, 0, -23, 118},
      {kKeyArrowDown, kModifierShift, -23, 128},  // +y is drawn downwards
      {kKeyArrowUp, 0, -23, 127},
      {kKeyArrowLeft, kModifierShift, -33, 127},
  };
  // The steps build on each other: x goes -24, -23, -33 and y goes 118, 128, 127, so their order
  // matters.
  for (const auto& step : steps) {
    EXPECT_EQ(MessageResult::kHandled, Key(step.key, step.modifiers));
    EXPECT_EQ(step.x, outline[7].x);
    EXPECT_EQ(step.y, outline[7].y);
    EXPECT_EQ(step.x, outline[9].x);  // the rules as at a release
    EXPECT_EQ(-step.y, outline[9].y);
  }
  EXPECT_EQ(1, document.dirty);
  // The strip counts points from one, so outline[7] is shown as Vertex 8.
  EXPECT_EQ("Vertex 8:  -1.38,  5.29     ", PointText());  // -33 / 24, 127 / 24
}

TEST_F(KeyboardEditingTest, TheRulesHoldTheNoseOnTheCentrelineAndACornerInItsBand) {
  Select(0);
  Key(kKeyArrowUp);
  EXPECT_EQ(0, outline[0].y);
  Select(1);  // (50, 19): y stays within 1..40
  // Three steps of ten would take y from 19 to 49; it is held at 40, and the mirrored point 3 at
  // -40.
  for (int i = 0; i < 3; ++i) Key(kKeyArrowDown, kModifierShift);
  EXPECT_EQ(40, outline[1].y);
  EXPECT_EQ(-40, outline[3].y);
}

TEST_F(KeyboardEditingTest, ConsecutiveMovesOfOnePointAreOneStep) {
  const OutlinePoint start7 = outline[7];
  Select(7);
  for (int i = 0; i < 5; ++i) Key(kKeyArrowRight);
  // Selecting another point ends the first run, so seven key presses leave two undo steps: the
  // first undo takes back both moves of point 11, the second all five of point 7.
  Select(11);
  Key(kKeyArrowLeft);
  Key(kKeyArrowLeft);
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(-170, outline[11].x);
  EXPECT_EQ(-19, outline[7].x);
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(start7.x, outline[7].x);
  EXPECT_EQ(0, CanUndoEdit());
  // After an undo the run is over: a redo and another key make a step of their own.
  ASSERT_EQ(1, RedoEdit());
  Select(7);
  Key(kKeyArrowRight);
  EXPECT_EQ(-18, outline[7].x);
  ASSERT_EQ(1, UndoEdit());
  // Back to -19 and not -24: the new key did not join the redone run.
  EXPECT_EQ(-19, outline[7].x);
}

TEST_F(KeyboardEditingTest, ShortcutsRunTheirCommands) {
  Select(7);
  Key(kKeyArrowRight);
  EXPECT_EQ(MessageResult::kHandled, Key('Z', kModifierControl));
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(MessageResult::kHandled, Key('Y', kModifierControl));
  EXPECT_EQ(-23, outline[7].x);
  Key('Z', kModifierControl);
  EXPECT_EQ(MessageResult::kHandled, Key('Z', kModifierControl | kModifierShift));
  EXPECT_EQ(-23, outline[7].x);

  EXPECT_EQ(MessageResult::kHandled, Key(kKeyF1));
  EXPECT_EQ(1u, fake::state.help_topics.size());
  EXPECT_EQ(MessageResult::kHandled, Key('S', kModifierControl));  // untitled: Save As asks for a name
  ASSERT_EQ(1u, fake::state.dialogs.size());
  EXPECT_EQ("DIALOG_14", fake::state.dialogs[0].name);
  // The save dialog had no script and ended without a name, so the document is still changed and
  // New has to ask.
  fake::state.answers = {kAnswerNo};  // the unsaved-changes question, as from the menu
  EXPECT_EQ(MessageResult::kHandled, Key('N', kModifierControl));
  EXPECT_EQ(1u, fake::state.questions.size());
  EXPECT_EQ(-24, outline[7].x);
  EXPECT_EQ(0, CanUndoEdit());

  // Ctrl+Q is Exit, with its question: Cancel keeps the program going, No ends it.
  fake::state.answers = {kAnswerCancel, kAnswerNo};
  // New left an unchanged document; this move changes it again so that Exit has something to ask
  // about.
  MoveSelectedPoint(1, 0);
  EXPECT_EQ(MessageResult::kHandled, Key('Q', kModifierControl));
  EXPECT_EQ(-1, fake::state.quit_code);
  EXPECT_EQ(MessageResult::kHandled, Key('Q', kModifierControl));
  EXPECT_EQ(0, fake::state.quit_code);
  // One question from New and one from each Ctrl+Q.
  EXPECT_EQ(3u, fake::state.questions.size());
}

TEST_F(KeyboardEditingTest, OtherKeysAndAnyKeyDuringADragGoToTheWindowSystem) {
  EXPECT_EQ(MessageResult::kDefaultHandling, Key('W', kModifierControl));
  EXPECT_EQ(MessageResult::kDefaultHandling, Key('Z'));
  EXPECT_EQ(MessageResult::kDefaultHandling, Key(kKeyArrowRight, kModifierControl | kModifierShift));
  // The button is not released, so the drag is still on when the keys arrive; neither the arrow
  // nor Ctrl+N may act.
  HandleButtonDown(ModelToScreenX(outline[7].x), ModelToScreenY(outline[7].y),
                   kLeftButton);
  EXPECT_EQ(MessageResult::kDefaultHandling, Key(kKeyArrowRight));
  EXPECT_EQ(MessageResult::kDefaultHandling, Key('N', kModifierControl));
  EXPECT_EQ(-24, outline[7].x);
}

TEST_F(KeyboardEditingTest, EveryShortcutNamedInTheMenuIsInTheTable) {
  const struct {
    int key, modifiers, command;
  } named[] = {{'N', kModifierControl, kCommandNew},  {'O', kModifierControl, kCommandOpen},
               {'S', kModifierControl, kCommandSave}, {'Q', kModifierControl, kCommandExit},
               {'Z', kModifierControl, kCommandUndo}, {'Y', kModifierControl, kCommandRedo}};
  for (const auto& n : named) {
    EXPECT_EQ(n.command, FindAcceleratorCommand(n.key, n.modifiers)) << char(n.key);
    bool shown = false;
    for (int i = 0; i < kMenu1.entry_count; ++i) {
      const MenuEntry& entry = kMenu1.entries[i];
      if (entry.kind != MenuEntryKind::kItem || entry.command != n.command) continue;
      // The menu text holds the shortcut after a tab, such as a tab and Ctrl+N, so the menu and
      // the accelerator table are checked against the same key.
      shown =
          std::string(entry.text).find(std::string("\tCtrl+") + char(n.key)) != std::string::npos;
    }
    EXPECT_TRUE(shown) << char(n.key);
  }
}

}  // namespace
