// The desktop window that shows the screen: the window library, the only
// code that links SDL. The core knows it only as a display (display.h).
//
// Every call below that handles the window's events (show, drawn, frame, and
// the key waits the window registers with the keyboard) can end the program
// through exitprogram: with status 0 when the window is closed (its close
// button, or another client destroying it, or the X server going away), with
// status 130 on Ctrl-C typed in it.
#pragma once

namespace window {

// From now on the screen is shown in a desktop window: initgraph opens it.
// Without this call the screen lives in memory only.
void install();
// Shows the window with the visible page, creating it the first time and
// reusing it afterwards. False when no window can be opened (no display).
bool show();
// Text mode again: the window is hidden, the terminal is the screen.
void hide();
// At exit: the window is closed.
void shutdown();

// A drawing call happened: while frames are not paced, the window is brought
// up to date, and its events handled, about 60 times a second.
void drawn();
// The window follows the visible page again instead of the paced frames.
void follow();
// One paced frame of showframe: shows the visible page and waits until
// 1/per_second after the previous one, handling events; Pause freezes here.
// Below 1 frame a second it only shows the page.
void frame(int per_second);

}  // namespace window
