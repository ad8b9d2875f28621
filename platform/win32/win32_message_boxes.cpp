// The editor's two message boxes: the question, owned by the main window, and the warning,
// which has no owner and so leaves the main window working while it is open. MessageBoxA's
// answers are the numbers the core names.
#include <windows.h>

#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"

static_assert(kAnswerYes == IDYES && kAnswerNo == IDNO && kAnswerCancel == IDCANCEL);

int PlatformAskYesNoCancel(const char* text, const char* caption) {
  const int answer =
      MessageBoxA(Win32MainWindow(), text, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
  Win32ActivateOwnerAfterModal();
  return answer == IDYES || answer == IDNO ? answer : kAnswerCancel;
}

int PlatformAskYesNo(const char* text, const char* caption) {
  const int answer =
      MessageBoxA(Win32MainWindow(), text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  return answer == IDYES ? kAnswerYes : kAnswerNo;
}

void PlatformShowWarning(const char* text, const char* caption) {
  MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING);
  Win32ActivateOwnerAfterModal();
}

int PlatformAskYesNoDefaultYes(const char* text, const char* caption) {
  const int answer =
      MessageBoxA(Win32MainWindow(), text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1);
  Win32ActivateOwnerAfterModal();
  return answer == IDYES ? kAnswerYes : kAnswerNo;
}
