// Whether full screen can be granted on X. Internal to the window library.
//
// On X full screen is asked of the window manager; with none (a bare X
// server) the request goes unanswered, the window keeps its size, and SDL,
// which takes full screen as granted, draws the picture for the whole
// display into it: a corner of it shows. So the window asks only when a
// window manager that does full screen is there.
#pragma once

#include <SDL.h>

namespace x_fullscreen {

// False when `window` is on X and no running window manager says it makes
// windows full screen (its _NET_SUPPORTING_WM_CHECK window, and
// _NET_WM_STATE_FULLSCREEN among _NET_SUPPORTED); true elsewhere, where SDL
// itself knows.
bool possible(SDL_Window* window);

}  // namespace x_fullscreen
