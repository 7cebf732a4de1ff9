// The end of a run that has no graphics display where the plots need one.
// Internal to platform/: the drawing calls end so after an initgraph that
// could not open the window, and the window ends so when the X server goes
// away while it is not shown (between two passes, or as it opens).
#pragma once

#include <string>

namespace platform {

// Prints "BGI Error: Graphics not initialized (use 'initgraph')" between
// line ends, as the report's last words, and ends the program with status
// 255 (platform::end), standard error to say how to get a display (or what
// else kept the window from opening: SDL's library missing, say).
[[noreturn]] void no_display();
// The same message printed; returns what standard error is to say, for an
// end that cannot unwind (inside Xlib).
std::string no_display_said();

}  // namespace platform
