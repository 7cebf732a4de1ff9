// The end of a run that has no graphics display where the plots need one.
// Internal to platform/: the drawing calls end so after an initgraph that
// could not open the window, and the window ends so when the X server goes
// away while it is not shown (between two passes, or as it opens).
#pragma once

namespace platform {

// Prints "BGI Error: Graphics not initialized (use 'initgraph')" between
// line ends, as the report's last words, says on standard error how to get
// a display (or what else kept the window from opening: SDL's library
// missing, say), and ends the program with status 255 (exitprogram).
[[noreturn]] void no_display();

}  // namespace platform
