#include "app/startup/main_window.h"

#include "app/blueprint/blueprint_commands.h"
#include "app/commands/commands.h"
#include "app/commands/file_drop.h"
#include "app/compare/compare_commands.h"
#include "app/display/view_navigation.h"
#include "app/document/document_life.h"
#include "app/editing/keyboard_editing.h"
#include "app/editing/mouse_editing.h"
#include "app/editing/point_editing.h"
#include "app/files/recovery_file.h"
#include "app/history/edit_history.h"
#include "app/performance/performance_window.h"
#include "app/window/menu_marks.h"
#include "app/window/plan_view_announcement.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "render/device_scale.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

MessageResult HandleClose() {
  if (MayLeaveDocument()) PlatformDestroyWindow();
  return MessageResult::kHandled;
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
MessageResult HandleMouse(const WindowEvent& e) {
  if (HandleBlueprintMouse(e) == Taken::kYes) return MessageResult::kHandled;
  switch (e.message) {
    case kMouseMove:
      if (e.middle_button_down) HandleMiddleButtonMove(e.x, e.y);
      if (e.left_button_down) HandleDragMove(e.x, e.y, e.modifiers);
      return MessageResult::kHandled;
    case kMiddleButtonDown:
      HandleMiddleButtonDown(e.x, e.y);
      return MessageResult::kHandled;
    case kMiddleButtonUp:
      HandleMiddleButtonUp();
      return MessageResult::kHandled;
    case kMouseWheel:
      HandleWheel(e.x, e.y, e.wheel_delta, e.modifiers);
      return MessageResult::kHandled;
    default:
      break;
  }
  for (const ButtonRoute& route : kButtonRoutes) {
    if (route.message == e.message) route.handle(e.x, e.y, route.button);
  }
  return MessageResult::kHandled;
}

}  // namespace

MessageResult MainWindowProc(const WindowEvent& e) {
  switch (e.message) {
    case kWindowCreate:
      CreateDrawingPalette();
      UpdateEditMenu();       // nothing to undo or redo yet
      EnableBlueprintMenu();  // and no blueprint
      MarkCompareMenu();      // nothing compared yet
      return MessageResult::kHandled;
    case kWindowSize:
      UpdateLayout(e.width, e.height);
      RequestRepaint();  // the paint is on screen before the size message returns
      return MessageResult::kHandled;
    case kWindowPaint:
      PaintView(e.surface, e.client, e.device_scale);
      {
        DeviceScaledSurface scaled;  // a paint may come in the middle of a drag
        RedrawDragFeedback(ScaleSurface(&scaled, e.surface, e.device_scale));
      }
      RefreshPerformanceWindow();  // what the view shows, the window works out anew
      AnnouncePlanView();
      return MessageResult::kHandled;
    case kWindowClose:
      return HandleClose();
    case kWindowQueryEndSession:
      if (e.may_ask) {
        return MayLeaveDocument() ? MessageResult::kSessionMayEnd
                                  : MessageResult::kSessionMustNotEnd;
      }
      KeepRecoveryNow();  // the session ends with the changes unsaved: they are offered back
      return document.dirty == 0 ? MessageResult::kSessionMayEnd
                                 : MessageResult::kSessionMustNotEnd;
    case kTimer:
      if (e.timer == kRecoveryTimer) KeepRecovery();
      return MessageResult::kHandled;
    case kFileDropped:
      if (e.path != nullptr) HandleDroppedFile(e.path);
      return MessageResult::kHandled;
    case kWindowDestroy:
      PlatformPostQuit(0);
      return MessageResult::kHandled;
    case kWindowCommand:
      return HandleEditingCommand(e.command) == Taken::kYes ? MessageResult::kHandled
                                                            : MessageResult::kDefaultHandling;
    case kKeyDown:
      return HandleBlueprintKey(e.key) == Taken::kYes ||
                     HandleKeyDown(e.key, e.modifiers) == Taken::kYes
                 ? MessageResult::kHandled
                 : MessageResult::kDefaultHandling;
    default:
      return HandleMouse(e);
  }
}
