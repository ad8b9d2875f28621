// The recording fake of the platform boundary: every call is logged, every question is
// answered from a script the test sets up, and modal dialogs run against a script that plays
// the user.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/window/open_dialogs.h"
#include "boundary/window_services.h"
#include "render/surface.h"
#include "resources/templates.h"

struct DrawingSurface;

namespace fake {

struct Control {
  std::string text;
  int checked = 0;
  int enabled = 1;
  ControlKind kind = ControlKind::kLeftText;
  uint32_t style = 0;
  std::vector<std::string> list;  // list boxes
  int selection = -1;
  std::string mark;  // the tip of an edit box marked as holding a text OK changes; "" for none
};

struct DialogRun {
  std::string name;
  std::map<int, Control> controls;  // the state at the end of the dialog
  int result = 0;
  // Where the keyboard starts: the control focused when the dialog first shows (the first
  // enabled tab stop when the handler leaves it to the platform), and whether an edit box's
  // text is all selected there.
  int first_focus = 0;
  bool first_focus_selects_text = false;
};

// The Performance window: made at its first showing, kept while hidden.
struct PerformanceWindow {
  int made = 0;
  int shown = 0;
  int repaints = 0;  // panel repaints asked for while shown
  OpenDialog dialog;  // the core's record of it, from its making
  PanelPainter paint = nullptr;
  std::map<int, Control> controls;
  // Where a panel repaint paints (through the painter), when a test gives one.
  DrawingSurface* surface = nullptr;
  ClientRect area = {0, 0, 0, 0};
};

struct State {
  std::vector<std::string> log;  // one line per call, e.g. "check 1014 0", "repaint"
  int repaints = 0;
  std::string title;
  // The plan view's name and every description announced, in order, and the Performance
  // panel's likewise (not logged).
  std::string plan_view_name;
  std::vector<std::string> plan_view_descriptions;
  std::vector<std::string> performance_descriptions;
  int quit_code = -1;  // -1: no quit posted
  int destroyed = 0;
  int captured = 0;
  uint32_t clock = 0;
  std::map<int, int> menu_checks;   // command -> last check state set
  std::map<int, int> menu_enabled;  // command -> last enabling set (not logged)
  std::deque<int> answers;          // for both questions; Cancel (or No) when empty
  std::vector<std::string> questions;
  std::vector<std::string> warnings;
  std::vector<std::string> help_topics;
  // One script per dialog, taken in order; a dialog without a script is closed by destroy.
  std::deque<std::function<void()>> dialog_scripts;
  std::vector<DialogRun> dialogs;  // every dialog run, in order
  // Names PlatformFillFileList gives for a pattern; none when the pattern is not here.
  std::map<std::string, std::vector<std::string>> file_lists;
  // What PlatformAskFileToOpen answers, in order (an empty text: cancelled; cancelled when
  // none is left), and what it was asked ("caption|kind|patterns|start").
  // The save dialog is asked and answered the same way, with "|name" after its start folder.
  std::deque<std::string> chosen_files;
  std::vector<std::string> file_questions;
  std::function<void()> on_file_question;  // runs as the file dialog opens
  std::vector<std::string> default_yes_questions;  // the questions asked with Yes the default
  std::map<int, std::string> menu_texts;           // command -> last text set
  std::map<int, int> menu_shown;                   // command -> last showing set
  std::map<int, uint32_t> timers;                  // running timers: number -> milliseconds
  int32_t letter_width = 8;  // what PlatformMeasureText measures
  int32_t text_height = 16;
  DrawingSurface* surface = nullptr;  // what PlatformBorrowSurface hands out
  int borrowed = 0;
  int returned = 0;
  std::function<void()> on_repaint;  // runs inside PlatformRepaintNow
  // Start-up: whether the window system is there, the screen, and what the user does while
  // the message loop runs.
  int register_result = 1;
  int32_t screen_width = 1024;
  int32_t screen_height = 768;
  std::function<void()> message_loop;
  PerformanceWindow performance;
  // The user's folders as the platform gives them; empty for a folder it knows not.
  std::string documents_folder;
  std::string examples_folder;
};

extern State state;

// A control's text into a buffer, as the boundary's text calls give it.
int CopyText(const std::string& text, char* buffer, int size);

// Back to a fresh state (and clears the log).
void Reset();

// Playing the user inside a dialog script: each acts on the running dialog as the window
// system would, and sends the handler what it would receive.
Control& Find(int id);
// An edit box's change is reported, as the window systems report it, for typing and for a text
// set by the handler alike.
void Type(int id, const std::string& text);
void Click(int id);              // automatic check boxes toggle first
void Select(int id, int index);  // a list's selection change
void Focus(int id);              // Tab reaches a list
void PressOk();
void PressCancel();

// The same on the Performance window's controls.
Control& FindPerformance(int id);
void ClickPerformance(int id);
void ChoosePerformance(int id, int index);  // a drop-down list's change of choice
void TypePerformance(int id, const std::string& text);  // an edit box's text changed

// True while a dialog runs and has not been ended.
bool DialogRunning();

}  // namespace fake
