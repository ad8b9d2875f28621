#include "app/startup/main_window.h"

#include "app/blueprint/blueprint_commands.h"
#include "app/commands/commands.h"
#include "app/commands/file_drop.h"
#include "app/compare/compare_commands.h"
#include "app/display/view_navigation.h"
#include "app/document/document_life.h"
#include "app/editing/keyboard_editing.h"
#include "app/editing/mouse_editing.h"
#include "app/files/recovery_file.h"
#include "app/history/edit_history.h"
#include "app/performance/performance_window.h"
#include "app/window/menu_marks.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

int HandleClose() {
  if (MayLeaveDocument()) PlatformDestroyWindow();
  return 0;
}

// The button messages and the operation each one reaches, with its button flag.
struct ButtonRoute {
  WindowMessage message;
  void (*handle)(int32_t x, int32_t y, int button);
  int button;
};

constexpr ButtonRoute kButtonRoutes[] = {
    {kLeftButtonDown, HandleButtonDown, kLeftButton},
    {kLeftButtonUp, HandleButtonUp, kLeftButton},
    {kLeftButtonDoubleClick, HandleDoubleClick, kLeftButton},
    {kRightButtonDown, HandleButtonDown, kRightButton},
    {kRightButtonUp, HandleButtonUp, kRightButton},
    {kRightButtonDoubleClick, HandleDoubleClick, kRightButton},
};

// Moves count only while the left button (a point drag) or the middle button (a pan) is held.
// Setting the blueprint's scale and moving it take their presses before the outline sees them.
int HandleMouse(const WindowEvent& e) {
  if (HandleBlueprintMouse(e)) return 0;
  switch (e.message) {
    case kMouseMove:
      if (e.middle_button_down) HandleMiddleButtonMove(e.x, e.y);
      if (e.left_button_down) HandleDragMove(e.x, e.y);
      return 0;
    case kMiddleButtonDown:
      HandleMiddleButtonDown(e.x, e.y);
      return 0;
    case kMiddleButtonUp:
      HandleMiddleButtonUp();
      return 0;
    case kMouseWheel:
      HandleWheel(e.x, e.y, e.wheel_delta, e.modifiers);
      return 0;
    default:
      break;
  }
  for (const ButtonRoute& route : kButtonRoutes) {
    if (route.message == e.message) route.handle(e.x, e.y, route.button);
  }
  return 0;
}

}  // namespace

int MainWindowProc(const WindowEvent& e) {
  switch (e.message) {
    case kWindowCreate:
      CreateDrawingPalette();
      UpdateEditMenu();       // nothing to undo or redo yet
      EnableBlueprintMenu();  // and no blueprint
      MarkCompareMenu();      // nothing compared yet
      return 0;
    case kWindowSize:
      UpdateLayout(e.width, e.height);
      RequestRepaint();  // the paint is on screen before the size message returns
      return 0;
    case kWindowPaint:
      PaintView(e.surface, e.client);
      RefreshPerformanceWindow();  // what the view shows, the window works out anew
      return 0;
    case kWindowClose:
      return HandleClose();
    case kWindowQueryEndSession:
      if (e.may_ask) return MayLeaveDocument();
      KeepRecoveryNow();  // the session ends with the changes unsaved: they are offered back
      return document.dirty == 0;
    case kTimer:
      if (e.timer == kRecoveryTimer) KeepRecovery();
      return 0;
    case kFileDropped:
      if (e.path != nullptr) HandleDroppedFile(e.path);
      return 0;
    case kWindowDestroy:
      PlatformPostQuit(0);
      return 0;
    case kWindowCommand:
      return HandleCommand(e.command) ? 0 : kDefaultHandling;
    case kKeyDown:
      return HandleBlueprintKey(e.key) || HandleKeyDown(e.key, e.modifiers) ? 0 : kDefaultHandling;
    default:
      return HandleMouse(e);
  }
}
