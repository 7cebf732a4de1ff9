// What the X helpers of the tests share. Internal to tests/.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// The display DISPLAY names; a program that cannot open it ends with
// status 1, saying so.
inline Display* open_display(const char* program) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", program);
    std::exit(1);
  }
  return display;
}
