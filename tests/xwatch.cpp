// How soon a window answers a key: watches for the next key press in a
// window, then reads one of its pixels until it shows a colour, for
// bench/measure.sh. Usage:
//   simlinea_xwatch WINDOW-ID X Y RRGGBB [SECONDS]
// Prints "ready" once it listens, then, when the pixel shows RRGGBB, the
// milliseconds from the key press reaching the window's clients to that
// reading; ends with status 0, or 1 if SECONDS (default 10) pass first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "xdisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// The pixel as 0xRRGGBB, or -1 when it cannot be read.
long colour_at(Display* display, Window window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return static_cast<long>(pixel & 0xFFFFFF);
}

// Waits for a key press in the window (key events go to every client that
// asks for them) until `until`.
bool key_pressed(Display* display, Clock::time_point until) {
  while (Clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == KeyPress) return true;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 10);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y RRGGBB [SECONDS]\n", argv[0]);
    return 2;
  }
  Display* display = open_display(argv[0]);
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const long want = std::strtol(argv[4], nullptr, 16);
  const auto seconds = std::chrono::duration<double>(argc == 6 ? std::atof(argv[5]) : 10);
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
  XSelectInput(display, window, KeyPressMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  if (!key_pressed(display, until)) return 1;
  const auto pressed = Clock::now();
  while (Clock::now() < until) {
    if (colour_at(display, window, x, y) != want) continue;
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    return 0;
  }
  return 1;
}
