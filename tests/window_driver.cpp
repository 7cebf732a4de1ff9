// The window without the report, for the window tests (e2e/window_*.sh).
//   simlinea_window_driver picture FILE  draws a known picture on page 1 and
//       shows it, writes that page as FILE (binary PPM, the colours the
//       window shows), prints "ready", then prints the code of each key read
//       until 'q'.
//   simlinea_window_driver cycles N  opens the screen and goes back to text N
//       times, printing the resident memory (kB) after 10 cycles and after N.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "console.h"
#include "ending.h"
#include "graphics.h"
#include "messages.h"
#include "screen.h"
#include "tastifinestra.h"
#include "window.h"
#include "visible_page.h"

namespace {

void draw_picture() {
  initgraph(9, 1, " ");
  line(0, 0, 639, 349);  // on page 0, which stays hidden
  setactivepage(1);
  setvisualpage(1);
  setbkcolor(1);
  line(0, 0, 5, 2);
  for (int c = 0; c < 16; ++c) {
    setcolor(c);
    line(100 + 10 * c, 300, 109 + 10 * c, 300);
  }
  setcolor(14);
  moveto(200, 100);
  outtext("simlinea 0123");
  putpixel(639, 349, 12);
  setviewport(400, 150, 499, 199, 1);
  line(-10, -10, 200, 200);
}

long resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

[[noreturn]] void picture(const char* file) {
  draw_picture();
  if (!write_visible_page(file)) exitprogram(1);
  print("ready\n");
  for (;;) {
    const int key = getch();
    print("%d\n", key);
    if (key == 'q') exitprogram(0);
  }
}

[[noreturn]] void cycles(int n) {
  for (int i = 1; i <= n; ++i) {
    initgraph(9, 1, " ");
    line(0, 0, 639, 349);
    outtext("simlinea");
    showframe(1000);
    restorecrtmode();
    if (i == 10 || i == n) print("%d %ld\n", i, resident_kb());
  }
  exitprogram(0);
}

}  // namespace

int main(int argc, char** argv) {
  console_start();
  window::install();
  tastifinestra::installa();  // the program's own keys: F12, Pause, T, S...
  // The window closed or lost comes back up here, as in the program.
  try {
    if (argc == 3 && std::strcmp(argv[1], "picture") == 0) picture(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "cycles") == 0) cycles(std::atoi(argv[2]));
  } catch (const platform::End& end) {
    platform::fail(end.status, end.why);
  }
  std::fprintf(stderr, "usage: %s picture FILE | cycles N\n", argv[0]);
  return 2;
}
