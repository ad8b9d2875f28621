// Qt's keys and modifiers as the core names them (resources/templates.h).
#pragma once

#include <Qt>

class QKeyEvent;

// The core's code of the key pressed; 0 for a key the core has no name for, or one pressed
// with Alt or the Meta key (those belong to the menu bar and the desktop).
int QtKeyCode(const QKeyEvent* event);
// Shift and Ctrl, as the core's modifier bits.
int QtModifiers(Qt::KeyboardModifiers modifiers);
