// The canvas of the browser page that shows the screen, in place of the
// desktop window. The core knows it only as a display (display.h).
#pragma once

namespace page_window {

// From now on the screen is shown on the page's canvas: initgraph shows it.
void install();

}  // namespace page_window
