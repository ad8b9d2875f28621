/*
 * Defines the one drag record the program shares.
 */
#include "view/drag_state.h"

// Zeroed, so point 0 starts selected with no drag active.
DragState drag_state{};
