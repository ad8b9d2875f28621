/*
 * Feeds hand-built events to MainWindowProc and checks both the returned MessageResult and what
 * the fake platform recorded: questions asked, dialogs opened, windows destroyed, the quit code.
 * Anything the user would do, such as answering a prompt or filling in a dialog, is queued in
 * fake::state before the event is sent, because the procedure uses it up while it runs. The
 * document, view, drag and display records are globals that carry over from one event to the next
 * within a test, so later steps often build on earlier ones.
 */
#include "app/startup/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/help/help_text.h"
#include "document/document.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

namespace fs = std::filesystem;

MessageResult Send(WindowMessage message) {
  return MainWindowProc(WindowEvent{message});
}

MessageResult Command(int command) {
  WindowEvent e{kWindowCommand};
  e.command = command;
  return MainWindowProc(e);
}

// The button state defaults to up, so a move counts as a drag only when the caller passes 1.
MessageResult Mouse(WindowMessage message, int16_t x, int16_t y, int left_button_down = 0) {
  WindowEvent e{message};
  e.x = x;
  e.y = y;
  e.left_button_down = left_button_down;
  return MainWindowProc(e);
}

class MainWindowProcTest : public ModelFileFixture {
 protected:
  // Queues what the user does in the next dialog, so it must come before the event that opens one.
  // The name is captured by value because the script runs later, from inside the dialog.
  static void SaveAs(const std::string& name) {
    fake::state.dialog_scripts.push_back([name] {
      fake::Type(kIdNameBox, name);
      fake::PressOk();
    });
  }
};

TEST_F(MainWindowProcTest, SizeLaysOutThenPaintsBeforeReturning) {
  WindowEvent e{kWindowSize};
  e.width = 464;
  e.height = 496;
  // The hook runs during the repaint itself, so a layout done after the paint would fail here. The
  // count of one repaint below proves that the hook ran at all.
  fake::state.on_repaint = [] { EXPECT_EQ(271, view_state.x_centre); };
  EXPECT_EQ(MessageResult::kHandled, MainWindowProc(e));
  EXPECT_EQ(1, fake::state.repaints);
  EXPECT_EQ(184, view_state.y_centre);
}

TEST_F(MainWindowProcTest, CloseFollowsThePrompt) {
  const struct {
    int dirty;
    int answer;
    // Number of destroy calls expected, compared with a counter and not a flag.
    int destroyed;
  } cases[] = {
      {0, kAnswerCancel, 1},  // not asked
      {1, kAnswerCancel, 0},
      {1, kAnswerNo, 1},
  };
  for (const auto& c : cases) {
    // The counters and the question list add up over calls, so each row starts from a fresh fake.
    fake::Reset();
    document.dirty = c.dirty;
    // The unchanged row queues Cancel as well: if the prompt were shown by mistake, the window
    // would stay and the row would fail.
    fake::state.answers = {c.answer};
    EXPECT_EQ(MessageResult::kHandled, Send(kWindowClose));
    EXPECT_EQ(c.dirty ? 1u : 0u, fake::state.questions.size());
    EXPECT_EQ(c.destroyed, fake::state.destroyed) << c.dirty << " " << c.answer;
    // Answering No closes the window but does not mark the document as saved.
    EXPECT_EQ(c.dirty, document.dirty);
  }
}

TEST_F(MainWindowProcTest, CloseAnsweredYesSavesFirst) {
  document.dirty = 1;
  fake::state.answers = {kAnswerYes};
  SaveAs("plane");
  Send(kWindowClose);
  EXPECT_TRUE(fs::exists(PathOf("plane.fmd")));
  EXPECT_EQ(1, fake::state.destroyed);
}

TEST_F(MainWindowProcTest, SessionEndFollowsThePrompt) {
  EXPECT_EQ(MessageResult::kSessionMayEnd, Send(kWindowQueryEndSession));
  EXPECT_TRUE(fake::state.questions.empty());
  document.dirty = 1;
  // The answers are used in order: Cancel for the first query below, No for the second.
  fake::state.answers = {kAnswerCancel, kAnswerNo};
  EXPECT_EQ(MessageResult::kSessionMustNotEnd, Send(kWindowQueryEndSession));
  EXPECT_EQ(MessageResult::kSessionMayEnd, Send(kWindowQueryEndSession));
  // A query only reports whether the session may end. It neither destroys the window nor posts a
  // quit, so quit_code keeps the -1 it has before any quit.
  EXPECT_EQ(0, fake::state.destroyed);
  EXPECT_EQ(-1, fake::state.quit_code);
}

// Asked first whether the session may end without a question: only an unchanged document may.
TEST_F(MainWindowProcTest, SessionEndWithoutAQuestionOnlyForAnUnchangedDocument) {
  WindowEvent query{kWindowQueryEndSession};
  query.may_ask = 0;
  EXPECT_EQ(MessageResult::kSessionMayEnd, MainWindowProc(query));
  document.dirty = 1;
  EXPECT_EQ(MessageResult::kSessionMustNotEnd, MainWindowProc(query));
  EXPECT_TRUE(fake::state.questions.empty());
  // The refusal leaves the unsaved mark in place, so a later query that may ask still has
  // something to ask about.
  EXPECT_EQ(1, document.dirty);
}

TEST_F(MainWindowProcTest, DestroyEndsTheLoopWithZero) {
  EXPECT_EQ(MessageResult::kHandled, Send(kWindowDestroy));
  EXPECT_EQ(0, fake::state.quit_code);
}

// Exit posts the quit code straight away, unlike close, which destroys the window; the destroyed
// count therefore stays 0 even after a successful exit.
TEST_F(MainWindowProcTest, ExitQuitsWithoutDestroyingUnlessCancelled) {
  document.dirty = 1;
  fake::state.answers = {kAnswerCancel};
  EXPECT_EQ(MessageResult::kHandled, Command(kCommandExit));
  EXPECT_EQ(-1, fake::state.quit_code);

  // The cancelled exit left the document dirty, so the same command asks again, and this time the
  // save dialog follows.
  fake::state.answers = {kAnswerYes};
  SaveAs("plane");
  Command(kCommandExit);
  EXPECT_TRUE(fs::exists(PathOf("plane.fmd")));
  EXPECT_EQ(0, fake::state.quit_code);
  EXPECT_EQ(0, fake::state.destroyed);

  // The reset clears the 0 posted above, so the next 0 can only come from the second exit. The
  // document is unchanged now because the save succeeded.
  fake::Reset();
  Command(kCommandExit);  // nothing unsaved: at once
  EXPECT_EQ(0, fake::state.quit_code);
  EXPECT_TRUE(fake::state.questions.empty());
}

TEST_F(MainWindowProcTest, CommandsReachTheirOperations) {
  EXPECT_EQ(MessageResult::kHandled, Command(kCommandHelp));
  EXPECT_EQ(std::vector<std::string>{"MODEL INDEX"}, fake::state.help_topics);
  // Guards against a topic name that the command sends but the help text does not contain.
  EXPECT_NE(nullptr, FindHelpTopic("MODEL INDEX"));

  // Save is expected to open the same dialog as Save As in this state, so both rows name
  // DIALOG_14.
  const struct {
    int command;
    const char* dialog;
  } dialogs[] = {{kCommandAbout, "DIALOG_1"},      {kCommandOpen, "DIALOG_5"},
                 {kCommandSaveAs, "DIALOG_14"},    {kCommandSave, "DIALOG_14"},
                 {kCommandProperties, "DIALOG_3"}, {kCommandEngine, "DIALOG_7"}};
  for (const auto& d : dialogs) {
    // Cleared for each row so that the size check and entry 0 speak of this command alone. ASSERT
    // stops the test before an empty list is indexed.
    fake::state.dialogs.clear();
    EXPECT_EQ(MessageResult::kHandled, Command(d.command));
    ASSERT_EQ(1u, fake::state.dialogs.size()) << d.command;
    EXPECT_EQ(d.dialog, fake::state.dialogs[0].name);
  }
}

TEST_F(MainWindowProcTest, DisplayCommandsSwitchTheView) {
  EXPECT_EQ(MessageResult::kHandled, Command(kCommandGrid));
  EXPECT_EQ(0, display_options.show_grid);
  Command(kCommandVertex);
  EXPECT_EQ(0, display_options.show_vertices);
  Command(kCommandFilled);
  EXPECT_EQ(0, display_options.show_filled);
  // Feet and metres set the unit to a fixed value, 0 and 1, and share the one field.
  Command(kCommandFeet);
  EXPECT_EQ(0, display_options.metric_units);
  Command(kCommandMetres);
  EXPECT_EQ(1, display_options.metric_units);
  const float zooms[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
  for (int level = 0; level < 5; ++level) {
    // Relies on the five zoom commands having consecutive ids: level 0 is 50 percent and gives
    // 0.5, level 4 is kCommandZoom200 and gives 2.0.
    Command(kCommandZoom50 + level);
    EXPECT_EQ(zooms[level], view_state.zoom);
  }
  EXPECT_EQ(1, fake::state.menu_checks[kCommandZoom200]);
}

TEST_F(MainWindowProcTest, OtherCommandsTakeTheDefaultHandling) {
  for (int command : {0, 998, 1000, 1007, 1010, 1013, 1024}) {
    EXPECT_EQ(MessageResult::kDefaultHandling, Command(command)) << command;
  }
  // An unknown command must leave no trace in the platform log, besides being passed on.
  EXPECT_TRUE(fake::state.log.empty());
}

TEST_F(MainWindowProcTest, MouseMessagesReachTheDrag) {
  UpdateLayout(464, 496);
  // The press time is read from the fake clock, which moves only when the test sets it; 1000 here
  // is the press_time expected below.
  fake::state.clock = 1000;
  Mouse(kLeftButtonDown, -5, -7);  // left of and above the client area while captured
  EXPECT_EQ(1, drag_state.drag_active);
  EXPECT_EQ(1000u, drag_state.press_time);
  EXPECT_EQ(1, fake::state.captured);
  fake::state.clock = 1500;
  Mouse(kMouseMove, 200, 200, 0);  // no left button: nothing moves
  EXPECT_EQ(0, document.dirty);
  // Same position as the move before, so the held button alone makes the difference between no
  // change and a dirty document.
  Mouse(kMouseMove, 200, 200, 1);
  EXPECT_EQ(1, document.dirty);
  Mouse(kLeftButtonUp, 200, 200);
  EXPECT_EQ(0, drag_state.drag_active);
  EXPECT_EQ(0, fake::state.captured);

  Mouse(kRightButtonDown, 10, 10);
  EXPECT_EQ(1, drag_state.drag_active);
  Mouse(kRightButtonUp, 10, 10);
  // The two double clicks leave separate pending marks: the right one for the engine, the left one
  // for the properties.
  Mouse(kRightButtonDoubleClick, 10, 10);
  EXPECT_EQ(1, drag_state.pending_engine);
  Mouse(kLeftButtonDoubleClick, 10, 10);
  EXPECT_EQ(1, drag_state.pending_properties);
}

}  // namespace
