// The window's own keys between the window, which sees them pressed, and the
// program, which took them and says what they do (setwindowkeys and
// setwindowhandler in graphics.h). Internal to platform/: the window's core
// (host.h) asks which binding a key is and hands the program its events.
#pragma once

#include "graphics.h"

namespace windowkeys {

// The index of the binding the program took for `key`, or for the key that
// types `typed`; -1 when it took none (kNone, or no handler, is none).
int find(PhysicalKey key);
int find(char typed);
// Whether `index` is one of the bindings the program took, and not off.
bool taken(int index);
// Whether that binding, pressed during a pause, only ends it.
bool ends_pause(int index);
// The character a binding that is off types when pressed by name ('\0':
// none, or the binding is not off).
char typed_when_off(int index);
// Hands `event` to the program's handler; with none, nothing.
void run(const WindowEvent& event);

}  // namespace windowkeys
