/*
 * Checks how nested modal dialogs and a modeless window share the one "dialog acted on" that the
 * control services use. Each handler writes down its event and the current dialog, and the test
 * compares the whole list at the end, so both the order of events and the switching back are
 * covered. Every BeginModalDialog is paired with a FinishModalDialog, innermost first.
 */
#include "app/window/open_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What each handler heard, and which dialog the control services acted on meanwhile.
std::vector<std::string> heard;
// Globals, because the handlers get no pointer to their dialog and NameOf tells the dialogs apart
// by address.
OpenDialog outer_dialog;
OpenDialog inner_dialog;
OpenDialog modeless_window;

const char* NameOf(const OpenDialog* dialog) {
  if (dialog == &outer_dialog) return "outer";
  if (dialog == &inner_dialog) return "inner";
  if (dialog == &modeless_window) return "modeless";
  return "none";
}

// Handlers pass their real event number; -1 marks a note taken between events.
void Note(const char* who, int event) {
  heard.push_back(std::string(who) + " " + std::to_string(event) + " acts on " +
                  NameOf(DialogActedOn()));
}

int Inner(int event, int, int) {
  Note("inner", event);
  return 0;
}

int Modeless(int event, int, int) {
  Note("modeless", event);
  return 0;
}

// The outer dialog's command runs the inner one, and the core acts on the modeless window
// while the inner runs.
int Outer(int event, int, int) {
  Note("outer", event);
  if (event != kDialogCommand) return 1;
  inner_dialog = OpenDialog{Inner};
  BeginModalDialog(&inner_dialog);
  Note("inner running:", -1);
  {
    // The guard holds for this block only.
    ActOnDialog on(&modeless_window);
    Note("core on the window:", -1);
    TellDialog(&modeless_window, kDialogCommand, 5, 0);
  }
  // The inner dialog is told of its end before it is taken off, so its handler still acts on
  // itself.
  TellDialog(&inner_dialog, kDialogDestroy);
  FinishModalDialog();
  Note("back in outer:", -1);
  return 0;
}

TEST(OpenDialogs, NestedDialogsAndTheModelessWindowAreEachActedOnInTurn) {
  heard.clear();
  outer_dialog = OpenDialog{Outer};
  modeless_window = OpenDialog{Modeless};
  BeginModalDialog(&outer_dialog);
  EXPECT_EQ(1, TellDialog(&outer_dialog, kDialogInitialise));
  TellDialog(&outer_dialog, kDialogCommand, kIdOk, kNotifyClicked);
  // Ending returns the dialog that was ended and stores 7 as its result. The second call finds
  // nothing left to end, so 8 must not replace it.
  EXPECT_EQ(&outer_dialog, EndRunningDialog(7));
  EXPECT_EQ(nullptr, EndRunningDialog(8)) << "a dialog ends once";
  TellDialog(&outer_dialog, kDialogCommand, kIdOk, kNotifyClicked);  // not heard: it has ended
  // An ended dialog no longer hears commands but still hears its destroy, the last line expected.
  TellDialog(&outer_dialog, kDialogDestroy);
  FinishModalDialog();
  EXPECT_EQ(7, outer_dialog.result);
  EXPECT_EQ(nullptr, RunningModalDialog());
  EXPECT_EQ(nullptr, DialogActedOn());
  const std::vector<std::string> expected = {
      "outer 0 acts on outer",
      "outer 1 acts on outer",
      "inner running: -1 acts on inner",
      "core on the window: -1 acts on modeless",
      "modeless 1 acts on modeless",
      "inner 2 acts on inner",
      "back in outer: -1 acts on outer",
      "outer 2 acts on outer",
  };
  EXPECT_EQ(heard, expected);
}

}  // namespace
