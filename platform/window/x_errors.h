// When X takes the window away. Internal to the window library.
//
// Another client can destroy the window under us (a desktop without a window
// manager has no other way to close it), or the X server can go away. Xlib's
// default answer to either is to end the process with status 1; here both
// mean the window was closed, while it is shown. A server that went away
// while the window was hidden (between two passes) or being opened leaves
// the plots without a display, as if there had never been one.
#pragma once

namespace x_errors {

// Before SDL starts: SDL keeps the handlers it finds and puts them back as it
// quits, so errors about a window already gone, which can still arrive while
// the program closes, do not end it with Xlib's status 1.
void take_early();
// Once the window exists (SDL replaced the handlers meanwhile): our handlers
// again, errors about `x_window` (the window's X id) mean it is gone, and a
// broken connection to `x_display` (SDL's Display) is only noted, for
// end_if_lost, and `wake` called, to bring a wait in SDL back to the
// program: the handlers run inside Xlib, where nothing may unwind.
void watch(void* x_display, unsigned long x_window, void (*wake)());
// X reported an error about the watched window.
bool window_lost();
// The window is on the screen (true), or hidden or being opened (false,
// the first state): what a broken connection to the X server means.
void showing(bool shown);
// While SDL shows or hides the window (true): it waits inside Xlib for the
// server's answer and would wait forever on a broken connection, so a
// break there ends the program inside the handler, as end_if_lost would.
void mapping(bool on);
// The connection to the X server broke; closing the window is then skipped.
bool connection_lost();
// Ends the program (platform::end) if X has taken the window away: with
// status 0 when the window was closed under us or the server went away
// while it was shown, else as the plots do without a display (status 255,
// platform/nodisplay.h). Before the window exists, a broken connection ends
// the program inside Xlib's handler, with the same status and words, since
// Xlib then gives no way back.
void end_if_lost();

}  // namespace x_errors
