// The editor's message boxes: the questions and the warning, each owned by the window it belongs
// to (the dialog running, else the main window), which is disabled while the box is open and
// under which the box stays. The Performance window, which the owner's disabling leaves alone,
// is disabled too, so that nothing of the editor's but the box takes input meanwhile.
// MessageBoxA's answers are the numbers the core names.
#include <windows.h>

#include "boundary/window_services.h"
#include "platform/win32/win32_performance_window.h"
#include "platform/win32/win32_shared.h"

static_assert(kAnswerYes == IDYES && kAnswerNo == IDNO && kAnswerCancel == IDCANCEL);

namespace {

int RunBox(const char* text, const char* caption, UINT type) {
  HWND performance = Win32PerformanceWindow();
  const bool disable = performance && IsWindowEnabled(performance);
  if (disable) EnableWindow(performance, FALSE);
  Win32UseCommonControls();
  const int answer = MessageBoxA(Win32ModalOwner(), text, caption, type);
  if (disable) EnableWindow(performance, TRUE);
  Win32ActivateOwnerAfterModal();
  return answer;
}

}  // namespace

int PlatformAskYesNoCancel(const char* text, const char* caption) {
  const int answer = RunBox(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
  return answer == IDYES || answer == IDNO ? answer : kAnswerCancel;
}

int PlatformAskYesNo(const char* text, const char* caption) {
  const int answer = RunBox(text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  return answer == IDYES ? kAnswerYes : kAnswerNo;
}

void PlatformShowWarning(const char* text, const char* caption) {
  RunBox(text, caption, MB_OK | MB_ICONWARNING);
}

int PlatformAskYesNoDefaultYes(const char* text, const char* caption) {
  const int answer = RunBox(text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1);
  return answer == IDYES ? kAnswerYes : kAnswerNo;
}
