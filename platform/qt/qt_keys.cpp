#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

#include "resources/templates.h"

// Alt and Meta leave no bit here; QtKeyCode turns those presses away instead.
int QtModifiers(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kModifierShift;
  if (modifiers & Qt::ControlModifier) bits |= kModifierControl;
  return bits;
}

int QtKeyCode(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return 0;
  const int key = event->key();
  // Qt numbers the letter keys by their capitals, as the core does.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab, which comes with Shift held
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Equal:
      return kKeyEquals;
    case Qt::Key_Plus:  // Shift+= on most layouts, a key of its own on some
      return keypad ? kKeyNumpadPlus : kKeyEquals;
    case Qt::Key_Minus:
      return keypad ? kKeyNumpadMinus : kKeyMinus;
    case Qt::Key_Left:
      return kKeyArrowLeft;
    case Qt::Key_Right:
      return kKeyArrowRight;
    case Qt::Key_Up:
      return kKeyArrowUp;
    case Qt::Key_Down:
      return kKeyArrowDown;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_F1:
      return kKeyF1;
    case Qt::Key_F2:
      return kKeyF2;
    case Qt::Key_Escape:
      return kKeyEscape;
    default:
      return 0;
  }
}
