// The desktop window that shows the screen. Internal to platform/.
#pragma once

namespace window {

// From now on initgraph opens a real window (SDL). Without this call (tests)
// the screen lives in memory only and initgraph always succeeds.
void install();
// Text mode again: the window is hidden, the terminal is the screen.
void hide();
// At exit: the window is closed.
void shutdown();

}  // namespace window
