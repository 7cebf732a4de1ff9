// Xlib is SDL's, loaded at run time: its two handler setters are looked up
// in the copy SDL loaded.
#include "x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>

#include "console.h"
#include "ending.h"
#include "messages.h"
#include "nodisplay.h"

namespace x_errors {
namespace {

::Window watched = 0;       // the window's X id, 0 when not on X
bool lost_window = false;   // X reported an error about that window
bool lost_connection = false;
bool lost_shown = false;    // the connection broke while the window was shown
bool window_shown = false;  // the user sees the window: losing X closes it
bool returns = false;       // Xlib lets the broken connection's handler return
Display* returning = nullptr;  // the connection it lets return: SDL opens others
bool in_mapping = false;    // SDL waits in Xlib for the window to map or unmap
void (*wake_program)() = nullptr;  // makes the window's wait return

int on_x_error(Display*, XErrorEvent* e) {
  if (watched != 0 && e->resourceid == watched) lost_window = true;
  return 0;
}

// Inside Xlib, which has marked the connection broken and makes every later
// call on it return at once: only a flag here, and the program ends at the
// next check of its own (end_if_lost). A wait in SDL would not come back to
// one (the dead connection reads as ready, with no event, over and over):
// an event queued for the program makes it return. Where Xlib would end
// the process itself when this returns (no exit handler yet: SDL still
// opening the display, or another connection SDL keeps), or SDL would wait
// on for an answer that cannot come (showing or hiding the window), the
// program ends here, as the check would.
int on_x_io_error(Display* display) {
  lost_connection = true;
  lost_shown = window_shown;
  if (returns && !in_mapping && display == returning) {
    wake_program();
    return 0;
  }
  if (!window_shown) platform::fail(255, platform::no_display_said());
  exitprogram(0);
}

// Xlib's last word on a broken connection, after on_x_io_error: its own
// ends the process (status 1); this one lets the program go on to its check.
void go_on(Display*, void*) {}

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

// Xlib's exit handler (1.7 on) for the display SDL opened.
void set_exit_handler(void* x_display) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  using ExitHandler = void (*)(Display*, void*);
  auto set_exit = reinterpret_cast<void (*)(Display*, ExitHandler, void*)>(dlsym(xlib, "XSetIOErrorExitHandler"));
  if (set_exit) {
    returning = static_cast<Display*>(x_display);
    set_exit(returning, &go_on, nullptr);
    returns = true;
  }
  dlclose(xlib);
}

}  // namespace

void take_early() {
  if (std::getenv("DISPLAY") == nullptr) return;
  if (void* xlib = dlopen("libX11.so.6", RTLD_NOW)) {
    set_handlers(RTLD_NOW | RTLD_NOLOAD);
    (void)xlib;  // stays loaded for SDL, which opens the same library
  }
}

void watch(void* x_display, unsigned long x_window, void (*wake)()) {
  if (!set_handlers(RTLD_NOW | RTLD_NOLOAD)) return;
  watched = x_window;
  wake_program = wake;
  set_exit_handler(x_display);
}

void showing(bool shown) { window_shown = shown; }
void mapping(bool on) { in_mapping = on; }
bool window_lost() { return lost_window; }
bool connection_lost() { return lost_connection; }

void end_if_lost() {
  if (lost_connection && !lost_shown) platform::no_display();
  if (lost_window || lost_connection) platform::end(0);
}

}  // namespace x_errors
