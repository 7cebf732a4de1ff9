// The desktop window that shows the screen: the window library, the only
// code that calls SDL, which it loads when the first window opens (it does
// not link it). The core knows it only as a display, whose
// operations, and the ways they can end the program, display.h describes.
#pragma once

namespace window {

// From now on the screen is shown in a desktop window: initgraph opens it.
// Without this call the screen lives in memory only.
void install();

}  // namespace window
