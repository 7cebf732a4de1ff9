// Xlib is SDL's, loaded at run time: its two handler setters are looked up
// in the copy SDL loaded.
#include "x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>

#include "console.h"
#include "nodisplay.h"

namespace x_errors {
namespace {

::Window watched = 0;       // the window's X id, 0 when not on X
bool lost_window = false;   // X reported an error about that window
bool lost_connection = false;
bool window_shown = false;  // the user sees the window: losing X closes it

int on_x_error(Display*, XErrorEvent* e) {
  if (watched != 0 && e->resourceid == watched) lost_window = true;
  return 0;
}

int on_x_io_error(Display*) {
  lost_connection = true;
  if (!window_shown) platform::no_display();  // the plots were to begin on it
  exitprogram(0);
}

// Our two handlers in the Xlib `flags` finds (RTLD_NOLOAD: only if loaded).
bool set_handlers(int flags) {
  void* xlib = dlopen("libX11.so.6", flags);
  if (xlib == nullptr) return false;
  using ErrorHandler = int (*)(Display*, XErrorEvent*);
  using IOErrorHandler = int (*)(Display*);
  auto set_error = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
  auto set_io = reinterpret_cast<IOErrorHandler (*)(IOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"));
  if (set_error && set_io) {
    set_error(&on_x_error);
    set_io(&on_x_io_error);
  }
  dlclose(xlib);  // SDL holds its own reference from here on
  return set_error && set_io;
}

}  // namespace

void take_early() {
  if (std::getenv("DISPLAY") == nullptr) return;
  if (void* xlib = dlopen("libX11.so.6", RTLD_NOW)) {
    set_handlers(RTLD_NOW | RTLD_NOLOAD);
    (void)xlib;  // stays loaded for SDL, which opens the same library
  }
}

void watch(unsigned long x_window) {
  if (set_handlers(RTLD_NOW | RTLD_NOLOAD)) watched = x_window;
}

void showing(bool shown) { window_shown = shown; }
bool window_lost() { return lost_window; }
bool connection_lost() { return lost_connection; }

}  // namespace x_errors
