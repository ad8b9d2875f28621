// Every service the editor's core needs from the window system, named for what the core asks:
// declarations only (but for ShowWarning's one line, which gives the editor's caption). Each
// is realised at link time by every layer: Qt (platform/qt/) for the editor on Linux, Win32
// (platform/win32/) on Windows, the null platform (platform/null/) for fmdtool's reading
// commands and the fuzz targets, and the tests' recording fake (tests/support/). There is one
// main window.
#pragma once

#include <cstddef>
#include <cstdint>

struct DrawingSurface;
struct DialogTemplate;
struct ClientRect;

// --- main window ---
void PlatformSetWindowTitle(const char* title);
// Repaints the whole client area through PaintView; returns after the paint.
void PlatformRepaintNow();
// Ends the message loop with the exit code; the window is not destroyed first.
void PlatformPostQuit(int exit_code);
// Destroys the main window; the message loop then ends with exit code 0.
void PlatformDestroyWindow();
// Mouse moves and the release keep arriving while the cursor is outside the window.
void PlatformCaptureMouse();
void PlatformReleaseMouse();
// The millisecond clock; wraps around at 2^32.
uint32_t PlatformMilliseconds();

// For assistive technology (a screen reader): gives the main window's drawing area its name and
// its description and announces the description as changed. The core calls it only when the
// text has changed.
void PlatformDescribePlanView(const char* name, const char* description);

// The width and height in client pixels of a text as the main window's drawing shows it.
void PlatformMeasureText(const char* text, int length, int32_t* width, int32_t* height);

// --- menu ---
void PlatformCheckMenuItem(int command, int checked);
// Greys a menu item (0), which then cannot be chosen, or enables it again (1).
void PlatformEnableMenuItem(int command, int enabled);
// Gives a menu item a new text, in the template's form ('&' before the mnemonic, "&&" for a
// '&' itself).
void PlatformSetMenuItemText(int command, const char* text);
// Hides a menu item or a separator with a command number (0), which then takes no place in its
// menu, or shows it again (1) where the template has it.
void PlatformShowMenuItem(int command, int shown);

// --- message boxes ---
// Every modal dialog, box and file dialog below, when it ends, gives the activation and the keys
// back to the window under it (the dialog it came from, else the main window), as a window
// manager would: on a bare X server nothing else does.
enum MessageAnswer { kAnswerYes = 6, kAnswerNo = 7, kAnswerCancel = 2 };
// Each box is owned by the window it belongs to, the dialog running else the main window: it is
// modal to it (which takes no input meanwhile, so no second box can wait beside it) and stays
// above it, with a window manager and without one.
// Yes, No and Cancel with the question icon.
int PlatformAskYesNoCancel(const char* text, const char* caption);
// Yes and No with the question icon; No is the default and what Escape answers. Returns
// kAnswerYes or kAnswerNo.
int PlatformAskYesNo(const char* text, const char* caption);
// The same with Yes the default (Enter); Escape still answers No.
int PlatformAskYesNoDefaultYes(const char* text, const char* caption);
// OK with the warning icon. Returns when closed.
void PlatformShowWarning(const char* text, const char* caption);
// The editor's warnings, all with its one caption.
inline void ShowWarning(const char* text) {
  PlatformShowWarning(text, "KVN Model Editor: Warning");
}

// --- modal dialogs, owned by the main window ---
enum DialogEvent { kDialogInitialise, kDialogCommand, kDialogDestroy };
enum DialogControlId { kIdOk = 1, kIdCancel = 2 };
// kNotifyFocus: a list that reports its selection changes has received the focus.
// kNotifyEditChange: an edit box's text has changed, typed or set (the dialog manager's EN_CHANGE).
enum DialogNotification {
  kNotifyClicked = 0,
  kNotifySelectionChange = 1,
  kNotifyFocus = 4,
  kNotifyEditChange = 0x300
};
// A dialog procedure. Initialise: return 1 to let the platform focus the first tab stop, 0
// after giving the focus to a control of its choice (PlatformFocusControl).
// Command: control id and notification (a click, a list's selection change, an edit box's
// change; Escape and the caption's close button arrive as kIdCancel). Destroy: the dialog is
// going away.
using DialogHandler = int (*)(int event, int control, int notification);
// Runs the dialog modally and returns the result given to PlatformEndDialog, or 0 when it was
// destroyed without one.
int PlatformRunDialog(const DialogTemplate& dialog, DialogHandler handler);
// Ends the modal dialog that is running.
void PlatformEndDialog(int result);
// The control services below act on one dialog, modal or the modeless Performance window: the
// one whose handler is being told of an event, else the one the core names, else the modal
// dialog running (DialogActedOn, app/window/open_dialogs.h).
void PlatformSetControlText(int control, const char* text);
// Copies at most size - 1 characters and a terminator; returns the number copied.
int PlatformGetControlText(int control, char* buffer, int size);
void PlatformSetButtonCheck(int control, int checked);
int PlatformIsButtonChecked(int control);
void PlatformEnableControl(int control, int enabled);
// Marks an edit box as holding a text that OK will not keep: a mark that stays on the box and
// the tip (UTF-8) for it, shown at once while the box has the keyboard and whenever the mouse
// rests on it. A null or empty tip takes the mark and its tip away.
void PlatformMarkControl(int control, const char* tip);
// Gives the keyboard focus to a control, as Tab would reach it: an edit box's text is then all
// selected, so that typing replaces it. Called on initialise, the control has the focus when the
// dialog first shows.
void PlatformFocusControl(int control);
// Fills a list with the names of the ordinary files (no directories) matching the pattern: a
// directory text (possibly empty) followed by a wildcard file name.
void PlatformFillFileList(int control, const char* pattern);
// Adds a line of text (UTF-8) at the end of a list or drop-down list, which keeps the order
// lines are added in.
void PlatformAddListLine(int control, const char* text);
// Copies the selected name, bare, at most size - 1 characters; returns 0 and leaves the
// buffer alone when nothing is selected.
int PlatformGetListSelection(int control, char* buffer, int size);
// Selects the line at index (from 0) of a list or drop-down list, as a click would but without
// reporting it; an index outside the list changes nothing.
void PlatformSelectListItem(int control, int index);
// The line selected in a list or drop-down list (0 the first), -1 when none is.
int PlatformGetListIndex(int control);

// --- the Performance window: modeless, owned by the main window ---
// Draws the whole of a panel control on its surface; `area` is the panel's client rectangle,
// (0, 0) to its width and height.
using PanelPainter = void (*)(DrawingSurface* surface, const ClientRect& area);
// Shows the window, made from its template on the first call and kept while hidden, where
// PlaceBesideMainWindow (app/window/window_placement.h) puts it in the work area of the monitor
// that holds the main window, and gives it the keyboard. Its handler hears what a dialog's hears: initialise once, when it is
// made (the choices of its lists are added then); a command for each click and each change of a
// list's choice; kIdCancel for Escape and the caption's close button (the handler hides it).
// Its controls are reached through the control services above.
// Its one panel control (ControlKind::kPanel) is painted by `paint` whenever it needs it. While
// it has the keyboard, the main window's shortcut keys run their commands.
void PlatformShowPerformanceWindow(const DialogTemplate& window, DialogHandler handler,
                                   PanelPainter paint);
void PlatformHidePerformanceWindow();
int PlatformIsPerformanceWindowShown();
// Paints the panel again through its painter before returning, when the window is shown.
void PlatformRepaintPerformancePanel();
// For assistive technology: the panel's name and its rows as a text, announced as changed, as
// PlatformDescribePlanView does for the main view; called only when the text has changed.
void PlatformDescribePerformancePanel(const char* name, const char* description);

// --- the platform's own file dialog ---
// The platform's dialog for opening a file anywhere on the disk (Qt's QFileDialog, Windows'
// GetOpenFileNameA), owned by the main window, with the caption, offering the files whose names
// match one of the patterns (separated by ';', e.g. "*.png;*.jpg"; `kind` names them, e.g.
// "Pictures") and starting in the folder start_dir (empty: the platform's choice). Copies the
// chosen file's full path, at most size - 1 bytes and a terminator, into path and returns 1;
// returns 0, path untouched, when the user cancels or the path would not fit.
int PlatformAskFileToOpen(const char* caption, const char* kind, const char* patterns,
                          const char* start_dir, char* path, int size);
// The platform's dialog for saving a file anywhere (Qt's QFileDialog, Windows'
// GetSaveFileNameA), as the one above, offering `name` in start_dir first; a name typed
// without an extension gains `extension` (e.g. "fmd"). The dialog itself asks whether an
// existing file is to be replaced; the path it gives is the one to write.
int PlatformAskFileToSave(const char* caption, const char* kind, const char* patterns,
                          const char* extension, const char* start_dir, const char* name,
                          char* path, int size);

// --- timers ---
// Once, about `milliseconds` after the call, the main window receives kTimer with the timer's
// number (from 1). Starting a timer that is running starts it anew; stopping one that is not
// running does nothing.
void PlatformStartTimer(int timer, uint32_t milliseconds);
void PlatformStopTimer(int timer);

// --- pictures (the blueprint's), decoded by the platform's own decoders ---
enum PictureResult {
  kPictureDone = 1,
  kPictureUnknown = 0,     // not a PNG, JPEG or BMP picture
  kPictureDamaged = -1,    // damaged, cut short, or not the size its header gave
  kPictureNoDecoder = -2,  // this program decodes no pictures
};
// The size of the PNG, JPEG or BMP picture held in memory, read from its header alone:
// nothing of its pixels is decoded or allocated.
int PlatformReadPictureSize(const unsigned char* data, size_t size, int32_t* width,
                            int32_t* height);
// Decodes the picture whose header gave width x height into argb, which holds that many
// pixels: rows from the top, each pixel one word 0xAARRGGBB (alpha, red, green, blue, not
// premultiplied), the form both platforms' decoders give without a conversion. Allocates
// nothing larger than such a picture; a picture that turns out to be of another size is
// damaged. argb's contents are undefined unless kPictureDone is returned. *opaque is set to
// true when the decoder knows every alpha it wrote is 255 (its source holds no transparency),
// false when it does not know.
int PlatformDecodePicture(const unsigned char* data, size_t size, int32_t width, int32_t height,
                          uint32_t* argb, bool* opaque);

// --- drawing outside a paint (the drag marker and its live text) ---
// The main window's surface over what is on screen; hand it back to show what was drawn.
DrawingSurface* PlatformBorrowSurface();
void PlatformReturnSurface(DrawingSurface* surface);

// --- help ---
// Shows the topic's page (HelpPageFor) in a window of its own, not modal, placed as the
// Performance window is, with the program's icon and the keys in its text; Escape closes it.
// A tab in a line stands for a table's column: the window lines them up.
void PlatformShowHelp(const char* topic);

// --- the user's folders ---
enum class UserFolder {
  kDocuments,  // the user's documents folder (XDG's DOCUMENTS, Windows' Documents)
  kExamples,   // the example aircraft installed with the program
};
// Writes the folder's path, in UTF-8 and without a separator at its end, into buffer. Returns 1
// when done; 0 when the platform knows no such folder or its path does not fit size bytes.
int PlatformGetUserFolder(UserFolder folder, char* buffer, int size);

// --- start-up (the order of the steps is the core's: app/startup/startup.h) ---
struct MenuTemplate;
// Connects to the window system; the program's windows take the class name (on X11, their
// window class). Returns 1 when done, 0 when the window system cannot be reached (where the
// platform cannot return from that, it says so on standard error in the words below and ends
// the program there with exit code 1).
int PlatformRegisterWindowClass(const char* class_name);
// Why the window system could not be reached, in its own words ("DISPLAY is not set"); empty
// when nothing failed.
const char* PlatformWindowSystemFailure();
void PlatformGetScreenSize(int32_t* width, int32_t* height);
// Creates the main window, hidden: its outer frame at (x, y) and of width x height pixels, the
// title, the cross-hair cursor over the client area and the menu. It receives kWindowCreate
// (app/startup/main_window.h) before this returns.
void PlatformCreateMainWindow(int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* title, const MenuTemplate& menu);
// Shows the main window; its first size message, and the paint that follows it, come before
// anything is visible.
void PlatformShowMainWindow();
// Runs the message loop until a quit is posted; returns the quit's exit code.
int PlatformRunMessageLoop();
