// The window's own keys between the window, which sees them pressed, and the
// program, which took them and says what they do (setwindowkeys in
// graphics.h). Internal to platform/: the window calls these.
#pragma once

#include "graphics.h"

namespace windowkeys {

// Whether the program took `key`: the window then keeps it for itself.
bool taken(WindowKey key);
// `key`, taken, was pressed: the program's action for it runs.
void press(WindowKey key);

}  // namespace windowkeys
