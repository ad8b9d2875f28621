// The platform boundary with no window system: every window, menu, box and dialog service does
// nothing and answers as if the user had closed it (Cancel, nothing chosen, no text), no
// picture is decoded, no surface is lent, and a message loop ends at once. The clock is real, and
// so are the files, which the core reaches through platform/posix/. The command-line tool's reading
// commands and the fuzz targets run the core on it.
#include <chrono>

#include "boundary/window_services.h"

void PlatformSetWindowTitle(const char*) {}
void PlatformRepaintNow() {}
void PlatformDescribePlanView(const char*, const char*) {}
void PlatformDescribePerformancePanel(const char*, const char*) {}
void PlatformPostQuit(int) {}
void PlatformDestroyWindow() {}
void PlatformCaptureMouse() {}
void PlatformReleaseMouse() {}

uint32_t PlatformMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void PlatformMeasureText(const char*, int length, int32_t* width, int32_t* height) {
  *width = 8 * length;
  *height = 16;
}

// No pictures are decoded without a window system.
int PlatformReadPictureSize(const unsigned char*, size_t, int32_t*, int32_t*) {
  return kPictureNoDecoder;
}
int PlatformDecodePicture(const unsigned char*, size_t, int32_t, int32_t, uint32_t*,
                          bool* opaque) {
  *opaque = false;
  return kPictureNoDecoder;
}

void PlatformCheckMenuItem(int, int) {}
void PlatformEnableMenuItem(int, int) {}

int PlatformAskYesNoCancel(const char*, const char*) {
  return kAnswerCancel;
}
int PlatformAskYesNo(const char*, const char*) {
  return kAnswerNo;
}
int PlatformAskYesNoDefaultYes(const char*, const char*) {
  return kAnswerNo;
}
void PlatformShowWarning(const char*, const char*) {}

int PlatformRunDialog(const DialogTemplate&, DialogHandler) {
  return 0;
}
void PlatformEndDialog(int) {}
void PlatformSetControlText(int, const char*) {}

int PlatformGetControlText(int, char* buffer, int size) {
  if (size > 0) buffer[0] = '\0';
  return 0;
}

void PlatformSetButtonCheck(int, int) {}
int PlatformIsButtonChecked(int) {
  return 0;
}
void PlatformEnableControl(int, int) {}
void PlatformMarkControl(int, const char*) {}
void PlatformFocusControl(int) {}
void PlatformFillFileList(int, const char*) {}
void PlatformAddListLine(int, const char*) {}
int PlatformGetListIndex(int) {
  return -1;
}

// No window: the Performance window is never shown.
void PlatformShowPerformanceWindow(const DialogTemplate&, DialogHandler, PanelPainter) {}
void PlatformHidePerformanceWindow() {}
int PlatformIsPerformanceWindowShown() {
  return 0;
}
void PlatformRepaintPerformancePanel() {}
int PlatformGetListSelection(int, char*, int) {
  return 0;
}
void PlatformSelectListItem(int, int) {}

int PlatformAskFileToOpen(const char*, const char*, const char*, const char*, char*, int) {
  return 0;
}
int PlatformAskFileToSave(const char*, const char*, const char*, const char*, const char*,
                          const char*, char*, int) {
  return 0;
}

// No window to receive a timer's message: none is ever started.
void PlatformStartTimer(int, uint32_t) {}
void PlatformStopTimer(int) {}
void PlatformSetMenuItemText(int, const char*) {}
void PlatformShowMenuItem(int, int) {}

DrawingSurface* PlatformBorrowSurface() {
  return nullptr;
}
void PlatformReturnSurface(DrawingSurface*) {}

void PlatformShowHelp(const char*) {}

int PlatformGetUserFolder(UserFolder, char*, int) {
  return 0;  // no user, no folders of theirs
}

int PlatformRegisterWindowClass(const char*) {
  return 0;  // there is no window system to connect to
}
const char* PlatformWindowSystemFailure() {
  return "this program has no window system";
}
void PlatformGetScreenSize(int32_t* width, int32_t* height) {
  *width = 0;
  *height = 0;
}
void PlatformCreateMainWindow(int32_t, int32_t, int32_t, int32_t, const char*,
                              const MenuTemplate&) {}
void PlatformShowMainWindow() {}
int PlatformRunMessageLoop() {
  return 0;
}
