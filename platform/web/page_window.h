// The canvas of the browser page that shows the screen, in place of the
// desktop window. The core knows it only as a display (display.h).
#pragma once

#include "graphics.h"

namespace page_window {

// From now on the screen is shown on the page's canvas: initgraph shows it.
// `keys` gives the physical key of each binding of the program's table, by
// its index, for the keys of it the canvas is typed that type no character
// (nullptr: none is known).
void install(PhysicalKey (*keys)(int index) = nullptr);

}  // namespace page_window
