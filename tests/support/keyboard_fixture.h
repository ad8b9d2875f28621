// The main window driven by its keys, as a keyboard user drives it: every repaint is recorded
// afresh into `painted`, so the status strip's text can be read after each key.
#pragma once

#include "app/startup/main_window.h"
#include "app/window/window_event.h"
#include "render/renderer.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/view_state.h"

// A key pressed in the main window, through the window's own message.
inline MessageResult Key(int key, int modifiers = 0) {
  WindowEvent e{kKeyDown};
  e.key = key;
  e.modifiers = modifiers;
  return MainWindowProc(e);
}

class KeyboardFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(464, 496);
    fake::state.on_repaint = [this] {
      painted.calls.clear();
      PaintView(&painted.surface, ClientRect{0, 0, 464, 496});
    };
  }

  RecordingSurface painted;
};
