/*
 * Plays the window system for the core: boundary calls are recorded in the one global `state`, and
 * questions are answered from queues filled beforehand. A modal dialog runs wholly inside
 * PlatformRunDialog, which builds its controls from the template, lets the handler initialise
 * them, and then runs a script that plays the user. The script's input functions and the core's
 * control calls reach controls through the same lookup, so both act on the dialog that
 * DialogActedOn names. The Performance window has its own record and its own input functions.
 * Since `state` outlives a test, Reset has to run between tests.
 */
#include "tests/support/fake_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/startup/main_window.h"

namespace fake {

State state;

namespace {

// Lives on PlatformRunDialog's stack for one run. A focus of 0 means that no control has been
// given the keyboard yet.
struct RunningDialog {
  OpenDialog open;  // its window is this record
  std::map<int, Control> controls;
  int focus = 0;
  bool focus_selects_text = false;
};

// Points into the frame of the innermost PlatformRunDialog, which puts the outer dialog's pointer
// back before it returns.
RunningDialog* running = nullptr;

void Log(const std::string& line) {
  state.log.push_back(line);
}

// A message box's question: noted, then answered from the script (`unscripted` when it is done).
int Ask(const char* text, const char* caption, int unscripted) {
  // Recorded before the queue is looked at, so a question without a scripted answer is still seen.
  state.questions.push_back(std::string(caption) + ": " + text);
  Log(std::string("ask ") + text);
  if (state.answers.empty()) return unscripted;
  const int answer = state.answers.front();
  state.answers.pop_front();
  return answer;
}

// A format with a single number simply ignores `b`, as printf functions do with surplus arguments.
std::string Format(const char* format, int a, int b = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// The dialog the control services act on, as the core names it: the Performance window or a
// modal dialog.
std::map<int, Control>* ControlsActedOn() {
  OpenDialog* dialog = DialogActedOn();
  if (!dialog) return nullptr;
  // Has to be tested before the cast below: this dialog's `window` is a PerformanceWindow, not a
  // RunningDialog.
  if (dialog == &state.performance.dialog) return &state.performance.controls;
  return &static_cast<RunningDialog*>(dialog->window)->controls;
}

void Send(int control, int notification) {
  if (OpenDialog* dialog = DialogActedOn()) {
    TellDialog(dialog, kDialogCommand, control, notification);
  }
}

}  // namespace

// At most size - 1 bytes and a terminator, as a control's text is given.
int CopyText(const std::string& text, char* buffer, int size) {
  if (size <= 0) return 0;
  // With size 4, "Wanted" is cut to "Wan" and 3 is returned. A size of 0 or less leaves the buffer
  // untouched.
  const int n = static_cast<int>(std::min<size_t>(text.size(), size_t(size - 1)));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

void Reset() {
  // Assigned in place, so the Performance dialog keeps the address that SetModelessDialog was
  // given. Leftover answers, scripts and callbacks go too.
  state = State{};
}

Control& Find(int id) {
  // Gives callers a valid reference when no dialog is acted on.
  static Control missing;
  std::map<int, Control>* controls = ControlsActedOn();
  if (!controls) return missing;
  // An unknown id gets a fresh default Control, so the lookup cannot fail. Map entries do not
  // move, so the reference holds while other controls are added.
  return (*controls)[id];
}

void Type(int id, const std::string& text) {
  // Stored before the notice goes out, so a handler that reads the box back sees the new text.
  Find(id).text = text;
  if (Find(id).kind == ControlKind::kEdit) Send(id, kNotifyEditChange);
}

void Click(int id) {
  Control& control = Find(id);
  // Toggled before the notice, so the handler reads the new state: 0 becomes 1, and any other
  // value becomes 0.
  if (control.kind == ControlKind::kAutoCheckBox) control.checked = control.checked ? 0 : 1;
  Send(id, kNotifyClicked);
}

void Select(int id, int index) {
  Control& control = Find(id);
  // The index is not checked against the list; PlatformGetListSelection answers 0 for one outside
  // it.
  control.selection = index;
  if (control.style & kStyleNotify) Send(id, kNotifySelectionChange);
}

void Focus(int id) {
  // Only the notice is sent. The run's `focus` changes through PlatformFocusControl.
  if (Find(id).style & kStyleNotify) Send(id, kNotifyFocus);
}

void PressOk() {
  Send(kIdOk, kNotifyClicked);
}
void PressCancel() {
  Send(kIdCancel, kNotifyClicked);
}

Control& FindPerformance(int id) {
  // Goes straight to the window's own controls, whichever dialog DialogActedOn names.
  return state.performance.controls[id];
}

namespace {

void SendPerformance(int id, int notification) {
  OpenDialog& window = state.performance.dialog;
  // The window is told directly, not by way of DialogActedOn, and nothing is sent while it has no
  // handler.
  if (window.handler) TellDialog(&window, kDialogCommand, id, notification);
}

}  // namespace

void ClickPerformance(int id) {
  SendPerformance(id, kNotifyClicked);
}

void ChoosePerformance(int id, int index) {
  FindPerformance(id).selection = index;
  // Sent whatever the control's style, whereas Select asks for kStyleNotify first.
  SendPerformance(id, kNotifySelectionChange);
}

void TypePerformance(int id, const std::string& text) {
  FindPerformance(id).text = text;
  SendPerformance(id, kNotifyEditChange);
}

bool DialogRunning() {
  // `running` stays set until PlatformRunDialog returns, so a dialog that was ended but whose
  // script is still going is told apart by `ended`.
  return running && !running->open.ended;
}

}  // namespace fake

using fake::state;

void PlatformSetWindowTitle(const char* title) {
  state.title = title;
  fake::Log(std::string("title ") + title);
}

void PlatformDescribePlanView(const char* name, const char* description) {
  state.plan_view_name = name;
  state.plan_view_descriptions.push_back(description);
}

void PlatformDescribePerformancePanel(const char*, const char* description) {
  state.performance_descriptions.push_back(description);
}

void PlatformRepaintNow() {
  ++state.repaints;
  fake::Log("repaint");
  // Called after the count and the log line, so the callback sees this repaint already recorded.
  if (state.on_repaint) state.on_repaint();
}

void PlatformPostQuit(int exit_code) {
  // Only noted here; PlatformRunMessageLoop returns it once the session has been played.
  state.quit_code = exit_code;
  fake::Log(fake::Format("quit %d", exit_code));
}

void PlatformDestroyWindow() {
  ++state.destroyed;
  fake::Log("destroy");
}

void PlatformCaptureMouse() {
  state.captured = 1;
  fake::Log("capture");
}

void PlatformReleaseMouse() {
  state.captured = 0;
  fake::Log("release");
}

uint32_t PlatformMilliseconds() {
  // Nothing in the fake advances the clock; time passes when `state.clock` is changed.
  return state.clock;
}

// Every letter as wide as the state says, as in a fixed-pitch font.
void PlatformMeasureText(const char*, int length, int32_t* width, int32_t* height) {
  *width = fake::state.letter_width * length;
  *height = fake::state.text_height;
}

void PlatformCheckMenuItem(int command, int checked) {
  state.menu_checks[command] = checked;
  fake::Log(fake::Format("check %d %d", command, checked));
}

// Kept as state only: the history updates the enabling after every step, and the logs the
// tests compare are about what the user is shown and asked.
void PlatformEnableMenuItem(int command, int enabled) {
  state.menu_enabled[command] = enabled;
}

void PlatformSetMenuItemText(int command, const char* text) {
  state.menu_texts[command] = text;
}

void PlatformShowMenuItem(int command, int shown) {
  state.menu_shown[command] = shown;
}

void PlatformStartTimer(int timer, uint32_t milliseconds) {
  // Starting a running timer replaces its interval. No timer fires by itself here.
  state.timers[timer] = milliseconds;
}

void PlatformStopTimer(int timer) {
  state.timers.erase(timer);
}

int PlatformAskYesNoCancel(const char* text, const char* caption) {
  return fake::Ask(text, caption, kAnswerCancel);
}

int PlatformAskYesNo(const char* text, const char* caption) {
  return fake::Ask(text, caption, kAnswerNo);
}

int PlatformAskYesNoDefaultYes(const char* text, const char* caption) {
  state.default_yes_questions.push_back(text);
  // An unscripted question is answered No even though Yes is the default button, so a Yes has to
  // be queued.
  return fake::Ask(text, caption, kAnswerNo);
}

void PlatformShowWarning(const char* text, const char* caption) {
  state.warnings.push_back(std::string(caption) + ": " + text);
  fake::Log(std::string("warning ") + text);
}

// Returns only when the dialog is over: fill the controls, make it current, initialise, settle the
// first focus, run one script, then record the outcome.
int PlatformRunDialog(const DialogTemplate& dialog, DialogHandler handler) {
  fake::Log(std::string("dialog ") + dialog.name);
  fake::RunningDialog run;
  run.open = OpenDialog{handler, &run};
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& t = dialog.controls[i];
    // Texts with this id are left out, as the map is keyed by id and several of them would fall on
    // one entry.
    if (t.id == kControlStatic) continue;
    fake::Control& control = run.controls[t.id];
    control.text = t.text ? t.text : "";
    control.kind = t.kind;
    control.style = t.style;
  }
  // A handler or script may open another dialog, so the outer one is kept and restored at the end.
  fake::RunningDialog* outer = fake::running;
  fake::running = &run;
  // Comes before the initialise message because the handler's control calls find their dialog
  // through DialogActedOn.
  BeginModalDialog(&run.open);
  // A nonzero answer leaves the focus to the platform: the first enabled tab stop in template
  // order gets it, unless the handler has already focused a control.
  if (TellDialog(&run.open, kDialogInitialise)) {
    for (int i = 0; i < dialog.control_count && run.focus == 0; ++i) {
      const ControlTemplate& t = dialog.controls[i];
      if (t.id != kControlStatic && (t.style & kStyleTabStop) && run.controls[t.id].enabled) {
        run.focus = t.id;
      }
    }
  }
  // Copied now because the script may move the focus later.
  const int first_focus = run.focus;
  const bool first_focus_selects_text = run.focus_selects_text;
  // A dialog ended while initialising takes no script, so the queue's front stays for the next
  // dialog.
  if (!run.open.ended && !state.dialog_scripts.empty()) {
    // Taken off the queue before it runs: a dialog opened by this script must find the next script
    // at the front, not this one.
    auto script = std::move(state.dialog_scripts.front());
    state.dialog_scripts.pop_front();
    script();
  }
  // Read before the destroy message, so a dialog that nobody ended has the result 0 whatever its
  // handler does on being destroyed.
  const bool ended = run.open.ended;
  const int result = ended ? run.open.result : 0;
  if (!ended) TellDialog(&run.open, kDialogDestroy);
  FinishModalDialog();
  // The dialog goes away whatever the handler did.
  state.dialogs.push_back({dialog.name, run.controls, result, first_focus,
                           first_focus_selects_text});
  fake::running = outer;
  fake::Log(fake::Format("dialog end %d", result));
  return result;
}

void PlatformFocusControl(int control) {
  OpenDialog* dialog = DialogActedOn();
  // The Performance window has no RunningDialog behind it, so its focus is not tracked.
  if (!dialog || dialog == &state.performance.dialog) return;
  auto* run = static_cast<fake::RunningDialog*>(dialog->window);
  run->focus = control;
  run->focus_selects_text = fake::Find(control).kind == ControlKind::kEdit;
}

void PlatformEndDialog(int result) {
  // The script is not interrupted: PlatformRunDialog picks up the result after it returns.
  EndRunningDialog(result);
}

void PlatformSetControlText(int control, const char* text) {
  // Through Type, setting an edit box's text calls the handler again before this returns.
  fake::Type(control, text);
}

void PlatformMarkControl(int control, const char* tip) {
  fake::Find(control).mark = tip ? tip : "";
}

int PlatformGetControlText(int control, char* buffer, int size) {
  return fake::CopyText(fake::Find(control).text, buffer, size);
}

void PlatformSetButtonCheck(int control, int checked) {
  fake::Find(control).checked = checked;
}
int PlatformIsButtonChecked(int control) {
  return fake::Find(control).checked;
}
void PlatformEnableControl(int control, int enabled) {
  fake::Find(control).enabled = enabled ? 1 : 0;
  fake::Log(fake::Format("enable %d %d", control, enabled ? 1 : 0));
}

void PlatformFillFileList(int control, const char* pattern) {
  fake::Log(std::string("list ") + pattern);
  fake::Control& list = fake::Find(control);
  // Old lines and selection go even when the pattern is unknown, which leaves an empty list.
  list.list.clear();
  list.selection = -1;
  auto found = state.file_lists.find(pattern);
  if (found != state.file_lists.end()) list.list = found->second;
}

void PlatformAddListLine(int control, const char* text) {
  fake::Find(control).list.push_back(text);
}

int PlatformGetListIndex(int control) {
  return fake::Find(control).selection;
}

void PlatformSelectListItem(int control, int index) {
  fake::Log("select " + std::to_string(control) + " " + std::to_string(index));
  fake::Control& list = fake::Find(control);
  // In a list of three, 2 is taken while 3 and -1 leave the old selection. Unlike Select, no
  // notice is sent.
  if (index >= 0 && index < int(list.list.size())) list.selection = index;
}

int PlatformGetListSelection(int control, char* buffer, int size) {
  const fake::Control& list = fake::Find(control);
  // On 0 the buffer is left as it was; otherwise a text too long for it is cut and 1 is still
  // returned.
  if (list.selection < 0 || list.selection >= int(list.list.size()) || size <= 0) return 0;
  std::snprintf(buffer, size_t(size), "%s", list.list[list.selection].c_str());
  return 1;
}

int PlatformAskFileToOpen(const char* caption, const char* kind, const char* patterns,
                          const char* start_dir, char* path, int size) {
  // The empty name keeps the name and extension out of the recorded question. Open and save draw
  // on the same queue of chosen files.
  return PlatformAskFileToSave(caption, kind, patterns, "", start_dir, "", path, size);
}

int PlatformAskFileToSave(const char* caption, const char* kind, const char* patterns,
                          const char* extension, const char* start_dir, const char* name,
                          char* path, int size) {
  state.file_questions.push_back(
      std::string(caption) + "|" + kind + "|" + patterns + "|" + start_dir +
      (name[0] != '\0' ? std::string("|") + name + "|" + extension : ""));
  fake::Log(std::string("ask file ") + caption);
  // Runs before the queue is examined, so the callback can still supply the answer.
  if (state.on_file_question) state.on_file_question();
  if (state.chosen_files.empty()) return 0;
  const std::string chosen = state.chosen_files.front();
  state.chosen_files.pop_front();
  // The terminator has to fit as well: a path of 10 characters needs a size of 11. A refused entry
  // has already left the queue, and `path` is not written.
  if (chosen.empty() || chosen.size() + 1 > size_t(size)) return 0;
  std::memcpy(path, chosen.c_str(), chosen.size() + 1);
  return 1;
}

namespace {

// The fake's own picture format (tests/support/picture_files.h): the header's size, and where
// the pixels begin; 0 when the bytes are no fake picture.
size_t FakePictureHeader(const unsigned char* data, size_t size, int32_t* width, int32_t* height) {
  // The data has no terminator for sscanf to stop at, so at most 64 bytes are copied into a string
  // that has one.
  const std::string start(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64));
  int w = 0, h = 0, length = 0;
  // %n is not counted in the result, so 2 means both numbers were read. For "fake picture 2 3" and
  // a newline, `length` is 16 and the pixels begin at 17. If the text ends right after the
  // numbers, the string's terminator is found instead of the newline and the header is refused.
  if (std::sscanf(start.c_str(), "fake picture %d %d%n", &w, &h, &length) != 2 ||
      start[size_t(length)] != '\n') {
    return 0;
  }
  *width = w;
  *height = h;
  return size_t(length) + 1;
}

}  // namespace

int PlatformReadPictureSize(const unsigned char* data, size_t size, int32_t* width,
                            int32_t* height) {
  fake::Log("picture size");
  return FakePictureHeader(data, size, width, height) ? kPictureDone : kPictureUnknown;
}

// Knows its picture is opaque when every alpha byte of it is 255, as a decoder knows a source
// format without alpha.
int PlatformDecodePicture(const unsigned char* data, size_t size, int32_t width, int32_t height,
                          uint32_t* argb, bool* opaque) {
  fake::Log(fake::Format("decode picture %d %d", width, height));
  *opaque = false;
  int32_t w = 0, h = 0;
  const size_t start = FakePictureHeader(data, size, &w, &h);
  if (start == 0) return kPictureUnknown;
  const size_t count = size_t(width) * size_t(height);
  // The size must match exactly: a 2 by 3 picture has 24 bytes after its header. On a mismatch no
  // pixel is written.
  if (w != width || h != height || size - start != count * 4) return kPictureDamaged;
  const unsigned char* p = data + start;
  uint32_t alphas = 0xFF;
  for (size_t i = 0; i < count; ++i, p += 4) {
    // Bytes come as red, green, blue, alpha: hex 10 20 30 FF becomes 0xFF102030.
    argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    // A single alpha below 255 clears a bit for good, so 0xFF survives only if all of them are
    // 255.
    alphas &= p[3];
  }
  *opaque = alphas == 0xFF;
  return kPictureDone;
}

DrawingSurface* PlatformBorrowSurface() {
  // Counted apart from `returned`, so a test can compare the two for a surface not given back.
  ++state.borrowed;
  fake::Log("borrow");
  return state.surface;
}

void PlatformReturnSurface(DrawingSurface*) {
  ++state.returned;
  fake::Log("give back");
}

void PlatformShowHelp(const char* topic) {
  state.help_topics.push_back(topic);
  fake::Log(std::string("help ") + topic);
}

int PlatformGetUserFolder(UserFolder folder, char* buffer, int size) {
  const std::string& path =
      folder == UserFolder::kDocuments ? state.documents_folder : state.examples_folder;
  // A path that does not fit with its terminator is refused, so CopyText below never cuts one
  // short.
  if (path.empty() || int(path.size()) >= size) return 0;
  fake::CopyText(path, buffer, size);
  return 1;
}

int PlatformRegisterWindowClass(const char* class_name) {
  fake::Log(std::string("register ") + class_name);
  return state.register_result;
}

const char* PlatformWindowSystemFailure() {
  return state.register_result ? "" : "DISPLAY is not set";
}

void PlatformGetScreenSize(int32_t* width, int32_t* height) {
  *width = state.screen_width;
  *height = state.screen_height;
}

// Like the window system, the creation message reaches the window's handler before the call
// returns.
void PlatformCreateMainWindow(int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* title, const MenuTemplate& menu) {
  // Four 32-bit numbers take at most 11 characters each, which makes 55 with the word and spaces,
  // so the line fits.
  char line[64];
  std::snprintf(line, sizeof line, "create %d %d %d %d ", x, y, width, height);
  fake::Log(line + std::string(title) + " " + menu.name);
  state.title = title;
  // Sent after the title is stored, so a title set by the handler is not overwritten.
  MainWindowProc(WindowEvent{kWindowCreate});
}

void PlatformShowMainWindow() {
  fake::Log("show");
}

// Plays the user's session, then ends as the posted quit says (0 when none was posted).
int PlatformRunMessageLoop() {
  fake::Log("loop");
  if (state.message_loop) state.message_loop();
  return state.quit_code < 0 ? 0 : state.quit_code;
}

// --- the Performance window ---

void PlatformShowPerformanceWindow(const DialogTemplate& window, DialogHandler handler,
                                   PanelPainter paint) {
  fake::PerformanceWindow& w = state.performance;
  fake::Log(std::string("show window ") + window.name);
  w.shown = 1;
  // A later showing only sets `shown`: the first handler, painter and control contents stay, and
  // no second initialise message is sent.
  if (w.made) return;
  w.made = 1;
  w.dialog = OpenDialog{handler, &w};
  // Registered before the initialise message, as the handler's control calls depend on
  // DialogActedOn finding this window.
  SetModelessDialog(&w.dialog);
  w.paint = paint;
  for (int i = 0; i < window.control_count; ++i) {
    const ControlTemplate& t = window.controls[i];
    if (t.id == kControlStatic) continue;
    fake::Control& control = w.controls[t.id];
    control.text = t.text ? t.text : "";
    control.kind = t.kind;
    control.style = t.style;
  }
  TellDialog(&w.dialog, kDialogInitialise);
}

void PlatformHidePerformanceWindow() {
  fake::Log("hide window");
  state.performance.shown = 0;
}

int PlatformIsPerformanceWindowShown() {
  return state.performance.shown;
}

void PlatformRepaintPerformancePanel() {
  fake::PerformanceWindow& w = state.performance;
  // Requests made while the window is hidden are neither counted nor painted.
  if (!w.shown) return;
  w.repaints += 1;
  // Without a surface from the test, the request is only counted.
  if (w.surface && w.paint) w.paint(w.surface, w.area);
}
